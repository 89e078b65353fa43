// Writes each named file's compressed copies beside it, FILE.br and FILE.gz, at the encoders'
// most, for hosts that serve such copies to the browsers that accept them.
//   node precompress.mjs FILE...
// The same file always gives the same copies: the gzip header carries no time or name.
import {readFile, rename, writeFile} from 'node:fs/promises';
import {extname} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

function compressedCopies(bytes, path) {
  const brotliMode = extname(path) === '.wasm' ? constants.BROTLI_MODE_GENERIC : constants.BROTLI_MODE_TEXT;
  return {
    '.br': brotliCompressSync(bytes, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_MODE]: brotliMode,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
    '.gz': gzipSync(bytes, {level: constants.Z_BEST_COMPRESSION}),
  };
}

for (const path of process.argv.slice(2)) {
  const copies = compressedCopies(await readFile(path), path);
  for (const [suffix, bytes] of Object.entries(copies)) {
    // Whole or not at all: a host may be serving the folder while it is built into.
    await writeFile(path + suffix + '.part', bytes);
    await rename(path + suffix + '.part', path + suffix);
  }
}
