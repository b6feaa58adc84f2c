// The browser build in Chromium, driven by real mouse and keyboard input
// the way a user drives it, read back from the canvas's pixels.
//
// The screen's layout is the desktop's (see tests/app/roads.replay): the
// source picture's origin is at (169, 385), the image's at (469, 385), 30
// pixels a unit; a cube placed with a click at (203, 340) has its bottom
// edge from (203, 340) to (233, 340). The first mapping cell is at (657, 71).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { address, countColour, launch, openProgram, serve, shows } from './support.mjs';

const GREEN = '00ff00';
const BLACK = '000000';
const WHITE = 'ffffff';
const LINK = '0000c0';
const NAVY = '000080';
const GREY = 'c0c0c0';

const MAPPED = [
  [218, 340, GREEN],
  [518, 340, GREEN],
  [503, 325, GREEN],
  [469, 385, WHITE],
];
const DOUBLED = [
  [567, 340, GREEN],
  [537, 325, GREEN],
  [597, 325, GREEN],
  [518, 340, BLACK],
  [218, 340, GREEN],
];
const expected = (points) => points.map(([, , colour]) => colour);

let server;
let browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function placeAndMapCube(page, zoom = 1) {
  await page.mouse.click(203 * zoom, 340 * zoom);
  await page.keyboard.press('k');
}

async function selectFirstCell(page) {
  await page.mouse.click(657, 71);
  await page.keyboard.press('Home');
  await page.keyboard.press('Shift+End');
}

test('a click places a cube, "k" maps it, and a number typed into a cell changes its image', async () => {
  const { page, context, problems } = await openProgram(browser, server);
  await placeAndMapCube(page);
  assert.deepEqual(await shows(page, MAPPED), expected(MAPPED), 'the cube in both pictures');
  await selectFirstCell(page);
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  assert.deepEqual(await shows(page, DOUBLED), expected(DOUBLED), 'the image twice as wide');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a message box waits for its answer in a loop of its own; the program goes on after it and ends with "Lopeta"', async () => {
  const { page, context } = await openProgram(browser, server);
  const box = [
    [410, 341, NAVY],
    [600, 341, NAVY],
    [450, 400, GREY],
  ];
  // Turning about x in two dimensions is refused in a message box over the image.
  await page.keyboard.press('x');
  assert.deepEqual(await shows(page, box), expected(box), 'the message box shown');
  await page.keyboard.press('Enter');
  assert.deepEqual(await shows(page, [[410, 341, BLACK]]), [BLACK], 'the message box gone');
  await placeAndMapCube(page);
  assert.deepEqual(await shows(page, MAPPED), expected(MAPPED), 'the program answering again');
  await page.mouse.click(538, 110);
  await page.waitForFunction(() => /päättynyt/.test(document.getElementById('status').textContent), null, {
    timeout: 3000,
  });
  await context.close();
});

test('"ö", a key with no virtual key, types its letter as on the desktop: the cottage tool', async () => {
  const { page, context } = await openProgram(browser, server);
  // The key of a Finnish keyboard, as the browser's input gets it.
  const input = await context.newCDPSession(page);
  const key = { key: 'ö', code: 'Semicolon', windowsVirtualKeyCode: 192 };
  await input.send('Input.dispatchKeyEvent', { type: 'keyDown', text: 'ö', ...key });
  await input.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await page.mouse.click(203, 340);
  // A cube placed there has nothing above its top edge; a cottage has its roof.
  await shows(page, [[203, 340, GREEN]]);
  const roof = await countColour(page, [193, 270, 52, 36], GREEN);
  assert.ok(roof > 20, `a roof over the figure (${roof} green pixels)`);
  await context.close();
});

