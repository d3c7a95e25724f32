import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { nativeBuild, Program, startRoomServer } from './harness.mjs';
import { Player } from './rooms.mjs';

// Sooner than the server would drop a silent seat, so it takes a leave request to be in time.
const promptly = { seconds: 25 };

test('a room is joined by its code, by a pasted link and from the command line', async (t) => {
    const origin = await startRoomServer(t);
    const [host, guest] = await Promise.all([Player.start(t, origin), Player.start(t, origin)]);
    const { link, code } = await host.createRoom();
    assert.equal(link, `${origin}/#room=${code}&join=1`);

    await guest.desktop.copy(t, link);
    for (const keys of [[...code.toLowerCase()], ['ctrl+v']]) {
        await guest.sees('title');
        await guest.press('l', ...keys, 'Return');
        await Promise.all([guest.seesRoomOf(2), host.seesRoomOf(2)]);
        await guest.leaveRoom();
        await host.seesRoomOf(1, promptly);
    }
    await guest.quit();

    const invited = await Player.start(t, origin, ['--join', link]);
    await Promise.all([invited.seesRoomOf(2), host.seesRoomOf(2)]);

    await host.quit();
    await invited.sees('menu', promptly);
    await invited.quit();
    for (const { game } of [host, guest, invited]) {
        assert.doesNotMatch(game.out + game.err, /[0-9a-f-]{36}/, 'a seat token was printed');
    }
});

test('a second room server finds the port taken', async (t) => {
    const { port } = new URL(await startRoomServer(t));
    const second = new Program(t, [path.join(nativeBuild, 'room_server'), port]);
    await second.printed(/Cannot listen|Rooms are served/);
    assert.equal(second.err, `Cannot listen on port ${port}.\n`);
    assert.equal(await second.exit, 1);
});
