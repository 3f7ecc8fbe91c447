// How the site reaches a phone: the build's compressed copies with the right types and cache
// headers, nothing outside the site, a first visit in English within its byte budget, and the
// fonts of other scripts fetched when needed and kept for offline play.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import {
  finger, firstVisitBytes, launchBrowser, openGame, siteDir, startServer, state, watchErrors,
} from './browser.mjs';
import { tapButton, until } from './play.mjs';

const FIRST_VISIT_BUDGET = 1.2e6; // bytes before the first frame, English, nothing cached

// The page's list of the game's files: plain name -> { url, bytes }.
const site = JSON.parse(/self\.WIBBLO_SITE = (.*);<\/script>/.exec(readFileSync(join(siteDir, 'index.html'), 'utf8'))[1]);

// A raw GET: the path exactly as given (no client clean-up), the body as sent.
function get(url, path, headers = {}) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    const req = request({ hostname, port, path, headers, method: 'GET' }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

const decode = { br: brotliDecompressSync, gzip: gunzipSync, identity: (b) => b };

describe('the server behind ./run --web', () => {
  let server;
  before(async () => { server = await startServer(); });
  after(() => server?.stop());

  const files = [
    { name: 'the page', path: '/', file: 'index.html', type: 'text/html; charset=utf-8', cache: 'no-cache' },
    { name: 'the program', path: '/' + site.files['wibblo.wasm'].url, type: 'application/wasm', cache: 'immutable' },
    { name: 'the glue script', path: '/' + site.files['wibblo.js'].url, type: 'text/javascript; charset=utf-8', cache: 'immutable' },
    { name: 'the packed assets', path: '/' + site.files['wibblo.data'].url, type: 'application/octet-stream', cache: 'immutable' },
    { name: 'a script font', path: '/' + site.files['fonts/noto/NotoSansThai-Regular.ttf'].url, type: 'font/ttf', cache: 'immutable' },
    { name: 'the manifest', path: '/manifest.webmanifest', type: 'application/manifest+json', cache: 'no-cache' },
    { name: 'the service worker', path: '/sw.js', type: 'text/javascript; charset=utf-8', cache: 'no-cache' },
  ];
  const asks = [
    { accept: 'gzip, deflate, br', sent: 'br' },
    { accept: 'br;q=0, gzip', sent: 'gzip' },
    { accept: '*', sent: 'br' },
    { accept: 'identity', sent: 'identity' },
    { accept: undefined, sent: 'identity' },
  ];
  for (const f of files) {
    test(`${f.name}: compressed as asked, its type and how long to keep it`, async () => {
      const original = readFileSync(join(siteDir, (f.file || f.path).replace(/^\//, '')));
      for (const { accept, sent } of asks) {
        const r = await get(server.url, f.path, accept === undefined ? {} : { 'Accept-Encoding': accept });
        const what = `${f.path} for Accept-Encoding ${accept}`;
        assert.equal(r.status, 200, what);
        assert.equal(r.headers['content-type'], f.type, what);
        assert.equal(r.headers['content-encoding'] || 'identity', sent, what);
        assert.equal(r.headers.vary, 'Accept-Encoding', what);
        assert.equal(Number(r.headers['content-length']), r.body.length, what);
        assert.ok(decode[sent](r.body).equals(original), `${what}: the same bytes once decoded`);
        if (sent !== 'identity') assert.ok(r.body.length < original.length * 0.95, `${what}: smaller`);
        if (f.cache === 'immutable') assert.equal(r.headers['cache-control'], 'public, max-age=31536000, immutable', what);
        else assert.equal(r.headers['cache-control'], 'no-cache', what);
      }
    });
  }

  test('a revalidated file costs a 304 while it is unchanged', async () => {
    const first = await get(server.url, '/', { 'Accept-Encoding': 'br' });
    const again = await get(server.url, '/?seed=7', { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    const otherCoding = await get(server.url, '/', { 'Accept-Encoding': 'gzip', 'If-None-Match': first.headers.etag });
    assert.equal(otherCoding.status, 200, 'the gzip copy is another file');
  });

  test('pictures are sent as they are, never a second time compressed', async () => {
    const icon = /icons\/favicon-32\.[0-9a-f]{10}\.png/.exec(readFileSync(join(siteDir, 'index.html'), 'utf8'))[0];
    const r = await get(server.url, '/' + icon, { 'Accept-Encoding': 'br, gzip' });
    assert.equal(r.status, 200);
    assert.equal(r.headers['content-type'], 'image/png');
    assert.equal(r.headers['content-encoding'], undefined);
    assert.equal(r.headers['cache-control'], 'public, max-age=31536000, immutable');
  });
});

describe('a path that leads out of the site', () => {
  // A small site of its own, beside a secret, with a link inside that points out.
  let server, root;
  before(async () => {
    root = mkdtempSync(join(tmpdir(), 'wibblo-serve-'));
    mkdirSync(join(root, 'site', 'icons'), { recursive: true });
    writeFileSync(join(root, 'site', 'index.html'), '<!doctype html><title>t</title>');
    writeFileSync(join(root, 'site', '.hidden'), 'hidden');
    writeFileSync(join(root, 'secret.txt'), 'secret');
    symlinkSync(join(root, 'secret.txt'), join(root, 'site', 'icons', 'link.txt'));
    server = await startServer(join(root, 'site'));
  });
  after(async () => {
    await server?.stop();
    rmSync(root, { recursive: true, force: true });
  });

  for (const path of ['/../secret.txt', '/icons/../../secret.txt', '/%2e%2e/secret.txt', '/icons/..%2f..%2fsecret.txt',
    '/..%5csecret.txt', '/icons/link.txt', '/.hidden', '/icons/', '/index.html%00.txt', '//etc/passwd', '/%ff']) {
    test(`${path} is not served`, async () => {
      const r = await get(server.url, path);
      assert.equal(r.status, 404);
      assert.ok(!r.body.toString().includes('secret'));
    });
  }
  test('the page itself is', async () => {
    assert.equal((await get(server.url, '/')).status, 200);
    assert.equal((await get(server.url, '/icons/../index.html')).status, 200);
  });
});

describe('a first visit on a phone', () => {
  let server, browser, page, errors;
  before(async () => {
    server = await startServer();
    browser = await launchBrowser();
    page = browser.context.pages()[0] || (await browser.context.newPage());
    errors = watchErrors(page);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test(`in English, at most ${FIRST_VISIT_BUDGET / 1e6} MB arrive before the first frame`, async () => {
    await openGame(page, server.url, '?seed=1');
    const { bytes, files } = await page.evaluate(firstVisitBytes);
    assert.ok(bytes <= FIRST_VISIT_BUDGET, `${bytes} bytes before the first frame: ${JSON.stringify(files)}`);
  });

  test('in English, the program arrives compressed and no other script\'s font is fetched', async () => {
    const { fonts, files } = await page.evaluate(firstVisitBytes);
    const program = files.find(([name]) => /^wibblo\.[0-9a-f]{10}\.wasm$/.test(name));
    assert.ok(program && program[1] < site.files['wibblo.wasm'].bytes * 0.5, `the program sent compressed: ${JSON.stringify(files)}`);
    assert.deepEqual(fonts, [], 'no other script is fetched for an English menu');
    assert.equal((await state(page)).missing_glyphs, 0);
  });

  test('the program and its data are asked for only once the loading screen has painted', async () => {
    const { paint, starts } = await page.evaluate(() => ({
      paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      starts: performance.getEntriesByType('resource')
        .filter((r) => /\/wibblo\.[0-9a-f]{10}\.(wasm|js|data)$/.test(r.name))
        .map((r) => [r.name.replace(/^.*\//, ''), r.startTime]),
    }));
    assert.ok(paint > 0, 'the loading screen painted');
    assert.equal(starts.length, 3, JSON.stringify(starts));
    for (const [name, at] of starts) assert.ok(at > paint, `${name} asked for at ${at} ms, the first paint at ${paint} ms`);
  });

  test('the language panel fetches the fonts of its scripts and draws every name', async () => {
    const hand = await finger(page);
    await tapButton(page, hand, 'LanguageButton');
    await until(page, (x) => x.buttons.French && x.buttons.French.reachable, 'the language panel');
    const s = await until(page, (x) => x.missing_glyphs === 0, 'every language name drawn', 30);
    assert.ok(Object.values(s.texts).some((t) => /[\u0e00-\u0e7f]/.test(t)), 'a Thai name is on the panel');
    assert.ok(Object.values(s.texts).some((t) => /[\u4e00-\u9fff]/.test(t)), 'a Chinese name is on the panel');
    await hand.detach();
    assert.deepEqual(errors, []);
  });

  test('installed, every script draws with the network cut', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.context().setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.wibblo.firstFrameAt > 0 && window.wibblo.state(), null, { timeout: 30000 });
      const hand = await finger(page);
      await tapButton(page, hand, 'LanguageButton');
      await until(page, (x) => x.buttons.French && x.buttons.French.reachable, 'the language panel offline');
      await until(page, (x) => x.missing_glyphs === 0, 'every language name drawn offline', 30);
      await hand.detach();
    } finally {
      await page.context().setOffline(false);
    }
    assert.deepEqual(errors.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
  });
});
