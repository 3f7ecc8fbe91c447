// Firefox for the web tests: Debian's firefox-esr driven by puppeteer-core over WebDriver BiDi,
// drawing WebGL 2 through Mesa in a virtual display (Xvfb) that the test run starts and stops
// itself, so a machine with no display runs it. Firefox gets a fresh profile that keeps it off
// the network; a proxy on the loopback address catches whatever it still sends out, for the
// tests to check.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const firefoxPath = process.env.WIBBLO_FIREFOX || '/usr/bin/firefox-esr';

// Starts Xvfb on a display number it finds free itself (-displayfd); resolves to { display, stop() }.
export function startDisplay() {
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const stopped = new Promise((r) => child.once('exit', r));
  // A test run that dies before its after() hook leaves no display behind.
  const orphan = () => child.kill('SIGTERM');
  process.once('exit', orphan);
  child.once('exit', () => process.off('exit', orphan));
  let said = '';
  child.stderr.on('data', (chunk) => { said += chunk; });
  return new Promise((resolvePromise, reject) => {
    child.once('error', (e) => reject(new Error(`Xvfb did not start (scripts/deps.sh installs xvfb): ${e.message}`)));
    const early = (code) => reject(new Error(`Xvfb ended with ${code} before its display was ready: ${said.trim()}`));
    child.once('exit', early);
    let seen = '';
    child.stdio[3].on('data', (chunk) => {
      seen += chunk;
      const m = /^(\d+)\n/.exec(seen);
      if (!m) return;
      child.off('exit', early);
      resolvePromise({
        display: `:${m[1]}`,
        stop: () => {
          if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
          return stopped;
        },
      });
    });
  });
}

// A proxy on the loopback address that lets nothing through: every connection Firefox makes to a
// host off this machine lands here (Firefox never proxies the loopback address) and is noted.
function startTrap() {
  const tried = [];
  const server = createServer((socket) => {
    socket.once('data', (chunk) => {
      const line = String(chunk).split('\r\n', 1)[0];
      const m = /^\S+ (\S+)/.exec(line);
      tried.push(m ? m[1] : line);
      socket.end('HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n');
    });
    socket.on('error', () => {});
  });
  return new Promise((resolvePromise) => {
    server.listen(0, '127.0.0.1', () => resolvePromise({
      port: server.address().port,
      tried,
      stop: () => new Promise((r) => server.close(r)),
    }));
  });
}

// Preferences beyond puppeteer's own test defaults: no updates, telemetry, studies, captive-portal
// or connectivity checks, remote settings, DNS over HTTPS or speculative connections, so that the
// tests see nothing leave the machine.
function quietPreferences(trapPort) {
  return {
    'app.update.auto': false,
    'app.update.service.enabled': false,
    'app.update.staging.enabled': false,
    'app.normandy.enabled': false,
    'app.shield.optoutstudies.enabled': false,
    'messaging-system.rsexperimentloader.enabled': false,
    'toolkit.telemetry.enabled': false,
    'toolkit.telemetry.unified': false,
    'toolkit.telemetry.archive.enabled': false,
    'toolkit.telemetry.server': '',
    'toolkit.telemetry.newProfilePing.enabled': false,
    'toolkit.telemetry.firstShutdownPing.enabled': false,
    'toolkit.telemetry.shutdownPingSender.enabled': false,
    'toolkit.telemetry.updatePing.enabled': false,
    'toolkit.telemetry.bhrPing.enabled': false,
    'datareporting.usage.uploadEnabled': false,
    'browser.ping-centre.telemetry': false,
    'browser.newtabpage.activity-stream.telemetry': false,
    'browser.newtabpage.activity-stream.feeds.telemetry': false,
    'browser.tabs.crashReporting.sendReport': false,
    'breakpad.reportURL': '',
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'network.trr.mode': 5,
    'network.dns.disablePrefetch': true,
    'network.prefetch-next': false,
    'network.predictor.enabled': false,
    'browser.urlbar.speculativeConnect.enabled': false,
    'browser.places.speculativeConnect.enabled': false,
    'browser.safebrowsing.provider.mozilla.updateURL': '',
    'browser.safebrowsing.provider.google4.updateURL': '',
    'browser.region.update.enabled': false,
    'browser.region.network.url': '',
    'browser.topsites.contile.enabled': false,
    'browser.newtabpage.activity-stream.feeds.topsites': false,
    'extensions.blocklist.enabled': false,
    'extensions.systemAddon.update.enabled': false,
    'media.gmp-gmpopenh264.enabled': false,
    'media.gmp-widevinecdm.enabled': false,
    'geo.enabled': false,
    'geo.provider.network.url': '',
    'identity.fxaccounts.enabled': false,
    'security.remote_settings.crlite_filters.enabled': false,
    'security.remote_settings.intermediates.enabled': false,
    // Read only with MOZ_REMOTE_SETTINGS_DEVTOOLS=1 in Firefox's environment: a release build
    // otherwise polls its own server whatever the profile says.
    'services.settings.server': 'data:,#remote-settings-dummy/v1',
    // Everything else that would leave the machine goes to the trap.
    'network.proxy.type': 1,
    'network.proxy.http': '127.0.0.1',
    'network.proxy.http_port': trapPort,
    'network.proxy.ssl': '127.0.0.1',
    'network.proxy.ssl_port': trapPort,
    'network.proxy.share_proxy_settings': true,
    'network.proxy.allow_hijacking_localhost': false,
  };
}

