// The paddle page in a real browser, worked by touch, against the real game.

import assert from 'node:assert/strict';
import { execSync } from 'node:child_process';
import test from 'node:test';
import { chromium } from 'playwright-core';
import { atEnd, playGame, until } from './harness.mjs';

const origin = 'http://127.0.0.1:8186';
const leaveButtons = 4;

/** A phone with the page open. It notes every packet that the game answers and every fault that the browser reports. */
class Phone {
    packets = [];
    faults = [];
    #fingers = new Map();

    static async open(browser) {
        const phone = new Phone();
        const context = await browser.newContext({
            viewport: { width: 844, height: 390 },
            hasTouch: true,
            isMobile: true,
        });
        const page = (phone.page = await context.newPage());
        page.setDefaultTimeout(60e3);
        page.on('pageerror', (error) => phone.faults.push(error.message));
        page.on(
            'console',
            (line) => line.text().startsWith('Failed to load resource') || phone.faults.push(line.text()),
        );
        page.on('response', (response) => phone.#notePacket(response));
        phone.devTools = await context.newCDPSession(page);
        await page.goto(origin);
        return phone;
    }

    #notePacket(response) {
        const [seat, , , x, z, buttons] = response.request().postData()?.split(',').map(Number) ?? [];
        if (seat) this.packets.push({ seat, x, z, buttons, status: response.status() });
    }

    /** Does `act`, then waits until the game has accepted a packet with these fields. */
    async sends(fields, act) {
        this.packets = [];
        await act();
        const wanted = Object.entries({ ...fields, status: 200 });
        const matches = (packet) => wanted.every(([name, value]) => packet[name] === value);
        await until(JSON.stringify(fields), () => this.packets.some(matches));
    }

    text = (selector) => this.page.textContent(selector);
    shows = (selector, pattern) =>
        until(`${pattern} in ${selector}`, async () => pattern.test(await this.text(selector)));

    /** Each pattern in its element at one look. A poll that runs late shows "Reconnecting…" for a while. */
    async showsAll(patterns) {
        const [selectors, wanted] = [Object.keys(patterns), Object.values(patterns)];
        const look = (all) => all.map((selector) => document.querySelector(selector).textContent);
        const shown = async () => (await this.page.evaluate(look, selectors)).every((text, at) => wanted[at].test(text));
        await until(selectors.map((selector, at) => `${wanted[at]} in ${selector}`).join(' and '), shown);
    }
    choose = (seat) => this.page.tap(seatButton(seat));

