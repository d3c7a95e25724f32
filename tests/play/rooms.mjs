// The online lobby, worked by keys alone and read from the picture.

import assert from 'node:assert/strict';

import { colours, playGame, screens, until } from './harness.mjs';

const seatCard = (seat) => 314 + 166 * seat;

const lobbyScreens = {
    menu: (picture) => picture.shows(360, 390, colours.gold) && picture.shows(360, 480, colours.button),
    room: (picture) => picture.shows(290, 400, colours.navy) && picture.shows(seatCard(0) + 15, 420, colours.button),
    onlineRace: (picture) => picture.shows(572, 47, colours.button) && picture.shows(1240, 690, colours.navy),
    afterRace: (picture) => screens.results(picture) && [270, 533].some((x) => picture.shows(x, 640, colours.gold)),
};

/** One game, alone on its desktop. */
export class Player {
    static async start(t, origin, args = [], options = {}) {
        const player = Object.assign(new Player(), await playGame(t, ['--server', origin, ...args], options));
        // A button under the pointer would have another colour.
        await player.desktop.xdotool('mousemove', '--window', player.window.id, 1, 1);
        return player;
    }

    press = (...keys) => this.window.press(...keys);
    sees = (name, options) => this.window.waitFor(name, lobbyScreens[name] ?? screens[name], options);

    /** Waits for the room's screen with exactly the first `count` seats taken. */
    seesRoomOf(count, options) {
        const taken = (picture, seat) => picture.shows(seatCard(seat) + 15, 420, colours.button);
        const seated = (picture) => [0, 1, 2, 3].every((seat) => taken(picture, seat) === seat < count);
        const test = (picture) => lobbyScreens.room(picture) && seated(picture);
        return this.window.waitFor(`a room of ${count}`, test, options);
    }

    /** From the title screen. Returns the invite link and the code in it. */
    async createRoom() {
        await this.sees('title');
        await this.press('l', 'Return');
        await this.seesRoomOf(1);
        await this.press('Up', 'Return', 'Down');
        const link = await until('the link', () => this.desktop.clipboard().catch(() => ''));
        return { link, code: link.match(/#room=(\w{6})&/)[1] };
    }

    /** From the room's screen or the results. */
    async leaveRoom() {
        await this.press('Escape', 'Return');
        await this.sees('title');
    }

    /** Paddles from the countdown to the results, and returns their picture. */
    async race() {
        await this.sees('onlineRace');
        await this.window.hold('w');
        const results = await this.sees('afterRace', { seconds: 400, everyMs: 1000 });
        await this.window.release('w');
        return results;
    }

    async quit() {
        await this.window.close();
        assert.equal(await this.game.exit, 0);
    }
}

const resultsTable = [253, 170, 776, 400];

/** Starts the race that the host has selected, and checks that both players see the same results. */
export async function raceTogether(host, guest) {
    await host.press('Return');
    const [hosts, guests] = await Promise.all([host.race(), guest.race()]);
    assert.equal(hosts.differenceFrom(guests, resultsTable), 0);
    return hosts;
}