// What a phone's browser does that desktop Firefox does not by default: touch events on the
// page, and sound without a tap first.
const phonePreferences = {
  'dom.w3c_touch_events.enabled': 1,
  'dom.w3c_touch_events.legacy_apis.enabled': true,
  'media.autoplay.default': 0,
  'media.autoplay.blocking_policy': 0,
};

// Firefox draws in our display even on a desktop that has a Wayland session of its own.
function firefoxEnvironment(display) {
  const env = { ...process.env, DISPLAY: display, MOZ_CRASHREPORTER_DISABLE: '1', MOZ_REMOTE_SETTINGS_DEVTOOLS: '1' };
  delete env.WAYLAND_DISPLAY;
  return env;
}

// Firefox on `display`, with a fresh profile and one page showing `screen` (CSS pixels and device
// pixels each). Resolves to { browser, page, leaks, close() }: `leaks` lists the addresses off this
// machine that Firefox tried to reach so far.
export async function launchFirefox(display, { screen, locale = 'en-US' }) {
  if (!existsSync(firefoxPath)) throw new Error(`no Firefox at ${firefoxPath} (scripts/deps.sh installs firefox-esr)`);
  const trap = await startTrap();
  const profile = mkdtempSync(join(tmpdir(), 'wibblo-firefox-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: firefoxPath,
      headless: false, // drawn in the virtual display, through Mesa
      userDataDir: profile,
      env: firefoxEnvironment(display),
      extraPrefsFirefox: {
        ...quietPreferences(trap.port),
        ...phonePreferences,
        'intl.accept_languages': locale,
      },
    });
    const page = (await browser.pages())[0] || (await browser.newPage());
    await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.deviceScaleFactor });
    return {
      browser,
      page,
      leaks: trap.tried,
      close: async () => {
        await browser.close();
        await trap.stop();
        rmSync(profile, { recursive: true, force: true });
      },
    };
  } catch (e) {
    await browser?.close().catch(() => {});
    await trap.stop();
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }
}

// A finger on the page: WebDriver's touch actions, which Firefox turns into touch events (and
// their pointer events) as a phone's screen would. CSS pixels of the page.
export function touch(page) {
  let finger = null;
  return {
    down: async (x, y) => { finger = await page.touchscreen.touchStart(x, y); },
    move: (x, y) => finger.move(x, y),
    up: async () => {
      await finger?.end();
      finger = null;
    },
    tap: (x, y) => page.touchscreen.tap(x, y),
  };
}

// Opens the site (with a query string such as '?seed=7') and waits for the game's first frame.
export async function openGame(page, url, query = '', timeout = 60000) {
  await page.goto(url + query);
  await page.waitForFunction(() => window.wibblo && window.wibblo.firstFrameAt > 0, { timeout, polling: 100 });
}
