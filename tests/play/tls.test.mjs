// The game's HTTP client against real TLS servers, with certificates made for the occasion.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';
import { test } from 'node:test';

import { Program, atEnd, nativeBuild, scratchFolder, underWine, windowsBuild } from './harness.mjs';

/** A certificate authority in a folder of its own. */
function makeAuthority(t) {
    const cwd = scratchFolder(t);
    const openssl = (words) => execFileSync('openssl', words.split(' '), { cwd, stdio: 'pipe' });
    const newKey = '-newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes';
    openssl(`req -x509 ${newKey} -subj /CN=Authority -keyout authority.key -out authority.pem`);

    const issue = (name, days = 1) => {
        openssl(`req ${newKey} -subj /CN=${name} -addext subjectAltName=DNS:${name} -keyout key.pem -out request.pem`);
        const signing = '-CA authority.pem -CAkey authority.key -copy_extensions copy';
        const cert = openssl(`x509 -req -in request.pem ${signing} -days ${days}`);
        return { cert, key: fs.readFileSync(path.join(cwd, 'key.pem')) };
    };
    return { file: path.join(cwd, 'authority.pem'), issue };
}

/** Serves HTTPS and posts to it once. Returns what the client said, and whether the server ever saw the request. */
async function postOnce(t, serverOptions, command, { env, authority } = {}) {
    let served = false;
    const server = https.createServer(serverOptions, (request, response) => {
        served = true;
        response.end(`HTTP/${request.httpVersion}`);
    });
    let connected = false;
    server.on('connection', () => (connected = true));
    await once(server.listen(0, '127.0.0.1'), 'listening');
    atEnd(t, () => server.close());

    const url = `https://localhost:${server.address().port}/`;
    const probe = new Program(t, [...command, url, ...(authority ? [authority.file] : [])], { env });
    assert.equal(await probe.exit, 0, probe.err);
    assert.ok(connected, 'the client never reached the server');
    return { said: probe.out.trim(), served };
}

const nativeProbe = [path.join(nativeBuild, 'http_probe')];
const refused = { said: 'no answer', served: false };

test('a trusted certificate works over TLS 1.2 and 1.3, whatever proxy the environment names', async (t) => {
    const authority = makeAuthority(t);
    const env = { https_proxy: 'http://127.0.0.1:1', no_proxy: undefined, NO_PROXY: undefined };
    for (const version of ['TLSv1.2', 'TLSv1.3']) {
        const server = { ...authority.issue('localhost'), minVersion: version, maxVersion: version };
        const outcome = await postOnce(t, server, nativeProbe, { env, authority });
        assert.deepEqual(outcome, { said: '200 HTTP/1.1', served: true }, version);
    }
});

test('an untrusted certificate, an expired one and one for another name are refused', async (t) => {
    const authority = makeAuthority(t);
    const cases = {
        'unknown to the system': [authority.issue('localhost'), {}],
        'from another authority': [makeAuthority(t).issue('localhost'), { authority }],
        'expired': [authority.issue('localhost', -1), { authority }],
        'for another name': [authority.issue('elsewhere.test'), { authority }],
    };
    for (const [name, [certificate, trust]] of Object.entries(cases)) {
        assert.deepEqual(await postOnce(t, certificate, nativeProbe, trust), refused, name);
    }
});

test('the Windows build refuses an untrusted certificate', async (t) => {
    const { command, env } = underWine(path.join(windowsBuild, 'http_probe.exe'));
    assert.deepEqual(await postOnce(t, makeAuthority(t).issue('localhost'), command, { env }), refused);
});
