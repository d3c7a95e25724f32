// The game's HTTP client against real TLS servers, with certificates made for the occasion.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';
import { test } from 'node:test';

import { Program, atEnd, nativeBuild, scratchFolder, underWine, windowsBuild } from './harness.mjs';

// `openssl ca` signs for dates in the past in every OpenSSL 3, where `x509 -days` takes no negative days since 3.5.
const authorityConfig = `[ca]
default_ca = authority
[authority]
database = index.txt
new_certs_dir = .
certificate = authority.pem
private_key = authority.key
rand_serial = yes
unique_subject = no
default_md = sha256
copy_extensions = copy
policy = anyName
[anyName]
commonName = supplied
`;

/** A certificate authority in a folder of its own. */
function makeAuthority(t) {
    const cwd = scratchFolder(t);
    const openssl = (words) => execFileSync('openssl', words.split(' '), { cwd, stdio: 'pipe' });
    const newKey = '-newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes';
    openssl(`req -x509 ${newKey} -subj /CN=Authority -keyout authority.key -out authority.pem`);
    fs.writeFileSync(path.join(cwd, 'ca.conf'), authorityConfig);
    fs.writeFileSync(path.join(cwd, 'index.txt'), '');

    /** A certificate for the host NAME, valid from now for a day or, when expired, for a day in 2020. */
    const issue = (name, { expired = false } = {}) => {
        openssl(`req ${newKey} -subj /CN=${name} -addext subjectAltName=DNS:${name} -keyout key.pem -out request.pem`);
        const dates = expired ? '-startdate 20200101000000Z -enddate 20200102000000Z' : '-days 1';
        const cert = openssl(`ca -batch -config ca.conf -notext -in request.pem ${dates}`);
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
        'expired': [authority.issue('localhost', { expired: true }), { authority }],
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