    /** Puts a finger down, or moves it, at an offset from an element's centre in shares of its size. */
    async touch(selector, across = 0, down = 0) {
        const { x, y, width, height } = await this.page.locator(selector).boundingBox();
        const type = this.#fingers.has(selector) ? 'touchMove' : 'touchStart';
        const id = this.#fingers.get(selector)?.id ?? this.#fingers.size;
        this.#fingers.set(selector, { id, x: x + (0.5 + across) * width, y: y + (0.5 + down) * height });
        await this.devTools.send('Input.dispatchTouchEvent', { type, touchPoints: [...this.#fingers.values()] });
    }

    async lift(selector) {
        await this.devTools.send('Input.dispatchTouchEvent', {
            type: 'touchEnd',
            touchPoints: [this.#fingers.get(selector)],
        });
        this.#fingers.delete(selector);
    }

    async tap(selector) {
        await this.touch(selector);
        await this.lift(selector);
    }

    /** A browser without a window never hides a page, so this tells the page what a phone would. */
    setHidden(hidden) {
        return this.page.evaluate((value) => {
            Object.defineProperty(document, 'hidden', { value, configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);
    }

    /** The parts that stick out of the screen or run into each other, in each shape of phone. */
    async misfits() {
        const found = [];
        for (const [width, height] of [
            [390, 780],
            [320, 520],
            [640, 360],
            [844, 390],
        ]) {
            await this.page.setViewportSize({ width, height });
            found.push(...(await this.page.evaluate(findMisfits)).map((part) => `${part} at ${width} x ${height}`));
        }
        return found;
    }
}

const seatButton = (seat) => `#seats [data-seat="${seat}"]`;

function findMisfits() {
    const parts = [...document.querySelectorAll('header > *, h1, p, button, #hud > *, #stick, #message')];
    const boxes = parts.map((part) => part.getBoundingClientRect());
    const outside = (box) => box.left < 0 || box.top < 0 || box.right > innerWidth || box.bottom > innerHeight;
    const overlap = (a, b) => a !== b && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const misfit = (box) => outside(box) || boxes.some((other) => overlap(box, other));
    return parts.filter((_, index) => misfit(boxes[index])).map((part) => part.id || part.textContent);
}

async function isSeatBusy(seat) {
    return (await (await fetch(`${origin}/state`)).json()).busy[seat - 1];
}

test('phones play through the paddle page', async (t) => {
    const { game, window } = await playGame(t, ['--lan'], { size: [320, 200] });
    await game.printed(/Kestrovane phone controllers on local port 8186\n/);
    const browser = await chromium.launch({ executablePath: String(execSync('command -v chromium')).trim() });
    atEnd(t, () => browser.close());
    const [anna, ben] = [await Phone.open(browser), await Phone.open(browser)];

    await t.test('the first picks a seat, and the second finds it taken', async () => {
        await anna.shows('#status', /^Glacier Run$/);
        await ben.shows(seatButton(1), /Join/);
        assert.deepEqual(await anna.misfits(), []);

        // Cut off from the news, the second phone still offers the seat.
        await ben.page.route('**/state', (route) => route.abort());
        await ben.shows('#status', /^Reconnecting…$/);
        // The page shows the seat at once; the game has it only once it has answered.
        await anna.sends({ seat: 1 }, () => anna.choose(1));
        await anna.shows('#status', /^Waiting for start$/);
        await ben.choose(1);
        await until('the refusal', () => ben.packets.some(({ status }) => status === 409));
        await ben.page.unroute('**/state');
        await ben.showsAll({ [seatButton(1)]: /Taken/, '#status': /^Canoe in use$/ });
        assert.ok(await ben.page.isDisabled(seatButton(1)));
    });

    await t.test('the race shows on both, though only one has a player', async () => {
        await ben.choose(3);
        await window.press('Return');
        await ben.showsAll({ '#message': /^Ask the host for 3 players$/, '#status': /^CPU seat$/ });
        await anna.shows('#status', /^Racing$/);
        assert.match(await anna.text('#place'), /^P1 {2}· {2}(1st|2nd|3rd|4th)$/);
        assert.match(await anna.text('#progress'), /^\d+ m left$/);
        assert.deepEqual(await anna.misfits(), []);
    });

    await t.test('cruise paddles the boat until the stick brakes', async () => {
        const speed = async () => Number((await anna.text('#speed')).match(/^(\d+) km\/h$/)[1]);
        await anna.sends({ x: 0, z: -100 }, () => anna.page.tap('#cruise'));
        assert.equal(await anna.text('#cruise'), 'Cruise on');
        await until('more speed than any current gives', async () => (await speed()) > 29);
        await anna.sends({ x: 0, z: 100 }, () => anna.touch('#stick', 0, 0.45));
        await until('the brake', async () => (await speed()) < 9);
        await anna.sends({ z: -100 }, () => anna.lift('#stick'));
        await anna.sends({ z: 0 }, () => anna.page.tap('#cruise'));
    });

    await t.test('one thumb steers while the other surges', async () => {
        await anna.sends({ x: -71, z: -71 }, () => anna.touch('#stick', -0.3, -0.3));
        // The recharge shows for less than a second, which a busy machine may spend between two looks at the page.
        await anna.page.evaluate(() => {
            const recharge = byId('recharge');
            window.recharges = [];
            const note = () => recharges.push(recharge.textContent);
            new MutationObserver(note).observe(recharge, { childList: true, characterData: true, subtree: true });
        });
        const surged = () => anna.page.evaluate(() => recharges.some((text) => /^0\.\d s$/.test(text)));
        // Each tap reaches the game before the next, so that none is still on its way when the item is used.
        await until('a surge', async () => {
            await anna.sends({ x: -71, z: -71, buttons: 1 }, () => anna.tap('#stroke'));
            return surged();
        });
        await anna.sends({ x: -71, buttons: 2 }, () => anna.tap('#use'));
        await anna.sends({ x: 100, z: 0, buttons: 0 }, () => anna.touch('#stick', 0.9, 0));
        await anna.sends({ x: 0, z: 0 }, () => anna.touch('#stick', 0.02, -0.03));
        await anna.lift('#stick');
        const view = await anna.page.evaluate(() => [scrollX, scrollY, visualViewport.scale, String(getSelection())]);
        assert.deepEqual(view, [0, 0, 1, '']);

        // A long press asks for a menu with this event; the page turns every one down.
        const menusOffered = await anna.page.evaluate(() =>
            ['stick', 'stroke', 'use', 'message', 'place'].filter((id) =>
                byId(id).dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })),
            ),
        );
        assert.deepEqual(menusOffered, []);
    });

    await t.test('leaving or hiding the page frees the seat at once', async () => {
        await ben.sends({ seat: 3, buttons: leaveButtons }, () => ben.page.tap('#leave'));
        assert.equal(await isSeatBusy(3), false);
        await anna.sends({ seat: 1, buttons: leaveButtons }, () => anna.setHidden(true));
        assert.equal(await isSeatBusy(1), false);

        await anna.setHidden(false);
        await anna.shows('#status', /^Glacier Run$/);
        await ben.sends({ seat: 1 }, () => ben.choose(1));

        // A page that is left for another sends the leave as it goes, the same packet whose answer was seen above.
        const farewell = ben.page.waitForRequest((request) => /^1,\d+,\d+,0,0,4$/.test(request.postData() ?? ''));
        await ben.page.reload();
        await farewell;
        await ben.shows('#status', /^Glacier Run$/);
    });

    await t.test('losing the game shows on both', async () => {
        await window.close();
        assert.equal(await game.exit, 0, game.err);
        await anna.shows('#status', /^Reconnecting…$/);
        await ben.shows('#status', /^Reconnecting…$/);
    });

    assert.deepEqual([...anna.faults, ...ben.faults], []);
});
