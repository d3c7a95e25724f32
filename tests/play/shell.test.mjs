// What both executables make of their command line, their environment and the SDL2 they find, and how they end.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { Desktop, gameFiles, launchGame, playGame, scratchFolder } from './harness.mjs';

const usage = `Kestrovane [--windowed | --fullscreen] [--smoke] [--capture] [--lan]
--join CODE_OR_LINK joins an online race using the configured server.
--server HTTPS_ORIGIN overrides KESTROVANE_SERVER for this launch.
Press L or LB from the title screen to create or join an online room.
--lan enables phone controllers on port 8186 for trusted local networks.
--smoke renders nine scenes. --capture also saves kestrovane-01.ppm through kestrovane-09.ppm.
`;

const helps = { code: 0, out: usage, err: '' };
const failsSilently = { code: 1, out: '', err: '' };
const failsWith = (line) => ({ code: 1, out: '', err: `${line}\n` });
const rejectsOrigin = failsWith('error: Use an HTTPS server origin without a path.');

const systemSdl = String(execFileSync('g++', ['-print-file-name=libSDL2-2.0.so.0'])).trim();
const sdlOf = { linux: systemSdl, windows: gameFiles.windows[1] };

async function outcomeOf(t, args, { env, ...options }) {
    const game = launchGame(t, args, { ...options, env: { CLICOLOR_FORCE: undefined, ...env } });
    return { code: await game.exit, out: game.out, err: game.err };
}

/** A copy of the system's SDL2, in a folder of its own, that has lost one function to a misspelling. */
function sdlWithout(t, system, name) {
    const copy = path.join(scratchFolder(t), path.basename(sdlOf[system]));
    const bytes = fs.readFileSync(sdlOf[system], 'latin1');
    fs.writeFileSync(copy, bytes.replaceAll(`\0${name}\0`, `\0${name.slice(0, -1)}_\0`), 'latin1');
    return copy;
}

const executableWith = (system, ...files) => ({ system, files: [gameFiles[system][0], ...files] });

for (const system of ['linux', 'windows']) {
    test(`${system}: arguments and the origin are settled before anything else`, async (t) => {
        const padding = (count) => Array(count).fill('x');
        const cases = [
            [['--smoke', 'unknown', '--help'], {}, helps],
            [['--help', ...padding(30)], {}, helps],
            [['--help', ...padding(31)], { KESTROVANE_SERVER: '' }, failsSilently],
            [['--help', '--join', 'KV2345', '--server', 'https://a.test', ...padding(28)], {}, helps],
            [['--help', '--join'], {}, failsSilently],
            [['--help', '--server'], {}, failsSilently],
            [['--help', '--join', '--server'], {}, helps],
            [['--help', '--join', 'two words', '--join', ''], {}, helps],
            [['--help'], { KESTROVANE_SERVER: '' }, rejectsOrigin],
            [['--help'], { KESTROVANE_SERVER: 'http://localhost:8080/' }, helps],
            [['--help'], { kestrovane_server: 'no origin' }, system === 'windows' ? rejectsOrigin : helps],
            [['--help', '--server', 'ftp://a', '--server', 'https://a.test'], { KESTROVANE_SERVER: 'ftp://a' }, helps],
            [['--help', '--server', 'http://a.test'], { KESTROVANE_SERVER: 'https://a.test' }, rejectsOrigin],
            // Windows' narrow texts would turn the full-width letter into a plain one.
            [['--help', '--server', 'https://\uff41.test'], {}, rejectsOrigin],
            [['--help'], { KESTROVANE_SERVER: 'https://\uff41.test' }, rejectsOrigin],
        ];
        for (const [args, env, expected] of cases) {
            assert.deepEqual({ args, env, ...(await outcomeOf(t, args, { system, env })) }, { args, env, ...expected });
        }
    });

    test(`${system}: an SDL2 beside the executable that lacks a required function is named`, async (t) => {
        const game = executableWith(system, sdlWithout(t, system, 'SDL_GameControllerName'));
        const namesIt = failsWith('Kestrovane needs SDL2 function SDL_GameControllerName.');
        assert.deepEqual(await outcomeOf(t, [], game), namesIt);
        assert.deepEqual(await outcomeOf(t, ['--help'], game), helps);
    });

    test(`${system}: the game runs without clipboard functions, and closing its window ends it with 0`, async (t) => {
        const files = executableWith(system, sdlWithout(t, system, 'SDL_SetClipboardText'));
        const { game, window } = await playGame(t, ['--fullscreen', '--windowed'], { ...files, size: null });
        const title = await window.waitForScreen('title');
        assert.deepEqual([title.width, title.height], [1280, 800]);
        await window.click(1150, 60);
        await window.waitForScreen('guide');
        await window.close();
        assert.equal(await game.exit, 0, game.err);
    });
}

test('linux: the last window option wins, and Escape on the title screen ends the game with 0', async (t) => {
    const { game, window } = await playGame(t, ['--windowed', '--fullscreen'], { size: null });
    await window.waitFor('the whole screen', (picture) => picture.width === 1440 && picture.height === 900);
    await window.press('Escape');
    assert.equal(await game.exit, 0, game.err);
});

test('windows: without SDL2.dll beside it the game says so, even with one in the current folder', async (t) => {
    assert.deepEqual(
        await outcomeOf(t, [], { ...executableWith('windows'), cwd: path.dirname(sdlOf.windows) }),
        failsWith('Kestrovane requires SDL2.dll beside the application (Windows error 126).'),
    );
});

test('linux: each start-up failure has its line', async (t) => {
    const desktop = await Desktop.start(t);
    const unloadable = scratchFolder(t);
    fs.writeFileSync(path.join(unloadable, 'libSDL2-2.0.so.0'), 'no library');
    // Were the current folder searched, every line would be about this library instead.
    const cwd = path.dirname(sdlWithout(t, 'linux', 'SDL_Init'));

    const cases = [
        [{ LD_LIBRARY_PATH: unloadable }, /^Kestrovane requires libSDL2-2\.0\.so\.0 .*file too short\)\.\n$/],
        [{ SDL_VIDEODRIVER: 'none' }, /^Kestrovane could not initialize SDL video\. .+\n$/],
        [{ SDL_VIDEODRIVER: 'dummy' }, /^Kestrovane could not create the game window\. .+\n$/],
        [{ MESA_GL_VERSION_OVERRIDE: '2.1' }, /^Kestrovane could not create an OpenGL 3\.3 context\. .+\n$/],
    ];
    for (const [env, line] of cases) {
        const { code, err } = await outcomeOf(t, [], { desktop, env, cwd });
        assert.match(err, line);
        assert.equal(code, 1);
    }
});
