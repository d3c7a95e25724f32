// Talks to the game, one request at a time, and keeps track of the seat.
'use strict';

const tickMs = 105;
const ticksPerPickerPoll = 6;
const patienceMs = 900;
const leaveButtons = 4;
const inUseNotice = 'Canoe in use';

// The page itself is served with no-referrer, under which a POST would carry "Origin: null" and be refused.
const requestOptions = { cache: 'no-store', referrerPolicy: 'same-origin' };

const client = crypto.getRandomValues(new Uint32Array(1))[0] || 1;
const controls = new Controls(send);

let seat = 0; // 0 in the picker.
let refusedSeat = 0; // The one that was last asked for in vain, for as long as it stays taken.
let generation = 0; // Counts changes of seat, so that an answer meant for an earlier one is ignored.
let seq = 0;
let inFlight = null;
let sendAgain = false;
let lastState = null;
let idleTicks = 0;

function postPacket([x, z, buttons], options) {
    const body = [seat, client, ++seq, x, z, buttons].join();
    return fetch('/pad', { ...requestOptions, ...options, method: 'POST', body });
}

/** The game's state, or null when another phone has the seat. */
async function exchange(signal) {
    const options = { ...requestOptions, signal };
    const response = await (seat ? postPacket(controls.take(), options) : fetch('/state', options));
    if (response.status === 409) return null;
    if (!response.ok) throw new Error(response.statusText);
    return response.json();
}

function show(state) {
    if (seat) return showPlay(state, seat, controls.cruise);
    if (!state.busy[refusedSeat - 1]) refusedSeat = 0;
    showPicker(state, refusedSeat ? inUseNotice : null);
}

function receive(state) {
    if (state) {
        show(state);
        lastState = state;
    } else {
        const wanted = seat;
        chooseSeat(0);
        refusedSeat = wanted;
        showStatus(inUseNotice);
    }
}

async function send() {
    if (document.hidden) return;
    sendAgain = inFlight !== null;
    if (sendAgain) return;

    const request = (inFlight = new AbortController());
    const deadline = setTimeout(() => request.abort(), patienceMs);
    const askedIn = generation;
    try {
        const state = await exchange(request.signal);
        if (askedIn === generation) receive(state);
    } catch {
        if (askedIn === generation) showStatus('Reconnecting…');
    }
    clearTimeout(deadline);
    inFlight = null;
    if (sendAgain) send();
}

function chooseSeat(chosen) {
    ++generation;
    inFlight?.abort();
    controls.reset();
    seat = chosen;
    refusedSeat = 0;
    showSeat(seat);
    if (seat && lastState) show(lastState);
    send();
}

function leave() {
    // Kept alive, so that it still goes out from a page that is closing.
    if (seat) postPacket([0, 0, leaveButtons], { keepalive: true }).catch(() => {});
    chooseSeat(0);
}

for (const button of seatButtons) button.onclick = () => chooseSeat(Number(button.dataset.seat));
byId('leave').onclick = leave;
addEventListener('pagehide', leave);
addEventListener('contextmenu', (event) => event.preventDefault());
document.addEventListener('visibilitychange', () => (document.hidden ? leave() : send()));

setInterval(() => {
    if (seat || ++idleTicks % ticksPerPickerPoll === 0) send();
}, tickMs);
send();
