// What a phone player reads and touches, in CSS pixels at 3x and at 2x: every button and row a
// tap reaches at least 44 x 44, every text drawn at least 12 high, the toasts included, nothing
// off the screen, and a toast clear of the bottom bar. Read from the game's state, whose boxes are
// in the canvas's pixels.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  checkout, finger, launchBrowser, openGame, screenshot, startServer, state, watchErrors,
} from './browser.mjs';
import { tapButton, until } from './play.mjs';

const shots = join(checkout, 'build-web', 'screenshots');
mkdirSync(shots, { recursive: true });

// What is too small or off the screen, in CSS pixels (the state's pixels over its pixel_ratio).
function faults(s) {
  const ratio = s.pixel_ratio;
  const css = (b) => ({ x: b.x / ratio, y: b.y / ratio, w: b.w / ratio, h: b.h / ratio });
  const screen = { w: s.screen.w / ratio, h: s.screen.h / ratio };
  const found = [];
  const onScreen = (what, b) => {
    if (b.x < -0.5 || b.y < -0.5 || b.x + b.w > screen.w + 0.5 || b.y + b.h > screen.h + 0.5)
      found.push(`${what} [${b.x}, ${b.y}, ${b.w} x ${b.h}] is off the screen`);
  };
  const buttons = [];
  for (const [name, b] of Object.entries(s.buttons)) {
    if (!b.reachable) continue;
    const c = css(b);
    if (c.w < 44 || c.h < 44) found.push(`button ${name} is ${c.w.toFixed(1)} x ${c.h.toFixed(1)}`);
    onScreen(`button ${name}`, c);
    buttons.push(c);
  }
  for (const [name, t] of Object.entries(s.text_boxes)) {
    if (!t.font) continue; // not drawn
    const c = css(t);
    if (t.font / ratio < 12) found.push(`text ${name} is drawn at ${(t.font / ratio).toFixed(1)}`);
    if (c.h < 12) found.push(`text ${name}'s box is ${c.h.toFixed(1)} high`);
    onScreen(`text ${name}`, c);
  }
  for (const g of s.gui_boxes) {
    const c = css(g);
    if (c.h < 12) found.push(`"${g.text}" is ${c.h.toFixed(1)} high`);
    if (g.tap && (c.w < 44 || c.h < 44)) found.push(`"${g.text}" is ${c.w.toFixed(1)} x ${c.h.toFixed(1)}`);
    onScreen(`"${g.text}"`, c);
    for (const b of buttons)
      if (b.h < screen.h / 2 && c.x < b.x + b.w && b.x < c.x + c.w && c.y < b.y + b.h && b.y < c.y + c.h)
        found.push(`"${g.text}" covers a button at [${b.x}, ${b.y}]`);
  }
  return found;
}

const phones = [
  { name: '390x844@3', screen: { width: 390, height: 844, deviceScaleFactor: 3 } },
  { name: '360x740@2', screen: { width: 360, height: 740, deviceScaleFactor: 2 } },
];

describe('sizes a finger and an eye can use', () => {
  for (const { name, screen } of phones) {
    test(`${name}: the menu, the panels and a toast`, async () => {
      const server = await startServer();
      const browser = await launchBrowser({ screen, serviceWorkers: 'block' });
      try {
        const page = browser.context.pages()[0] || (await browser.context.newPage());
        const errors = watchErrors(page);
        const hand = await finger(page);
        await openGame(page, server.url, '?seed=1');
        await page.waitForSelector('#loading', { state: 'hidden' });
        let s = await state(page);
        assert.equal(s.pixel_ratio, screen.deviceScaleFactor, "the game knows the page's density");
        assert.deepEqual(faults(s), [], 'menu');

        await tapButton(page, hand, 'LanguageButton');
        s = await until(page, (x) => x.buttons.Thai && x.buttons.Thai.reachable, 'the language panel');
        assert.deepEqual(faults(s), [], 'language panel');
        await screenshot(page, join(shots, `sizes-${name}-languages.png`));
        await tapButton(page, hand, 'LanguageCloseButton');
        await until(page, (x) => !x.buttons.Thai, 'the language panel to close');

        await tapButton(page, hand, 'PlusButton');
        s = await until(page, (x) => x.buttons.CloseButton && x.buttons.CloseButton.reachable, 'the more-games panel');
        assert.deepEqual(faults(s), [], 'more-games panel');
        await tapButton(page, hand, 'CloseButton');
        await until(page, (x) => x.buttons.ShareButton && x.buttons.ShareButton.reachable, 'the menu again');

        // Sharing in a page with no share sheet copies the text and says so in a toast.
        await tapButton(page, hand, 'ShareButton');
        s = await until(page, (x) => x.gui_boxes.length > 0, 'the toast');
        assert.deepEqual(faults(s), [], 'toast');
        const toast = s.gui_boxes[0], bar = s.buttons.ShareButton;
        assert.ok(toast.y + toast.h <= bar.y, `the toast ${JSON.stringify(toast)} sits above the bar ${JSON.stringify(bar)}`);
        assert.ok(toast.h / s.pixel_ratio >= 18, `"${toast.text}" is ${toast.h / s.pixel_ratio} CSS px high`);
        await screenshot(page, join(shots, `sizes-${name}-toast.png`));
        assert.deepEqual(errors, []);
      } finally {
        await browser.close();
        await server.stop();
      }
    });
  }
});
