import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { playGame, scratchFolder } from './harness.mjs';

const bestTimePanel = [971, 107, 279, 44];

/** Whether the title screen has a dark panel where the sky and the bank would be. */
function showsBestTime(picture) {
    const [x, y, width] = bestTimePanel;
    return [x + 12, x + width - 12].every((column) => picture.shows(column, y + 22, 0x112a42, 24));
}

test('two players on one keyboard set a best time that is still there after a restart', async (t) => {
    const data = path.join(scratchFolder(t), 'not made yet');
    const options = { env: { XDG_DATA_HOME: data }, size: [400, 250] };
    const { game, window, desktop } = await playGame(t, [], options);
    assert.ok(!showsBestTime(await window.waitForScreen('title')));

    await window.press('2', 'Return');
    await window.hold('w', 'Up');
    await window.waitForScreen('splitInTwo');
    await window.waitForScreen('results', { seconds: 600, everyMs: 1000 });
    await window.release('w', 'Up');
    await window.close();
    assert.equal(await game.exit, 0, game.err);

    const [, seconds] = fs.readFileSync(path.join(data, 'Kestrovane/23861.txt'), 'latin1').match(/^(\S+) 0\.0+ 0\.0+\n$/);
    assert.ok(seconds > 45 && seconds < 80, `${seconds} s is no time for this river`);

    const again = await playGame(t, [], { ...options, desktop });
    await again.window.waitFor('the best time', showsBestTime);
});
