// What the browser tests share: a static server for the built page, the
// Chromium on PATH driven by playwright-core, and reading the canvas.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = fileURLToPath(new URL('.', import.meta.url));
export const pageDir = process.env.VEKTRA_WEB_DIR || join(here, '..', '..', 'build', 'web', 'web');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.hlp': 'text/plain; charset=utf-8',
};

// Serves pageDir on 127.0.0.1 at a free port; resolves to the server.
export function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(pageDir, path === '/' ? 'index.html' : path);
    if (!file.startsWith(pageDir) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function address(server) {
  return `http://127.0.0.1:${server.address().port}/`;
}

function chromiumOnPath() {
  if (process.env.VEKTRA_CHROMIUM) return process.env.VEKTRA_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// Flags that keep Chromium off the network, which the tests never need.
export function launch() {
  return chromium.launch({
    executablePath: chromiumOnPath(),
    args: [
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
      '--disable-sync',
      '--disable-quic',
    ],
  });
}

// A new page with the program on it, once its first screen is painted.
// Resolves to the page and the milliseconds from navigation to that paint.
export async function openProgram(browser, server, { width = 1024, height = 800, query = '' } = {}) {
  const context = await browser.newContext({ viewport: { width, height } });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(m.text());
  });
  await page.goto(address(server) + query);
  await page.waitForFunction(() => window.Module && Module.vektraFirstFrame, null, { timeout: 30000 });
  const loadMs = await page.evaluate(() => Module.vektraFirstFrame);
  return { page, context, loadMs, problems };
}

// The canvas's colours at screen pixels, as 'rrggbb'.
export function colours(page, points) {
  return page.evaluate((points) => {
    const canvas = document.getElementById('screen');
    const c = canvas.getContext('2d');
    return points.map(([x, y]) => {
      const [r, g, b] = c.getImageData(x, y, 1, 1).data;
      return [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
    });
  }, points);
}

// How many pixels of a screen rectangle have the colour 'rrggbb'.
export function countColour(page, [x, y, w, h], colour) {
  return page.evaluate(
    ({ x, y, w, h, colour }) => {
      const c = document.getElementById('screen').getContext('2d');
      const data = c.getImageData(x, y, w, h).data;
      const want = parseInt(colour, 16);
      let n = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) === want) ++n;
      }
      return n;
    },
    { x, y, w, h, colour },
  );
}

// Waits until the canvas shows each [x, y, colour]; the last reading
// otherwise, for the failure to show.
export async function shows(page, expected, timeoutMs = 3000) {
  const points = expected.map(([x, y]) => [x, y]);
  const wanted = expected.map(([, , colour]) => colour);
  const until = Date.now() + timeoutMs;
  for (;;) {
    const seen = await colours(page, points);
    if (seen.every((c, i) => c === wanted[i]) || Date.now() > until) return seen;
    await page.waitForTimeout(50);
  }
}

// Types a letter through a CDP session on the page as the key of a Finnish
// keyboard reaches the browser: Playwright's keyboard has no key for it.
const finnishKeys = {
  ö: { code: 'Semicolon', windowsVirtualKeyCode: 192 },
  ä: { code: 'Quote', windowsVirtualKeyCode: 222 },
};

// The left Alt held around such a letter: it types nothing, as Alt+letter
// on the desktop does.
export async function pressWithAlt(input, letter) {
  const alt = { key: 'Alt', code: 'AltLeft', windowsVirtualKeyCode: 18 };
  const key = { key: letter, ...finnishKeys[letter], modifiers: 1 };
  await input.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...alt, modifiers: 1 });
  await input.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
  await input.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await input.send('Input.dispatchKeyEvent', { type: 'keyUp', ...alt });
}

export async function typeLetter(input, letter) {
  const key = { key: letter, ...finnishKeys[letter] };
  await input.send('Input.dispatchKeyEvent', { type: 'keyDown', text: letter, ...key });
  await input.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
}
