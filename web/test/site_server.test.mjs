// The site as a host serves it, without a browser: the encoding the server picks for each
// Accept-Encoding, the copies beside the files and the headers that go with them; and the built
// site's copies, each whole and decoding to its file.
import {after, before, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {mkdtemp, readFile, readdir, rm, utimes, writeFile} from 'node:fs/promises';
import {get} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, join, relative, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {isCompressible, serveSite} from '../tools/site_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const SITE = process.env.TORVIN_SITE || join(root, 'build-web');

const decoders = {br: brotliDecompressSync, gzip: gunzipSync};

function fetchRaw(address, path, acceptEncoding) {
  const headers = acceptEncoding === undefined ? {} : {'Accept-Encoding': acceptEncoding};
  return new Promise((done, fail) => {
    get(address + path, {headers}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    }).on('error', fail);
  });
}

// Words in no pattern, so that the encoders' efforts give different bytes.
function text(length) {
  let seed = 7;
  const words = [];
  while (words.join(' ').length < length) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    words.push(seed.toString(36).slice(0, 2 + (seed % 7)));
  }
  return words.join(' ') + '\n';
}

async function filesIn(folder) {
  const found = [];
  for (const entry of await readdir(folder, {withFileTypes: true, recursive: true})) {
    if (entry.isFile()) found.push(relative(folder, join(entry.parentPath, entry.name)));
  }
  return found.sort();
}

describe('the site server', () => {
  let folder;
  let server;
  let address;
  const contents = {};

  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'torvin-served-'));
    contents['page.js'] = text(20000);
    contents['plain.txt'] = text(5000);
    contents['stale.css'] = 'body { color: black; }\n'.repeat(50);
    contents['icon.png'] = Buffer.from([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]);
    for (const [name, bytes] of Object.entries(contents)) await writeFile(join(folder, name), bytes);
    const made = spawnSync(process.execPath, [join(here, '../tools/precompress.mjs'),
      join(folder, 'page.js'), join(folder, 'stale.css')]);
    assert.equal(made.status, 0, String(made.stderr));
    // The style sheet changed after its copies were made.
    const earlier = new Date(Date.now() - 60000);
    for (const suffix of ['.br', '.gz']) await utimes(join(folder, 'stale.css' + suffix), earlier, earlier);
    contents['stale.css'] = 'body { color: white; }\n'.repeat(50);
    await writeFile(join(folder, 'stale.css'), contents['stale.css']);
    server = await serveSite(folder);
    address = `http://127.0.0.1:${server.address().port}/`;
  });

  after(async () => {
    server?.close();
    await rm(folder, {recursive: true, force: true});
  });

  // copy: the build's copy is served as it is; fly: compressed on the way; null: as it is.
  const cases = [
    ['page.js', 'gzip, deflate, br, zstd', 'br', 'copy'],
    ['page.js', 'gzip', 'gzip', 'copy'],
    ['page.js', 'br;q=0.5, gzip', 'gzip', 'copy'],
    ['page.js', 'gzip;q=1.0, br;q=0.9', 'gzip', 'copy'],
    ['page.js', 'GZip, BR', 'br', 'copy'],
    ['page.js', 'gzip;q=0, *', 'br', 'copy'],
    ['page.js', 'br;q=0, *;q=0.1', 'gzip', 'copy'],
    ['page.js', '*;q=0', null, null],
    ['page.js', 'br;q=0, gzip;q=0', null, null],
    ['page.js', 'deflate, identity', null, null],
    ['page.js', '', null, null],
    ['page.js', undefined, null, null],
    ['plain.txt', 'gzip, deflate, br', 'br', 'fly'],
    ['plain.txt', 'gzip', 'gzip', 'fly'],
    ['plain.txt', 'identity', null, null],
    ['stale.css', 'br', 'br', 'fly'],
    ['stale.css', 'gzip', 'gzip', 'fly'],
    ['icon.png', 'gzip, br', null, null],
  ];
  for (const [name, accepted, encoding, made] of cases) {
    it(`serves ${name} to "${accepted ?? '(no header)'}" ${encoding ? `as ${encoding}` : 'as it is'}`, async () => {
      const response = await fetchRaw(address, name, accepted);
      assert.equal(response.status, 200);
      assert.equal(response.headers['content-encoding'], encoding ?? undefined);
      assert.equal(Number(response.headers['content-length']), response.body.length);
      assert.equal(response.headers.vary, name === 'icon.png' ? undefined : 'Accept-Encoding');
      const decoded = encoding ? decoders[encoding](response.body) : response.body;
      assert.deepEqual(decoded, Buffer.from(contents[name]));
      const copy = join(folder, name + (encoding === 'br' ? '.br' : '.gz'));
      if (made !== null && existsSync(copy)) assert.equal(response.body.equals(await readFile(copy)), made === 'copy');
    });
  }

  it('keeps its types, answers a missing file with 404 and serves nothing outside its folder', async () => {
    assert.equal((await fetchRaw(address, 'page.js', 'br')).headers['content-type'], 'text/javascript');
    assert.equal((await fetchRaw(address, 'plain.txt', 'gzip')).headers['content-type'], 'text/plain; charset=utf-8');
    assert.equal((await fetchRaw(address, 'missing.js', 'br')).status, 404);
    assert.equal((await fetchRaw(address, 'page.js.zst', 'br')).status, 404);
    assert.equal((await fetchRaw(address, '..%2Fpasswd', 'br')).status, 403);
  });
});

