// The share code's browser side in headless Chromium, as the page's scripts call it: codes
// made by the Linux build open here to the same bytes and the page's codes open there, the
// page's own codes open again, and cut, doubled, mis-sized and inflating-past-their-size codes
// are refused as the Linux build refuses them.
import {after, before, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serveSite} from '../tools/site_server.mjs';
import {launchBrowser} from '../tools/browser.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.TORVIN_SITE || join(root, 'build-web');
const LINUX_FILTER = process.env.TORVIN_SHARE_CODE_FILTER || join(root, 'build/share_code_filter');
// Level 3 of seed 1 as the editor saves it (multipliers 101 and 202): the SHA-256 of its 2006
// bytes, and its code as the Linux build makes it with zlib. The unit tests open the page's
// code of the same file, whose deflated bytes differ from these.
const LEVEL_FILE_SHA256 = '63099a6bc53bc8953ef56edfccfc6792b753a7b9cf56ec3e1a2b7b8e9490bcc1';
const LINUX_CODE =
    'TM1-AAfWMpupa21Vu3LjMAzs8xWeyQ-QlCiaZZRk5uorr2bN_y8PjwUIOpkxLFoSnrsL55QfJZXH1R75ON_yn_f8' +
    'L_dUc06d7IuszXTwhazOmZ9j5ivl3OhaRj7oyFbpJ78wZrr1kApfYYfYxT7sy06DfeiLnWFF3pP3NSldKp0o2Ae9' +
    'yun4M_OJxHZjyNN0Smar-ODTYHcJnakvTYuSLQIKah7iQPde-JTuuYyTUk90EQrxkHSrSvHcPxVlAUboSYZZuH33' +
    'KZggwg6u-BzaDQIs58Pmy7dOLgLZGZKnjTdYkTkahsGajRgxpCYBY1hAQwaTUXTbXok80BBVPDqKWXcisiM9hVaL' +
    'IYeCWxc1ANOXoGu9rqTo545TjTOsC9qOnzaUIsEWS7pBIvUoAFq84xHYIsBYehmddnHYdbNzOLrd-Od6AeNr8Ghb' +
    'LTmqYTG4O20EribCixGUG16Xxy1S_RG15_hWn850tmJQY5OwylgIwhGaiQdWNG3f4bpNQGjDREvH29XHHLCsIrUg' +
    'F-9m5u8BWjbgfQV6_tg4wHf-MgKjJ2hvN8PuGTvjXgjo3bQVUsPcshrnDsy0tfBUeFTioNhGjGnb1WaKNUgfmmtc' +
    'TFUjrKYiyYYcr-Hd8ETb3sotdULroHcdvg6d1t130LSVxEvDaq-vE2hr014YZDX3nzLe2gcMH0sjXTTXwAPsjg3t' +
    'z6UHmzwWc9k0vlYpf6l2sXcg-vKKCHAyNra5dnGNlDCn5t3PQPWIpUapTiL7g1t5wxKr2kpVMMtaC_dGg7DG6P_7' +
    '738';
const CUT = 'error Maze code cut short or damaged';

let server;
let chromium;
let page;

before(async () => {
  server = await serveSite(SITE);
  const address = `http://127.0.0.1:${server.address().port}/`;
  chromium = await launchBrowser();
  page = await chromium.browser.newPage();
  await page.goto(address + 'maze_codecs.js');  // any page of the server's origin will do
  await page.evaluate(async (address) => {
    const codecs = await import(address + 'maze_codecs.js');
    // Files travel as one character a byte; answers come as "code ...", "file ..." or "error ...".
    const bytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));
    const text = (bytes) => Array.from(bytes, (b) => String.fromCharCode(b)).join('');
    window.shareCode = async (name, input) => {
      if (name === 'encode') {
        const made = await codecs.codeOfFile(bytes(input));
        return made.reason ? `error ${made.reason}` : `code ${made.code}`;
      }
      const opened = await codecs.fileOfCode(input);
      return opened.reason ? `error ${opened.reason}` : `file ${text(opened.file)}`;
    };
  }, address);
});

after(async () => {
  await chromium?.close();
  server?.close();
});

function shareCode(name, text) {
  return page.evaluate((name, text) => window.shareCode(name, text), name, text);
}

// The Linux build's share code filter on the input, its output as one character a byte.
function linux(mode, input) {
  const run = spawnSync(LINUX_FILTER, [mode], {input: Buffer.from(input, 'latin1')});
  if (run.status !== 0) throw new Error(`share_code_filter ${mode}: ${run.stderr}`);
  return run.stdout.toString('latin1');
}

describe('share codes in the page', () => {
  it('opens a code made by the Linux build to the same bytes', async () => {
    const opened = await shareCode('decode', LINUX_CODE);
    assert.match(opened, /^file /);
    const file = opened.slice('file '.length);
    assert.equal(createHash('sha256').update(file).digest('hex'), LEVEL_FILE_SHA256);
    assert.equal(await shareCode('decode', `https://torvin.invalid/#maze=${LINUX_CODE}\n`), opened);
  });

  it('makes codes that the Linux build opens, and opens the codes it makes now, to the same bytes', async () => {
    const level = (await shareCode('decode', LINUX_CODE)).slice('file '.length);
    for (const file of [level, '1 1 5 5\n15#0311130111110415']) {
      const made = (await shareCode('encode', file)).slice('code '.length);
      assert.equal(linux('decode', made), file);
      assert.equal(await shareCode('decode', linux('encode', file)), `file ${file}`);
    }
  });

  it('makes codes of letters, digits, - and _ that open to the same bytes', async () => {
    const file = (await shareCode('decode', LINUX_CODE)).slice('file '.length);
    const made = await shareCode('encode', file);
    assert.match(made, /^code TM1-[A-Za-z0-9_-]+$/);
    assert.equal(await shareCode('decode', made.slice('code '.length)), `file ${file}`);
  });

  it('refuses cut, doubled and mis-sized codes', async () => {
    // The first four digits after the prefix hold the file's length, 2006 bytes.
    const digits = LINUX_CODE.slice('TM1-AAfW'.length);
    for (const code of [LINUX_CODE.slice(0, -3), LINUX_CODE + LINUX_CODE, `TM1-AAfV${digits}`,
      `TM1-AAfX${digits}`]) {
      assert.equal(await shareCode('decode', code), CUT, code);
    }
    assert.equal(await shareCode('decode', `TM2-${digits}`),
        'error Unknown version of maze code (TM2)');
  });

  it('stops inflating a code at its size, however far it would inflate', async () => {
    const bomb = await page.evaluate(async () => {
      const zeros = new Blob([new Uint8Array(10 << 20).fill(48)]);
      const stream = zeros.stream().pipeThrough(new CompressionStream('deflate-raw'));
      const deflated = new Uint8Array(await new Response(stream).arrayBuffer());
      const payload = new Uint8Array(7 + deflated.length);
      payload.set([4, 0, 0]);  // 256 KiB, the largest file a code may hold
      payload.set(deflated, 7);
      let binary = '';
      for (const byte of payload) binary += String.fromCharCode(byte);
      return 'TM1-' + btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    });
    assert.equal(await shareCode('decode', bomb), CUT);
  });
});