test('the screen follows the page: zoomed pixels take the mouse and the pointer at their size, and a resize resizes the screen', async () => {
  const { page, context } = await openProgram(browser, server, { width: 1300, height: 1300, query: '?zoom=2' });
  const size = () => page.evaluate(() => [Module.canvas.width, Module.canvas.height, Module.canvas.style.width]);
  const [width, height, shownWidth] = await size();
  assert.equal(width, 650);
  assert.ok(height >= 600 && height < 650, `a screen of ${height} rows under a status line`);
  assert.equal(shownWidth, '1300px');
  await placeAndMapCube(page, 2);
  assert.deepEqual(await shows(page, MAPPED), expected(MAPPED), 'the cube where the zoomed click was');

  // The pointer takes the program's shapes, drawn at the zoom with their
  // hot spots: the picture's cross points at its middle, the arrow at its tip.
  const cursorAt = async (x, y) => {
    await page.mouse.move(x * 2, y * 2);
    const css = await page.evaluate(() => Module.canvas.style.cursor);
    const found = /^url\("data:image\/png;base64,[^"]+"\) (\d+) (\d+), default$/.exec(css);
    assert.ok(found, `a cursor made from the program's picture, not ${css.slice(0, 60)}`);
    return [Number(found[1]), Number(found[2])];
  };
  const [crossX, crossY] = await cursorAt(100, 300);
  assert.ok(crossX > 0 && crossY > 0 && crossX % 2 === 0 && crossY % 2 === 0, `hot spot ${crossX} ${crossY}`);
  assert.deepEqual(await cursorAt(40, 110), [0, 0]);
  const icon = await page.evaluate(() => document.querySelector('link[rel~="icon"]').href);
  assert.match(icon, /^data:image\/png;base64,/, "the program's icon as the page's");

  await page.setViewportSize({ width: 900, height: 1300 });
  await page.waitForFunction(() => Module.canvas.width === 450, null, { timeout: 5000 });
  assert.deepEqual(await shows(page, [[218, 340, GREEN]]), [GREEN], 'the screen painted again at its new size');
  await context.close();
});

test('"Laskin" says in the status line that there is no calculator, and "Avustus" opens the help file', async () => {
  const { page, context } = await openProgram(browser, server);
  const status = page.locator('#status');
  assert.equal(await status.textContent(), '');
  await page.mouse.click(356, 150);
  await page.waitForFunction(() => document.getElementById('status').textContent !== '', null, { timeout: 3000 });
  assert.equal(await status.textContent(), 'Laskinta ei ole selaimessa.');

  await page.keyboard.press('Alt+a');
  await page.keyboard.press('Enter');
  // The help window over the screen's right half, with the contents' list
  // of topics in blue links: a help viewer without its file says so in a
  // heading and a line of black text.
  assert.deepEqual(await shows(page, [[700, 300, WHITE]]), [WHITE], 'the help window open');
  const links = await countColour(page, [488, 158, 200, 180], LINK);
  assert.ok(links > 200, `the help file's topics shown (${links} link pixels)`);
  await context.close();
});

test('text copied from a cell goes to the clipboard, and text pasted into a cell comes from it', async () => {
  const { page, context } = await openProgram(browser, server);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: address(server) });
  await placeAndMapCube(page);
  await selectFirstCell(page);
  await page.keyboard.press('Control+c');
  await page.waitForFunction(async () => (await navigator.clipboard.readText()) === '1', null, { timeout: 3000 });

  await page.evaluate(() => navigator.clipboard.writeText('2'));
  await selectFirstCell(page);
  await page.keyboard.press('Control+v');
  await page.keyboard.press('Enter');
  assert.deepEqual(await shows(page, DOUBLED), expected(DOUBLED), 'the pasted 2 in the first cell');
  await context.close();
});

// Not a pass or fail: the figures the README gives for the browser build.
test('load and repaint times', async () => {
  const loads = [];
  let page;
  let context;
  for (let i = 0; i < 3; ++i) {
    if (context) await context.close();
    ({ page, context } = await openProgram(browser, server));
    loads.push(await page.evaluate(() => Module.vektraFirstFrame));
  }
  await placeAndMapCube(page);
  await shows(page, MAPPED);
  // The program answers a key inside the key's own event handler, so the
  // time from the key's arrival to the last frame it paints is its repaint.
  await page.evaluate(() => {
    window.addEventListener('keydown', (e) => e.key === 'Enter' && (window.keyAt = performance.now()), true);
  });
  const repaints = [];
  for (let i = 0; i < 9; ++i) {
    // "Verkko" → "Näkyy": the grid on or off in both pictures.
    await page.keyboard.press('Alt+e');
    const before = await page.evaluate(() => Module.vektraFrames);
    await page.keyboard.press('Enter');
    await page.waitForFunction((n) => Module.vektraFrames > n, before);
    repaints.push(await page.evaluate(() => Module.vektraLastFrame - window.keyAt));
  }
  await context.close();
  const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
  console.log(`load to first screen: ${median(loads).toFixed(0)} ms (median of ${loads.length})`);
  console.log(`grid toggled, both pictures repainted: ${median(repaints).toFixed(1)} ms (median of ${repaints.length})`);
});
