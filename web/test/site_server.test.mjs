// The site's compressed copies, without a browser: each whole and decoding to its file, and
// none of them kept by the service worker.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtemp, readFile, readdir, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join, relative, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {isCompressible} from '../tools/site_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const SITE = process.env.TORVIN_SITE || join(root, 'build-web');

async function filesIn(folder) {
  const found = [];
  for (const entry of await readdir(folder, {withFileTypes: true, recursive: true})) {
    if (entry.isFile()) found.push(relative(folder, join(entry.parentPath, entry.name)));
  }
  return found.sort();
}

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
