import { test } from 'node:test';

import { startRoomServer } from './harness.mjs';
import { Player, raceTogether } from './rooms.mjs';

test('the Windows program races the Linux program to the same results', async (t) => {
    const origin = await startRoomServer(t);
    const host = await Player.start(t, origin);
    const { code } = await host.createRoom();
    const guest = await Player.start(t, origin, ['--join', code], { system: 'windows' });
    await Promise.all([host.seesRoomOf(2), guest.seesRoomOf(2)]);

    await raceTogether(host, guest);
    await Promise.all([host.quit(), guest.quit()]);
});
