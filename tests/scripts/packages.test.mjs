// What the set-up prints when the world outside the checkout lets it down. Each test works on a copy of scripts/ and of
// the browser tests' package files, so the checkout's node_modules and the system's packages stay as they are.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
const unknownPackage = 'kestrovane-no-such-package';

function scratchCheckout(t) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrovane-steps-'));
    t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
    fs.cpSync(path.join(root, 'scripts'), path.join(folder, 'scripts'), { recursive: true });
    for (const name of ['package.json', 'package-lock.json']) {
        fs.cpSync(path.join(root, 'tests/play', name), path.join(folder, 'tests/play', name));
    }
    return folder;
}

function standIns(folder, programs) {
    const bin = path.join(folder, 'bin');
    fs.mkdirSync(bin, { recursive: true });
    for (const [name, script] of Object.entries(programs)) {
        fs.writeFileSync(path.join(bin, name), `#!/bin/sh\n${script}\n`, { mode: 0o755 });
    }
    return bin;
}

/** Runs bash lines in the copy as the scripts do, with `set -euo pipefail` and the packages sourced. */
function runScripts(folder, lines, { env = {}, asUser = false } = {}) {
    // Root installs without sudo, so what sudo does is seen only by another user: nobody, when the tests run as root.
    const user = asUser && process.getuid() === 0 ? { uid: 65534, gid: 65534 } : {};
    if (user.uid) fs.chmodSync(folder, 0o777);
    const result = spawnSync('/bin/bash', ['-c', `set -euo pipefail; source scripts/lib/packages.sh; ${lines}`], {
        cwd: folder,
        env: { ...process.env, ...env },
        encoding: 'utf8',
        timeout: 60_000,
        ...user,
    });
    assert.equal(result.error, undefined);
    return { code: result.status, out: result.stdout, err: result.stderr };
}

/** apt with sources, lists, cache and package database of its own, so it knows no package, and downloads as root. */
function privateApt(folder, sources = '') {
    const apt = path.join(folder, 'apt');
    for (const dir of ['etc/apt.conf.d', 'etc/preferences.d', 'etc/sources.list.d', 'state/lists/partial']) {
        fs.mkdirSync(path.join(apt, dir), { recursive: true });
    }
    fs.mkdirSync(path.join(apt, 'cache/archives/partial'), { recursive: true });
    fs.writeFileSync(path.join(apt, 'etc/sources.list'), sources);
    fs.writeFileSync(path.join(apt, 'status'), '');
    const config = path.join(apt, 'apt.conf');
    const dirs = { Etc: 'etc', State: 'state', 'State::status': 'status', Cache: 'cache' };
    const settings = Object.entries(dirs).map(([name, dir]) => `Dir::${name} "${apt}/${dir}";`);
    settings.push('APT::Sandbox::User "root";', 'Acquire::Retries "0";');
    fs.writeFileSync(config, `${settings.join('\n')}\n`);
    return { APT_CONFIG: config };
}

test('a step keeps its output in its log, and when it fails says so with the end of it and keeps its status', (t) => {
    const folder = scratchCheckout(t);
    const log = path.join(folder, 'build/logs/demo.log');
    const lines = (from, to, indent = '') => Array.from({ length: to - from + 1 }, (_, i) => `${indent}${i + from}\n`);
    const cases = [
        { script: 'echo done', code: 0, err: '', logged: 'done\n' },
        {
            script: 'seq 40; echo "no room left" >&2; exit 3',
            code: 3,
            err:
                'Could not do the demo: `sh -c seq 40; echo "no room left" >&2; exit 3` exited with status 3. ' +
                `Its output ends:\n${lines(12, 40, '    ').join('')}    no room left\n` +
                `All of it is in ${log}.\nTry: the hint\n`,
            logged: `${lines(1, 40).join('')}no room left\n`,
        },
        {
            script: 'exit 1',
            code: 1,
            err: 'Could not do the demo: `sh -c exit 1` exited with status 1, and printed nothing.\nTry: the hint\n',
            logged: '',
        },
    ];
    for (const { script, code, err, logged } of cases) {
        const quoted = script.replaceAll("'", "'\\''");
        const outcome = runScripts(folder, `step demo "do the demo" "the hint" sh -c '${quoted}'`);
        assert.deepEqual(outcome, { code, out: '', err }, script);
        assert.equal(fs.readFileSync(log, 'utf8'), logged, script);
    }
});

