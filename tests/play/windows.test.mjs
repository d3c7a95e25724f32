// The Windows program itself, under Wine, with the SDL2.dll built for it.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { Desktop, Picture, Sound, gameFiles, launchGame, playGame, scratchFolder, until } from './harness.mjs';

const phoneOrigin = 'http://127.0.0.1:8186';

async function captureScenes(t, system, desktop) {
    const cwd = scratchFolder(t);
    const game = launchGame(t, ['--capture'], { system, desktop, cwd });
    assert.equal(await game.exit, 0, game.err);
    assert.match(game.out, /\nKestrovane smoke passed for all nine scenes\n$/);
    const names = fs.readdirSync(cwd).filter((name) => name.endsWith('.ppm'));
    return names.sort().map((name) => new Picture(fs.readFileSync(path.join(cwd, name))));
}

async function raceState() {
    return (await fetch(`${phoneOrigin}/state`)).json();
}

/** A phone in the first seat. Each call pushes the stick forward and returns the state. */
function paddlingPhone() {
    let sequence = 0;
    return async () => {
        const body = `1,42,${++sequence},0,-100,0`;
        const packet = { method: 'POST', headers: { Origin: phoneOrigin }, body };
        return (await fetch(`${phoneOrigin}/pad`, packet)).json();
    };
}

/**
 * Starts a race and paddles until its results. Returns the first boat's time, 0 when it did not finish. The key holds
 * the stroke whenever the phone is late, as it may be on a busy machine, so that every run is the same race.
 */
async function raceOnce(window, paddle) {
    await window.press('Return');
    await window.hold('w');
    await until('the race', async () => (await paddle()).phase === 'racing');
    await until('the results', async () => (await paddle()).phase === 'results', { seconds: 400, everyMs: 100 });
    await window.release('w');
    return (await raceState()).race.boats[0].finish;
}

test('it imports only libraries that come with Windows', () => {
    const shipped = /^(kernel32|msvcrt|shell32|user32|winhttp|ws2_32|api-ms-win-core-[a-z0-9-]+)\.dll$/i;
    const headers = execFileSync('x86_64-w64-mingw32-objdump', ['-p', gameFiles.windows[0]], { maxBuffer: 1 << 26 });
    const imports = [...String(headers).matchAll(/DLL Name: (\S+)/g)].map((match) => match[1]);
    assert.ok(imports.includes('KERNEL32.dll'));
    assert.deepEqual(imports.filter((name) => !shipped.test(name)), []);
});

test('it passes the smoke test with the pictures of the Linux program', async (t) => {
    const desktop = await Desktop.start(t);
    const native = await captureScenes(t, 'linux', desktop);
    const windows = await captureScenes(t, 'windows', desktop);
    assert.equal(windows.length, 9);
    for (const [index, scene] of windows.entries()) {
        assert.deepEqual([scene.width, scene.height], [native[index].width, native[index].height]);
        // The two maths libraries round differently, which may move a few pixels along edges.
        const difference = scene.differenceFrom(native[index]);
        t.diagnostic(`Scene ${index + 1}: ${(100 * difference).toFixed(4)}% of the pixels differ`);
        assert.ok(difference < 0.001);
    }
});

test('a race paddled from a phone is heard, and leaves its best time where no code page can spell', async (t) => {
    const data = path.join(scratchFolder(t), 'Zoë 川');
    fs.mkdirSync(data);
    // SDL's disk driver writes to a file what a sound card would play.
    const sound = path.join(scratchFolder(t), 'sound.raw');
    const heard = { KESTROVANE_MUTE: '0', SDL_AUDIODRIVER: 'disk', SDL_DISKAUDIOFILE: `Z:${sound}` };
    const env = { LOCALAPPDATA: data, ...heard };
    const { game, window } = await playGame(t, ['--lan'], { system: 'windows', env, size: [320, 200] });
    await game.printed(/Kestrovane phone controllers on local port 8186\n/);
    assert.match(await (await fetch(phoneOrigin)).text(), /^<!doctype html>/i);
    await until('the title screen', async () => (await raceState()).phase === 'title');

    const paddle = paddlingPhone();
    assert.deepEqual((await paddle()).busy, [true, false, false, false]);
    const finish = await raceOnce(window, paddle);
    assert.ok(finish > 0, 'the boat was not home when the race closed');
    // The race ends in the results jingle, which only a sound that went on through the race holds.
    const listen = () => new Sound(fs.readFileSync(sound));
    await until('the jingle of the results', () => listen().jingles() > 0, { everyMs: 500 });

    await window.close();
    assert.equal(await game.exit, 0, game.err);
    const saved = fs.readFileSync(path.join(data, 'Kestrovane/23861.txt'), 'latin1');
    assert.equal(saved, `${finish.toFixed(6)} 0.000000 0.000000\n`);

    const played = listen();
    t.diagnostic(`${played.jingles()} jingle(s) in ${played.seconds.toFixed(1)} s of sound, home in ${finish} s`);
    assert.equal(played.jingles(), 1);
    assert.equal(played.silences(), 0, 'the sound fell silent for a while');
    assert.ok(played.samples.every((sample) => Math.abs(sample) < 1), 'a sample is not a number from -1 to 1');
});
