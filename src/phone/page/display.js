// Puts the game's state into words.
'use strict';

const courseNames = { alpine: 'Glacier Run', swamp: 'Gator Bend', canyon: 'Ember Gorge' };
const placeNames = ['', '1st', '2nd', '3rd', '4th'];
const seatButtons = [...byId('seats').children];

/** Leaves an unchanged text alone, or a screen reader would repeat the status ten times a second. */
function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
}

const showStatus = (text) => setText(byId('status'), text);

/** Shows the play view in the seat's colour, or the picker for seat 0. */
function showSeat(seat) {
    document.documentElement.dataset.seat = seat;
    byId('lobby').hidden = seat !== 0;
    byId('play').hidden = seat === 0;
    showStatus(seat ? `Joining P${seat}…` : 'Choose a seat');
}

function showPicker({ busy, race }, notice) {
    seatButtons.forEach((button, index) => {
        button.disabled = busy[index];
        setText(button.lastChild, busy[index] ? 'Taken' : 'Join');
    });
    showStatus(notice ?? courseNames[race.course] ?? 'Waiting for host');
}

function raceStatus(phase, race, boat) {
    if (phase === 'paused') return 'Paused';
    if (boat.finish > 0) return 'Finished';
    if (phase === 'countdown') return 'Get ready';
    if (race.done) return 'Results';
    return boat.effect || 'Racing';
}

/** The play view's texts, by element. */
function playTexts({ phase, race }, seat, cruise) {
    const idle = {
        status: 'Waiting for start',
        place: `P${seat}`,
        track: courseNames[race.course] ?? '',
        progress: '',
        speed: '',
        item: 'EMPTY',
        recharge: 'Tap for a burst',
        message: 'Watch the host screen',
    };
    if (phase === 'title' || phase === 'guide' || race.players === 0) return idle;

    const boat = race.boats[seat - 1];
    const underWay = {
        ...idle,
        progress: boat.finish > 0 ? `${boat.finish.toFixed(2)} s` : `${Math.max(0, race.length - boat.meters)} m left`,
        speed: `${boat.speed} km/h`,
    };
    if (seat > race.players) return { ...underWay, status: 'CPU seat', message: `Ask the host for ${seat} players` };

    return {
        ...underWay,
        status: raceStatus(phase, race, boat),
        place: `P${seat}  ·  ${placeNames[boat.place]}`,
        item: boat.item || idle.item,
        recharge: boat.stroke ? `${(boat.stroke / 1000).toFixed(1)} s` : idle.recharge,
        message: cruise ? 'Drag left or right' : 'Drag up to paddle',
    };
}

function showPlay(state, seat, cruise) {
    const texts = playTexts(state, seat, cruise);
    for (const [id, text] of Object.entries(texts)) setText(byId(id), text);
    byId('use').dataset.item = texts.item;
}
