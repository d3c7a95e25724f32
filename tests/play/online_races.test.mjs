import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { scratchFolder, startRoomServer } from './harness.mjs';
import { Player, raceTogether } from './rooms.mjs';

const riverInResults = [400, 180, 480, 34];
const riverInRoom = [314, 452, 400, 34];
const settingsPanel = [50, 585, 1180, 175];
const bestTimePanel = [985, 112, 250, 34];

// Slow enough for any race to beat, so a game that counted online races would write the file anew.
const bestTimes = '900.000000 901.000000 902.000000\n';

async function riverOfRunningRace(player) {
    await player.sees('onlineRace');
    await player.press('Escape');
    return player.seesRoomOf(2);
}

test('two games race twice, move on to the next river, and get their own setup back', async (t) => {
    const data = scratchFolder(t);
    const bestFile = path.join(data, 'Kestrovane/23861.txt');
    fs.mkdirSync(path.dirname(bestFile));
    fs.writeFileSync(bestFile, bestTimes);
    const origin = await startRoomServer(t);
    const options = { env: { LOCALAPPDATA: data } };
    const [host, guest] = await Promise.all([0, 1].map(() => Player.start(t, origin, [], options)));

    const untouched = await guest.sees('title');
    await guest.press('Left', '3', 'c');
    const cupButton = [680, 635, 200, 46];
    const setup = await guest.window.waitFor('the cup', (picture) => picture.differenceFrom(untouched, cupButton) > 0);

    const { code } = await host.createRoom();
    await guest.press('l', ...code.toLowerCase(), 'Return');
    const firstRiver = await host.seesRoomOf(2);

    const first = await raceTogether(host, guest);
    const again = await raceTogether(host, guest);
    assert.equal(again.differenceFrom(first, riverInResults), 0);

    await host.press('Right', 'Return');
    const [hosts, guests] = await Promise.all([host, guest].map(riverOfRunningRace));
    assert.notEqual(hosts.differenceFrom(firstRiver, riverInRoom), 0);
    assert.equal(hosts.differenceFrom(guests, riverInRoom), 0);

    await guest.press('Left', 'Return');
    const back = await guest.sees('title');
    assert.equal(back.differenceFrom(setup, settingsPanel), 0);
    assert.ok(back.differenceFrom(setup, bestTimePanel) < 0.02);
    await host.seesRoomOf(1);

    await Promise.all([host.quit(), guest.quit()]);
    assert.equal(fs.readFileSync(bestFile, 'utf8'), bestTimes);
});
