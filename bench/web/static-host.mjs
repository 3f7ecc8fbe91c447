// A plain static host set up as README's nginx excerpt: a file's .br or .gz copy when the browser
// takes that coding, the types nginx knows for the site's files, the two cache rules. Nothing
// else (no ETag, no range requests): what any static host or CDN gives, for the audit to compare
// with ./run --web's server.
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html', '.js': 'application/javascript', '.css': 'text/css', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.ttf': 'font/ttf', '.otf': 'font/otf', '.ttc': 'font/collection',
  '.wav': 'audio/wav', '.ogg': 'audio/ogg', '.txt': 'text/plain',
};
const HASHED = /\.[0-9a-f]{10}\.[^./]+$/;

// Resolves to { url, stop() }: the site in `dir` on a free loopback port.
export function startStaticHost(dir) {
  const root = normalize(dir);
  const server = createServer((req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://host').pathname);
    } catch {
      path = '';
    }
    if (path.endsWith('/')) path += 'index.html';
    const full = normalize(join(root, path));
    if (!full.startsWith(root + sep) || !existsSync(full) || !statSync(full).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const accept = req.headers['accept-encoding'] || '';
    const coding = [['br', '.br'], ['gzip', '.gz']].find(([c, s]) => new RegExp(`\\b${c}\\b`).test(accept) && existsSync(full + s));
    const sent = coding ? full + coding[1] : full;
    const headers = {
      'Content-Type': TYPES[extname(full)] || 'application/octet-stream',
      'Content-Length': statSync(sent).size,
      'Cache-Control': HASHED.test(full) ? 'public, max-age=31536000, immutable' : 'no-cache',
    };
    if (coding) headers['Content-Encoding'] = coding[0];
    if (existsSync(full + '.br') || existsSync(full + '.gz')) headers.Vary = 'Accept-Encoding';
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else createReadStream(sent).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      stop: () => new Promise((done) => {
        server.closeAllConnections();
        server.close(done);
      }),
    }));
  });
}