test('npm that cannot reach its registry is named, with its own error', (t) => {
    const folder = scratchCheckout(t);
    const { code, out, err } = runScripts(folder, 'need_node_packages', {
        env: {
            npm_config_registry: 'http://127.0.0.1:9/',
            npm_config_cache: path.join(folder, 'npm-cache'),
            npm_config_fetch_retries: '0',
        },
    });
    assert.deepEqual({ code, out }, { code: 1, out: '' });
    const headline = 'Could not install the packages of the browser tests with npm: `npm --prefix tests/play ci`';
    assert.ok(err.startsWith(`${headline} exited with status 1. Its output ends:\n`), err);
    // npm 9 begins its lines with "npm ERR!", and npm 10 on with "npm error".
    const refused = /^ {4}npm (?:error|ERR!) .*request to \S+127\.0\.0\.1:9\/.* failed, reason: connect ECONNREFUSED/m;
    assert.match(err, refused);
    assert.match(err, /\nTry: `npm ping` says whether npm reaches its registry\. /);
});

/** Checks each line of `text` against a string, which it must equal, or a pattern, which it must match. */
function assertLines(text, expected, message) {
    const lines = text.split('\n');
    assert.equal(lines.pop(), '', message);
    const matches = (line, i) => (typeof expected[i] === 'string' ? line === expected[i] : expected[i].test(line));
    assert.ok(lines.length === expected.length && lines.every(matches), `${message}, printed:\n${text}`);
}

test('need says which apt step failed and why, and where sudo is missing or refuses', (t) => {
    const byHand = `apt-get install --no-install-recommends ${unknownPackage}`;
    const refused = `; if sudo refused, install them as root: ${byHand}`;
    const [sudo, withSudo, ifRefused] = process.getuid() === 0 ? ['', '', ''] : ['sudo ', 'with sudo: ', refused];
    const whereIs = (name) => execFileSync('/bin/sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    const aptTools = ['apt-get', 'dpkg-query'].map((name) => [name, whereIs(name)]);
    const notFound = (logs) => [
        `Could not install the Debian packages: \`${sudo}env DEBIAN_FRONTEND=noninteractive apt-get install ` +
            `-qq -y --no-install-recommends ${unknownPackage}\` exited with status 100. Its output ends:`,
        `    E: Unable to locate package ${unknownPackage}`,
        `All of it is in ${logs}/apt-install.log.`,
        `Try: \`apt-cache policy NAME\` says whether apt knows one${ifRefused}`,
    ];
    const cases = [
        {
            name: 'a package that apt does not know',
            sudoStandIn: 'exec "$@"',
            code: 100,
            err: (logs) => [`Installing ${withSudo}${unknownPackage}`, ...notFound(logs)],
        },
        {
            name: 'a source that cannot be reached, which apt leaves out with a warning',
            sources: 'deb [trusted=yes] http://127.0.0.1:9/debian bookworm main\n',
            sudoStandIn: 'exec "$@"',
            code: 100,
            err: (logs) => [
                `Installing ${withSudo}${unknownPackage}`,
                /^W: Failed to fetch http:\/\/127\.0\.0\.1:9\/debian\/dists\/bookworm\/InRelease .*Connection refused/,
                /^W: Some index files failed to download\./,
                ...notFound(logs),
            ],
        },
        {
            name: 'no sudo',
            asUser: true,
            onlyApt: true,
            code: 1,
            err: () => [
                `Could not install ${unknownPackage}: that needs root, and there is no sudo.`,
                `Try: as root, ${byHand}`,
            ],
        },
        {
            name: 'sudo refusing',
            asUser: true,
            sudoStandIn: 'echo "sudo: a password is required" >&2; exit 1',
            code: 1,
            err: (logs) => [
                `Installing with sudo: ${unknownPackage}`,
                "Could not update apt's package lists: `sudo apt-get update -qq` exited with status 1. " +
                    'Its output ends:',
                '    sudo: a password is required',
                `All of it is in ${logs}/apt-update.log.`,
                `Try: check the network and the sources under /etc/apt${refused}`,
            ],
        },
    ];
    for (const { name, sources, sudoStandIn, asUser = false, onlyApt = false, code, err } of cases) {
        const folder = scratchCheckout(t);
        const bin = standIns(folder, sudoStandIn ? { sudo: sudoStandIn } : {});
        if (onlyApt) aptTools.forEach(([tool, file]) => fs.symlinkSync(file, path.join(bin, tool)));
        const env = { ...privateApt(folder, sources), PATH: onlyApt ? bin : `${bin}:${process.env.PATH}` };
        const outcome = runScripts(folder, `need bash ${unknownPackage}`, { env, asUser });
        assert.deepEqual({ code: outcome.code, out: outcome.out }, { code, out: '' }, name);
        assertLines(outcome.err, err(path.join(folder, 'build/logs')), name);
    }
});
