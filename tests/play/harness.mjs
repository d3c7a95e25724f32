// Plays the real program from outside: on a display of its own, with real key and mouse events.
// Whatever is started here takes the running test `t`, and is cleaned up when that test ends.

import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const root = fileURLToPath(new URL('../..', import.meta.url));
export const nativeBuild = process.env.KESTROVANE_BUILD_DIR ?? path.join(root, 'build/release');
export const windowsBuild = path.join(nativeBuild, '../windows');

/** Polls until `probe` gives something truthy, and returns that. */
export async function until(what, probe, { seconds = 60, everyMs = 50 } = {}) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const found = await probe();
        if (found) return found;
        if (Date.now() > deadline) throw new Error(`Gave up waiting for ${what}`);
        await sleep(everyMs);
    }
}

const cleanUps = new WeakMap();

/** Like `t.after`, but last in, first out: a game must end before its display and its folder go. */
export function atEnd(t, cleanUp) {
    if (!cleanUps.has(t)) {
        cleanUps.set(t, []);
        t.after(async () => {
            for (const each of cleanUps.get(t)) await each();
        });
    }
    cleanUps.get(t).unshift(cleanUp);
}

export function scratchFolder(t) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrovane-'));
    atEnd(t, () => fs.rmSync(folder, { recursive: true, force: true }));
    return folder;
}

/** A running program. `out` and `err` grow as it prints; `exit` resolves to its exit code, or the fatal signal. */
export class Program {
    out = '';
    err = '';
    running = true;

