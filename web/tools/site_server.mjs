// A static file server for the built site, on the loopback address only. It serves the site as
// a host that serves precompressed files would: a file's Brotli or gzip copy beside it (FILE.br,
// FILE.gz, written by the build) when the request accepts that encoding, and any other text or
// WebAssembly file compressed as it goes out.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve} from 'node:path';
import {promisify} from 'node:util';
import {brotliCompress, constants, gzip} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The files worth compressing: text and WebAssembly. The font and the icons are compressed
// already, and would come out no smaller.
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.txt', '.webmanifest']);

export function isCompressible(path) {
  return COMPRESSIBLE.has(extname(path));
}

// Each encoding, in the order preferred when a request accepts both equally, with the suffix of
// its copy beside the file.
export const ENCODINGS = [{name: 'br', suffix: '.br'}, {name: 'gzip', suffix: '.gz'}];

// The encodings an Accept-Encoding header accepts, best first: by their q-values, Brotli first
// among equals. "*" stands for any encoding not named; q=0 refuses one.
export function acceptedEncodings(header = '') {
  const weights = new Map();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    let weight = 1;
    for (const parameter of parameters) {
      const [key, value] = parameter.trim().split('=');
      if (key === 'q') weight = Number(value);
    }
    weights.set(name, Number.isNaN(weight) ? 0 : weight);
  }
  const weightOf = (name) => weights.get(name) ?? weights.get('*') ?? 0;
  return ENCODINGS.filter((encoding) => weightOf(encoding.name) > 0)
    .sort((a, b) => weightOf(b.name) - weightOf(a.name));
}

const compressors = {
  br: promisify(brotliCompress),
  gzip: promisify(gzip),
};

// On the fly, a middling effort: the build's copies are made at the most.
const quickOptions = {
  br: {params: {[constants.BROTLI_PARAM_QUALITY]: 5}},
  gzip: {level: 6},
};

async function modifiedAt(path) {
  try {
    const found = await stat(path);
    return found.isFile() ? found.mtimeMs : null;
  } catch {
    return null;
  }
}

// The body of `file` for a request accepting `accepted`, and its encoding (null: as it is). A copy
// older than its file was left by an earlier build or the file changed after it: not served.
async function encodedBody(file, accepted) {
  if (!isCompressible(file)) return {body: await readFile(file), encoding: null};
  const fileAt = await modifiedAt(file);
  if (fileAt === null) throw new Error(`no file ${file}`);
  for (const {name, suffix} of accepted) {
    const copyAt = await modifiedAt(file + suffix);
    if (copyAt !== null && copyAt >= fileAt) return {body: await readFile(file + suffix), encoding: name};
  }
  const body = await readFile(file);
  if (accepted.length === 0) return {body, encoding: null};
  const [{name}] = accepted;
  return {body: await compressors[name](body, quickOptions[name]), encoding: name};
}

// Resolves with the listening server; port 0 takes any free port.
export function serveSite(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    let served;
    try {
      served = await encodedBody(file, acceptedEncodings(request.headers['accept-encoding']));
    } catch {
      response.writeHead(404).end('not found');
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': served.body.length,
      'Cache-Control': 'no-cache',
    };
    // A cache between must not hand one client's encoding to another.
    if (isCompressible(file)) headers.Vary = 'Accept-Encoding';
    if (served.encoding) headers['Content-Encoding'] = served.encoding;
    response.writeHead(200, headers);
    response.end(served.body);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}