describe('the built site', () => {
  it('has a Brotli and a gzip copy of each text and WebAssembly file, each decoding to its file', async () => {
    const files = await filesIn(SITE);
    const compressible = files.filter(isCompressible);
    for (const name of ['index.html', 'page.js', 'torvin.wasm', 'service_worker.js', 'licences/torvin.txt']) {
      assert.ok(compressible.includes(name), `${name} in the site`);
    }
    for (const name of compressible) {
      const bytes = await readFile(join(SITE, name));
      assert.deepEqual(brotliDecompressSync(await readFile(join(SITE, name + '.br'))), bytes, `${name}.br`);
      const gzipped = await readFile(join(SITE, name + '.gz'));
      assert.deepEqual(gunzipSync(gzipped), bytes, `${name}.gz`);
      assert.equal(gzipped.readUInt32LE(4), 0, `${name}.gz carries no time`);
    }
    const copies = files.filter((name) => name.endsWith('.br') || name.endsWith('.gz'));
    assert.deepEqual(copies.sort(), compressible.flatMap((name) => [name + '.br', name + '.gz']).sort(),
      'copies of the text and WebAssembly files alone');
  });

  it('keeps the files in the service worker\'s copy of the site, never their compressed copies', async () => {
    const worker = await readFile(join(SITE, 'service_worker.js'), 'utf8');
    const kept = JSON.parse(worker.match(/^const FILES = (.*);$/m)[1]);
    assert.ok(kept.includes('torvin.wasm'));
    assert.deepEqual(kept.filter((name) => /\.(br|gz)$/.test(name)), []);

    // Made for a whole folder, as when a copy of the site is changed by hand.
    const folder = await mkdtemp(join(tmpdir(), 'torvin-worker-'));
    try {
      for (const name of ['page.js', 'page.js.br', 'page.js.gz']) await writeFile(join(folder, name), name);
      const made = spawnSync('python3', [join(root, 'tools/make_service_worker.py'),
        join(root, 'web/service_worker.js'), folder]);
      assert.equal(made.status, 0, String(made.stderr));
      const written = await readFile(join(folder, 'service_worker.js'), 'utf8');
      assert.deepEqual(JSON.parse(written.match(/^const FILES = (.*);$/m)[1]), ['page.js']);
    } finally {
      await rm(folder, {recursive: true, force: true});
    }
  });
});