    constructor(t, [command, ...args], { env = {}, cwd } = {}) {
        this.child = spawn(command, args, { cwd, env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
        this.child.stdout.setEncoding('utf8').on('data', (text) => (this.out += text.replaceAll('\r', '')));
        this.child.stderr.setEncoding('utf8').on('data', (text) => (this.err += text.replaceAll('\r', '')));
        const exited = once(this.child, 'exit');
        // Wine's services inherit the pipes and may outlive the program, so its last words get only a moment.
        const drained = Promise.race([once(this.child, 'close'), exited.then(() => sleep(1000, null, { ref: false }))]);
        this.exit = drained.then(() => exited).then(([code, signal]) => code ?? signal);
        this.exit.then(() => (this.running = false));
        atEnd(t, () => this.stop());
    }

    /** Waits until either stream matches, and returns the match. */
    printed(pattern) {
        return until(`${pattern}`, () => {
            const match = this.out.match(pattern) ?? this.err.match(pattern);
            if (!match && !this.running) throw new Error(`It ended without ${pattern}:\n${this.out}${this.err}`);
            return match;
        });
    }

    async stop() {
        this.child.kill('SIGTERM');
        const force = setTimeout(() => this.child.kill('SIGKILL'), 5000);
        await this.exit;
        clearTimeout(force);
        this.child.stdout.destroy();
        this.child.stderr.destroy();
    }
}

/** An RGB image, read from a binary PPM. */
export class Picture {
    constructor(ppm) {
        const [header, width, height] = ppm.toString('latin1', 0, 32).match(/^P6\n(\d+) (\d+)\n255\n/);
        this.width = Number(width);
        this.height = Number(height);
        this.bytes = ppm.subarray(header.length);
    }

    /** The pixel that shows a point of the 1280 x 800 canvas. */
    fromCanvas(x, y) {
        const scale = Math.min(this.width / 1280, this.height / 800);
        return [Math.floor((x - 640) * scale + this.width / 2), Math.floor((y - 400) * scale + this.height / 2)];
    }

    /** Whether the canvas point has the colour 0xRRGGBB, give or take what shines through a panel. */
    shows(x, y, colour, tolerance = 8) {
        const [column, row] = this.fromCanvas(x, y);
        const pixel = this.bytes.subarray(3 * (row * this.width + column));
        return [16, 8, 0].every((shift, channel) => Math.abs(pixel[channel] - ((colour >> shift) & 255)) <= tolerance);
    }

    /** The share of pixels in a canvas rectangle that differ visibly from those of a picture of the same size. */
    differenceFrom(other, [x, y, width, height] = [0, 0, 1280, 800]) {
        const [left, top] = this.fromCanvas(x, y);
        const [right, bottom] = this.fromCanvas(x + width, y + height);
        let differing = 0;
        for (let row = top; row < bottom; ++row) {
            for (let at = 3 * (row * this.width + left); at < 3 * (row * this.width + right); at += 3) {
                differing += [at, at + 1, at + 2].some((byte) => Math.abs(this.bytes[byte] - other.bytes[byte]) > 24);
            }
        }
        return differing / ((right - left) * (bottom - top));
    }
}

/**
 * What SDL's disk driver wrote in place of a sound card: stereo floats at 48 kHz. The driver sleeps a fixed time after
 * each buffer, so a busy machine gets fewer samples a second than a card would take, and no clock can say how many
 * there ought to be. What was heard can be told instead, in windows of 50 ms.
 */
export class Sound {
    static rate = 48000;
    static frames = 2400; // a window
    static jingleHz = 392; // the results jingle's first note

    constructor(bytes) {
        this.samples = new Float32Array(bytes.buffer, bytes.byteOffset, Math.floor(bytes.length / 8) * 2);
        this.windows = [];
        for (let at = 0; at + 2 * Sound.frames <= this.samples.length; at += 2 * Sound.frames) {
            this.windows.push(this.#measure(this.samples.subarray(at, at + 2 * Sound.frames)));
        }
    }

    /** The energy of both channels together, and the share of it at 392 Hz, by Goertzel's algorithm. */
    #measure(stereo) {
        const cosine = 2 * Math.cos((2 * Math.PI * Sound.jingleHz) / Sound.rate);
        let [now, before, energy] = [0, 0, 0];
        for (let at = 0; at < stereo.length; at += 2) {
            const sample = stereo[at] + stereo[at + 1];
            energy += sample * sample;
            const next = sample + cosine * now - before;
            before = now;
            now = next;
        }
        const power = now * now + before * before - cosine * now * before;
        return { energy, share: (2 * power) / (Sound.frames * energy) };
    }

    /**
     * The results jingle opens with 392 Hz alone for 5,616 frames, so that at least one window is more than half that
     * tone, and each jingle makes one run of such windows. The water and the sounds of a race stay under a tenth.
     */
    jingles() {
        const ringing = this.windows.map(({ share }) => share > 0.5);
        return ringing.filter((rings, index) => rings && !ringing[index - 1]).length;
    }

    /** The windows of silence between the first sound and the last. Only the guide and the pause still the water. */
    silences() {
        const heard = this.windows.map(({ energy }) => energy > 0);
        return heard.slice(heard.indexOf(true), heard.lastIndexOf(true)).filter((sounds) => !sounds).length;
    }

    get seconds() {
        return this.samples.length / 2 / Sound.rate;
    }
}

/** A virtual screen with a window manager, so that focus, minimising, full screen and closing are all real. */
export class Desktop {
    static async start(t) {
        const desktop = new Desktop();
        const server = new Program(t, ['Xvfb', '-displayfd', '1', '-screen', '0', '1440x900x24', '-noreset']);
        const [, number] = await server.printed(/^(\d+)\n/);
        // A window with the DirectColor visual that SDL prefers comes out of xwd in the wrong colours.
        desktop.env = { DISPLAY: `:${number}`, SDL_VIDEO_X11_NODIRECTCOLOR: '1' };
        await new Program(t, ['openbox', '--sm-disable', '--startup', 'echo managing'], desktop).printed(/managing/);
        return desktop;
    }

    /** Runs a tool on this display to its end and returns its output as bytes. */
    async tool(command, ...args) {
        const options = { env: { ...process.env, ...this.env }, encoding: 'buffer', maxBuffer: 1 << 26, timeout: 60e3 };
        return (await promisify(execFile)(command, args.map(String), options)).stdout;
    }

    async xdotool(...args) {
        return String(await this.tool('xdotool', ...args)).trim();
    }

    /** Opens a small window of another program, which takes the focus. */
    async openAnotherWindow(t) {
        new Program(t, ['xlogo', '-geometry', '20x20+1400+850'], this);
        await this.xdotool('search', '--sync', '--onlyvisible', '--name', '^xlogo$', 'windowactivate', '--sync');
    }

    async clipboard() {
        return String(await this.tool('xclip', '-out', '-selection', 'clipboard'));
    }

    /** Offers `text` on the clipboard until the test ends. */
    async copy(t, text) {
        const file = path.join(scratchFolder(t), 'clipboard');
        fs.writeFileSync(file, text);
        new Program(t, ['xclip', '-quiet', '-selection', 'clipboard', file], this);
        await until('the clipboard', async () => (await this.clipboard().catch(() => '')) === text);
    }
}

/** The game's window, alone on its desktop. Keys go by their X names: 'Return', 'w', 'ctrl+v'. */
export class GameWindow {
    static async find(desktop) {
        const search = () => desktop.xdotool('search', '--onlyvisible', '--name', '^Kestrovane$').catch(() => '');
        const window = Object.assign(new GameWindow(), { desktop, id: await until('the window', search) });
        await window.focus();
        return window;
    }

    focus = () => this.desktop.xdotool('windowactivate', '--sync', this.id);
    minimise = () => this.desktop.xdotool('windowminimize', '--sync', this.id);
    press = (...keys) => this.desktop.xdotool('key', ...keys);
    hold = (...keys) => this.desktop.xdotool('keydown', ...keys);
    release = (...keys) => this.desktop.xdotool('keyup', ...keys);
    close = () => this.desktop.tool('wmctrl', '-i', '-c', this.id);

    async resize(width, height) {
        await this.desktop.xdotool('windowsize', this.id, width, height);
        await this.waitFor('the new size', (picture) => picture.width === width && picture.height === height);
    }

    /** Moves the pointer to a point of the canvas, and then does what `then` names: `click 1`, say. */
    async hover(x, y, ...then) {
        const [column, row] = (await this.picture()).fromCanvas(x, y);
        await this.desktop.xdotool('mousemove', '--window', this.id, column, row, ...then);
    }

    /** Clicks a point of the canvas. */
    click = (x, y) => this.hover(x, y, 'click', 1);

    async picture() {
        const grab = `xwd -silent -nobdrs -id ${this.id} | xwdtopnm -quiet | pamdepth -quiet 255`;
        return new Picture(await this.desktop.tool('sh', '-c', grab));
    }

    /** Waits for a picture that passes `test`, and returns it. */
    waitFor(what, test, { seconds = 60, everyMs = 150 } = {}) {
        const look = async () => {
            const picture = await this.picture().catch(() => null);
            return picture && test(picture) && picture;
        };
        return until(what, look, { seconds, everyMs });
    }

    /** Waits until one of `screens` is up, and returns its picture. */
    waitForScreen(name, options) {
        return this.waitFor(`the ${name} screen`, screens[name], options);
    }
}

export const colours = { navy: 0x071d30, gold: 0xffd347, button: 0x12354a, accent: 0x6df6e1, ink: 0xfffcf0 };

/** Each screen, told by flat colours that no other has in those places. */
export const screens = {
    title: (picture) => picture.shows(812, 80, colours.accent) && picture.shows(640, 762, colours.navy),
    guide: (picture) => picture.shows(234, 131, colours.gold) && picture.shows(175, 400, colours.navy),
    race: (picture) => picture.shows(40, 90, 0xff583c) && picture.shows(1240, 690, colours.navy),
    underWay: (picture) => screens.race(picture) && [0x22caf2, 0xffcd36, 0xc495ff].some((rival) => picture.shows(41, 130, rival, 24)),
    splitInTwo: (picture) => picture.shows(20, 44, 0xff583c) && picture.shows(20, 444, 0x22caf2),
    paused: (picture) => picture.shows(640, 208, colours.navy) && picture.shows(430, 490, colours.button),
    results: (picture) => picture.shows(380, 316, 0x22455a) && picture.shows(225, 400, colours.navy),
};

/** The command that runs a Windows program on a desktop of its own, and the environment it needs. */
export function underWine(executable, { localAppData } = {}) {
    const launcher = [path.join(root, 'scripts/lib/wine'), path.join(windowsBuild, 'own_desktop.exe')];
    const env = { WINEPREFIX: process.env.WINEPREFIX ?? path.join(windowsBuild, 'wine') };
    const program = `Z:${executable}`.replaceAll('/', '\\');
    if (!localAppData) return { command: [...launcher, program], env };
    // Wine overwrites this variable with its own, so it has to be set from within.
    const setFirst = ['cmd', '/c', 'set', 'LOCALAPPDATA=Z:%DATA_FOLDER%&&', program];
    return { command: [...launcher, ...setFirst], env: { ...env, DATA_FOLDER: localAppData } };
}

/** What makes up the game on each system, executable first. On Windows the build keeps a copy of SDL2.dll. */
export const gameFiles = {
    linux: [path.join(nativeBuild, 'kestrovane')],
    windows: [path.join(windowsBuild, 'kestrovane.exe'), path.join(windowsBuild, 'with_sdl/SDL2.dll')],
};

/** Copies the files into one folder, as a player would have them, and returns the path of the first. */
function install(t, files) {
    const folder = scratchFolder(t);
    for (const file of files) fs.copyFileSync(file, path.join(folder, path.basename(file)));
    return path.join(folder, path.basename(files[0]));
}

/** Starts the game, silent and with no best times unless `env` says otherwise. `system` is 'linux' or 'windows'. */
export function launchGame(t, args, { system = 'linux', files, desktop, env = {}, cwd = scratchFolder(t) } = {}) {
    const executable = install(t, files ?? gameFiles[system]);
    const program =
        system === 'windows' ? underWine(executable, { localAppData: env.LOCALAPPDATA }) : { command: [executable] };
    const quiet = { KESTROVANE_MUTE: '1', KESTROVANE_SERVER: undefined, XDG_DATA_HOME: cwd, LP_NUM_THREADS: '2' };
    return new Program(t, [...program.command, ...args], {
        cwd,
        env: { ...quiet, LOCALAPPDATA: undefined, ...program.env, ...desktop?.env, ...env },
    });
}

/** Starts the game on a desktop and waits for its window, made small because every pixel is drawn by the CPU. */
export async function playGame(t, args = [], { size = [512, 320], ...options } = {}) {
    const desktop = options.desktop ?? (await Desktop.start(t));
    const game = launchGame(t, args, { ...options, desktop });
    const window = await GameWindow.find(desktop);
    // Under Wine, a window that is resized before its first frame springs back.
    await window.waitFor('the first frame', ({ bytes }) => bytes.some((byte) => byte !== bytes[0]));
    if (size) await window.resize(...size);
    return { game, window, desktop };
}

/** Starts the stand-in room server on a free port and returns its origin. */
export async function startRoomServer(t) {
    return (await new Program(t, [path.join(nativeBuild, 'room_server'), '0']).printed(/http:\S+(?=\n)/))[0];
}
