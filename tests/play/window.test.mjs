// A newcomer's first minutes with the real window.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Desktop, colours, playGame, screens, until } from './harness.mjs';

async function closesWell({ game, window }) {
    await window.close();
    assert.equal(await game.exit, 0, game.err);
}

for (const system of ['linux', 'windows']) {
    test(`${system}: the guide opens by a click and closes by a key, in a window of any shape`, async (t) => {
        const { game, window } = await playGame(t, [], { system });
        for (const size of [[900, 300], [400, 700], [512, 320]]) {
            await window.resize(...size);
            await window.waitForScreen('title');
            await window.click(1148, 60);
            await window.waitForScreen('guide');
            await window.press('Escape');
            await window.waitForScreen('title');
        }
        await window.press('Escape');
        assert.equal(await game.exit, 0, game.err);
    });

    test(`${system}: full screen fills the desktop`, async (t) => {
        const played = await playGame(t, ['--fullscreen'], { system, size: null });
        const filled = (picture) => picture.width === 1440 && picture.height === 900 && screens.title(picture);
        await played.window.waitFor('the title screen at the size of the desktop', filled);
        await closesWell(played);
    });

    test(`${system}: a race waits while another window has the focus or its own is minimised`, async (t) => {
        const played = await playGame(t, [], { system });
        const { window, desktop } = played;
        await window.press('Return');
        await window.waitForScreen('race');

        await desktop.openAnotherWindow(t);
        await window.waitForScreen('paused');
        await window.focus();
        // SDL tells of the focus a moment after the window has it, and until then the game hears no pointer. Resume
        // lights up under the pointer once it does.
        let nudge = 0;
        await until('Resume to light up', async () => {
            await window.hover(640 + (nudge ^= 1), 347);
            return (await window.picture()).shows(430, 335, colours.ink);
        });
        await window.click(640, 347);
        await window.waitForScreen('race');

        await window.minimise();
        await window.focus();
        await window.waitForScreen('paused');
        await closesWell(played);
    });

    test(`${system}: closing the window ends the game well from the guide, the countdown and a race`, async (t) => {
        const desktop = await Desktop.start(t);
        const phases = [
            ['h', screens.guide],
            ['Return', screens.race],
            ['Return', screens.underWay],
        ];
        for (const [key, reached] of phases) {
            const played = await playGame(t, [], { system, desktop });
            await played.window.press(key);
            await played.window.waitFor(`the phase after ${key}`, reached);
            await closesWell(played);
        }
    });
}
