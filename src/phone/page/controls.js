// The stick, the two action buttons and the cruise switch.
'use strict';

const byId = (id) => document.getElementById(id);

const buttonBits = { stroke: 1, use: 2 };
const fullDeflection = 100;
const stickReach = 0.34; // The share of the stick's size, from its centre, at which it is fully deflected.
const deadZone = { x: 8, z: 12 };

/** Follows one finger on `element` from touching down to lifting, wherever it strays. Returns a way to forget it. */
function followFinger(element, { onDown, onMove, onUp }) {
    let finger = null;
    element.addEventListener('pointerdown', (event) => {
        if (finger !== null) return;
        finger = event.pointerId;
        element.setPointerCapture(finger);
        onDown(event);
    });
    element.addEventListener('pointermove', (event) => {
        if (event.pointerId === finger) onMove?.(event);
    });
    element.addEventListener('lostpointercapture', (event) => {
        if (event.pointerId !== finger) return;
        finger = null;
        onUp();
    });
    return () => (finger = null);
}

class Controls {
    /** `onChange` is called after everything that the player does. */
    constructor(onChange) {
        const reporting = (action) => (event) => {
            action(event);
            onChange();
        };
        const drag = reporting((event) => this.dragStick(event));
        this.forgetFingers = [
            followFinger(byId('stick'), { onDown: drag, onMove: drag, onUp: reporting(() => this.setStick(0, 0)) }),
            ...Object.keys(buttonBits).map((name) =>
                followFinger(byId(name), {
                    onDown: reporting(() => this.setButton(name, true)),
                    onUp: reporting(() => this.setButton(name, false)),
                }),
            ),
        ];
        byId('cruise').onclick = reporting(() => this.setCruise(!this.cruise));
        this.reset();
    }

    reset() {
        this.forgetFingers.forEach((forget) => forget());
        this.mask = 0;
        this.taps = 0;
        Object.keys(buttonBits).forEach((name) => this.setButton(name, false));
        this.setStick(0, 0);
        this.setCruise(false);
    }

    /** x, z and buttons for the next packet. A tap that began and ended since the last one still counts, once. */
    take() {
        const buttons = this.mask | this.taps;
        this.taps = 0;
        return [this.x, this.cruise && this.z <= 0 ? -fullDeflection : this.z, buttons];
    }

    dragStick({ clientX, clientY }) {
        const { left, top, width, height } = byId('stick').getBoundingClientRect();
        const across = (clientX - left - width / 2) / (stickReach * width);
        const down = (clientY - top - height / 2) / (stickReach * height);
        const overreach = Math.max(1, Math.hypot(across, down));
        this.setStick(across / overreach, down / overreach);
    }

    setStick(across, down) {
        const axis = (deflection, dead) => {
            const value = Math.round(fullDeflection * deflection);
            return Math.abs(value) < dead ? 0 : value;
        };
        this.x = axis(across, deadZone.x);
        this.z = axis(down, deadZone.z);
        byId('thumb').style.transform = `translate(${95 * across}%, ${95 * down}%)`;
    }

    setButton(name, held) {
        const bit = buttonBits[name];
        this.mask = held ? this.mask | bit : this.mask & ~bit;
        if (held) this.taps |= bit;
        byId(name).classList.toggle('pressed', held);
    }

    setCruise(on) {
        this.cruise = on;
        byId('cruise').setAttribute('aria-pressed', on);
        byId('cruise').textContent = on ? 'Cruise on' : 'Cruise off';
    }
}
