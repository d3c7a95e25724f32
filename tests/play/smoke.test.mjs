// The smoke test of the real program: its lines, its captures and its exit codes.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { Desktop, GameWindow, Picture, launchGame, scratchFolder, screens } from './harness.mjs';

const numbers = ['01', '02', '03', '04', '05', '06', '07', '08', '09'];
const captureName = (number) => `kestrovane-${number}.ppm`;
const passLine = 'Kestrovane smoke passed for all nine scenes';

/** FNV-1a over whole pixels, from the bottom row up. */
function hashOf({ width, height, bytes }) {
    let hash = 0x811c9dc5;
    for (let row = height - 1; row >= 0; --row) {
        for (let column = 0; column < width; ++column) {
            hash = Math.imul(hash ^ bytes.readUIntLE(3 * (row * width + column), 3), 16777619);
        }
    }
    return (hash >>> 0).toString(16).padStart(8, '0');
}

/** The lines of a run that passed, after the one that names the driver. */
async function linesOfPass(game) {
    assert.equal(await game.exit, 0, game.err);
    const [driver, ...lines] = game.out.trimEnd().split('\n');
    assert.match(driver, /^OpenGL \d\.\d.* on .+$/);
    return lines;
}

async function assertFailure(game, lastLine) {
    assert.equal(await game.exit, 1, game.err);
    assert.equal(game.err.trimEnd().split('\n').at(-1), lastLine);
    assert.ok(!game.out.includes(passLine));
}

for (const system of ['linux', 'windows']) {
    test(`nine scenes are drawn alike run after run, and saved only on request (${system})`, async (t) => {
        const cwd = scratchFolder(t);
        const options = { system, cwd, desktop: await Desktop.start(t) };

        const smokeLines = await linesOfPass(launchGame(t, ['--smoke'], options));
        assert.deepEqual(fs.readdirSync(cwd), []);
        const captureLines = await linesOfPass(launchGame(t, ['--capture'], options));
        assert.deepEqual(fs.readdirSync(cwd).sort(), numbers.map(captureName));

        const pictures = numbers.map((number) => new Picture(fs.readFileSync(path.join(cwd, captureName(number)))));
        const hashes = pictures.map(hashOf);
        const sceneLines = numbers.map((number, i) => `Scene ${number}  1280x800  RGB ${hashes[i]}`);
        const withSaves = numbers.flatMap((number, i) => [sceneLines[i], `Saved ${captureName(number)}`]);
        assert.deepEqual(smokeLines, [...sceneLines, passLine]);
        assert.deepEqual(captureLines, [...withSaves, passLine]);

        assert.equal(new Set(hashes).size, 9);
        for (const [scene, screen] of Object.entries({ 0: 'title', 1: 'guide', 3: 'race', 8: 'results' })) {
            assert.ok(screens[screen](pictures[scene]), `${captureName(numbers[scene])} shows the ${screen} screen`);
        }
    });
}

test('a capture that cannot be opened or written fails the run', async (t) => {
    const desktop = await Desktop.start(t);
    const obstacles = {
        'Is a directory': (file) => fs.mkdirSync(file),
        'No space left on device': (file) => fs.symlinkSync('/dev/full', file),
    };
    for (const [reason, obstruct] of Object.entries(obstacles)) {
        const cwd = scratchFolder(t);
        obstruct(path.join(cwd, captureName('01')));
        const game = launchGame(t, ['--capture'], { desktop, cwd });
        await assertFailure(game, `${captureName('01')}: ${reason}`);
        assert.doesNotMatch(game.out, /Saved|Scene 02/);
    }
});

test('a driver that draws nothing fails the run', async (t) => {
    const game = launchGame(t, ['--smoke'], { desktop: await Desktop.start(t), env: { LP_NO_RAST: 'true' } });
    await assertFailure(game, 'Scene 01 returned a blank frame');
});

test('closing the window interrupts the run', async (t) => {
    const desktop = await Desktop.start(t);
    const cwd = scratchFolder(t);
    // A pipe in place of the second capture holds the game there until it is read.
    const pipe = path.join(cwd, captureName('02'));
    execFileSync('mkfifo', [pipe]);
    const game = launchGame(t, ['--capture'], { desktop, cwd });
    await game.printed(/Scene 02/);

    const window = await GameWindow.find(desktop);
    await window.close();
    // The window manager works in order, so once the window has moved it has also been asked to close.
    await desktop.xdotool('windowmove', '--sync', window.id, 0, 0);
    // Read to its end: Node 18 reads a pipe only in part, and the game would then write into a closed one.
    for await (const _ of fs.createReadStream(pipe));
    await assertFailure(game, 'Smoke test interrupted after 2 scenes');
});
