#!/usr/bin/env node
// The web audit tool's mobile preset (slow 4G, a slow phone's processor) on a first visit, run
// with Debian's chromium against the site as `./run --web` serves it (the Brotli and gzip copies,
// cache headers) and as a plain static host configured as README says sends it
// (bench/web/static-host.mjs: the copies by Accept-Encoding, the types, the cache rules). Reports the performance, accessibility and best-practices scores, Time to Interactive,
// and the bytes of the visit; medians of several runs. The scores vary with the machine's load:
// compare figures of one run side by side. Goals: performance >= 95 with TTI <= 8 s,
// accessibility 100, best practices 100.
// Usage: tests/web/install.sh bench/web && node bench/web/audit.mjs [--runs N] [--json FILE]
//        [--keep DIR: the audit tool's own reports, for the details of a failed item]
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { findChromium, siteDir, startServer } from '../../tests/web/browser.mjs';
import { startStaticHost } from './static-host.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', 3));
const jsonOut = option('--json', '');
const keep = option('--keep', '');
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const chrome = findChromium();
const chromeFlags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox'];
if (process.getuid && process.getuid() === 0) chromeFlags.push('--no-sandbox'); // root has no sandbox to give

// Asynchronous: the static host answers from this process while the audit runs.
async function audit(url, keptAs) {
  const dir = mkdtempSync(join(tmpdir(), 'wibblo-audit-'));
  try {
    const out = join(dir, 'report.json');
    await promisify(execFile)(join(here, 'node_modules', '.bin', 'lighthouse'), [url, '--quiet', '--output=json', `--output-path=${out}`,
      '--only-categories=performance,accessibility,best-practices', `--chrome-flags=${chromeFlags.join(' ')}`],
    { env: { ...process.env, CHROME_PATH: chrome }, timeout: 240000, maxBuffer: 64 << 20 });
    if (keep) {
      mkdirSync(keep, { recursive: true });
      copyFileSync(out, join(keep, keptAs));
    }
    const r = JSON.parse(readFileSync(out, 'utf8'));
    const failed = Object.entries(r.audits)
      .filter(([, a]) => a.score !== null && a.score < 1 && ['binary', 'numeric', 'metricSavings'].includes(a.scoreDisplayMode))
      .map(([k]) => k);
    return {
      performance: Math.round(r.categories.performance.score * 100),
      accessibility: Math.round(r.categories.accessibility.score * 100),
      bestPractices: Math.round(r.categories['best-practices'].score * 100),
      tti: r.audits.interactive.numericValue,
      fcp: r.audits['first-contentful-paint'].numericValue,
      lcp: r.audits['largest-contentful-paint'].numericValue,
      tbt: r.audits['total-blocking-time'].numericValue,
      bytes: r.audits['total-byte-weight'].numericValue,
      failed,
    };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const report = {};
const servers = [
  ['./run --web (serve.py)', 'serve', () => startServer()],
  ['a static host (static-host.mjs)', 'static', () => startStaticHost(siteDir)],
];
for (const [name, short, start] of servers) {
  const server = await start();
  try {
    const results = [];
    for (let i = 0; i < runs; i++) results.push(await audit(server.url, `${short}-${i + 1}.json`));
    const m = (k) => median(results.map((r) => r[k]));
    report[name] = results;
    console.log(`${name}, median of ${runs}`);
    console.log(`  performance ${m('performance')}   accessibility ${m('accessibility')}   best practices ${m('bestPractices')}`);
    console.log(`  Time to Interactive ${(m('tti') / 1000).toFixed(1)} s (goal 8 s: ${m('tti') <= 8000 ? 'met' : 'MISSED'}),` +
      ` first contentful paint ${(m('fcp') / 1000).toFixed(1)} s, largest ${(m('lcp') / 1000).toFixed(1)} s,` +
      ` total blocking time ${m('tbt').toFixed(0)} ms, ${(m('bytes') / 1e6).toFixed(2)} MB transferred`);
    const failed = [...new Set(results.flatMap((r) => r.failed))];
    if (failed.length) console.log(`  audits not passed: ${failed.join(', ')}`);
  } finally {
    await server.stop();
  }
}
if (jsonOut) writeFileSync(jsonOut, JSON.stringify(report, null, 1));
