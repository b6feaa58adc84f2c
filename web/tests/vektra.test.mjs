// The browser build in Chromium, driven by real mouse and keyboard input
// the way a user drives it, read back from the canvas's pixels.
//
// The screen's layout is the desktop's (see tests/app/roads.replay): the
// source picture's origin is at (169, 385), the image's at (469, 385), 30
// pixels a unit; a cube placed with a click at (203, 340) has its bottom
// edge from (203, 340) to (233, 340). The first mapping cell is at (657, 71).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { address, countColour, launch, openProgram, serve, pressWithAlt, shows, typeLetter } from './support.mjs';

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
    [430, 341, NAVY],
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
  await typeLetter(await context.newCDPSession(page), 'ö');
  await page.mouse.click(203, 340);
  // A cube placed there has nothing above its top edge; a cottage has its roof.
  await shows(page, [[203, 340, GREEN]]);
  const roof = await countColour(page, [193, 270, 52, 36], GREEN);
  assert.ok(roof > 20, `a roof over the figure (${roof} green pixels)`);
  await context.close();
});

test('Alt+ä opens "Värit", whose P chooses red for the colour button', async () => {
  const { page, context } = await openProgram(browser, server);
  await pressWithAlt(await context.newCDPSession(page), 'ä');
  await page.keyboard.press('p');
  assert.deepEqual(await shows(page, [[444, 150, 'ff0000']]), ['ff0000'], 'the colour button shows red');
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

// "Verkko" → "Näkyy" turns the grid on or off in both pictures. The program
// answers a key inside the key's own event handler, so the time from the
// key's arrival to the last frame it paints is the repaint. Milliseconds,
// one reading a toggle.
async function gridRepaints(page, times) {
  await page.evaluate(() => {
    window.addEventListener('keydown', (e) => e.key === 'Enter' && (window.keyAt = performance.now()), true);
  });
  const repaints = [];
  for (let i = 0; i < times; ++i) {
    await page.keyboard.press('Alt+e');
    const before = await page.evaluate(() => Module.vektraFrames);
    await page.keyboard.press('Enter');
    await page.waitForFunction((n) => Module.vektraFrames > n, before);
    repaints.push(await page.evaluate(() => Module.vektraLastFrame - window.keyAt));
  }
  return repaints;
}

// The scene of the desktop benchmark's repaint, built with the user's
// input: the program filling a 1920 x 1080 screen in 4x4, a mapping that
// turns, stretches and shears typed into the cells, 99 figures (ellipses,
// spirals and cottages most) clicked on a grid over the source picture in
// turn in every colour, mapped with "k", and both views turned.
const SCENE_CELLS = [
  [0, 0, '0.8'],
  [0, 1, '-0.5'],
  [0, 2, '0.2'],
  [1, 0, '0.5'],
  [1, 1, '0.9'],
  [2, 0, '0.1'],
  [2, 1, '0.3'],
];
const SCENE_TOOLS = ['e', 'r', 'ö', 'e', 's', 'ö', 'u', 'm', 'b'];
// The mnemonics of "Värit", in menu order.
const SCENE_COLOURS = ['v', 'p', 'i', 'k', 's', 't', 'a', 'u'];
// The source picture's client area once the main window fills the screen.
const SOURCE = { left: 8, top: 145, width: 948, height: 927 };

async function buildScene(page, input) {
  await page.keyboard.press('Alt+d');
  await page.keyboard.press('4');
  for (const [row, column, text] of SCENE_CELLS) {
    await page.mouse.click(657 + 33 * column, [71, 91, 110, 130][row]);
    await page.keyboard.press('Home');
    await page.keyboard.press('Shift+End');
    await page.keyboard.type(text);
  }
  // The main window's corners dragged to the screen's.
  const drag = async ([x0, y0], [x1, y1]) => {
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    await page.mouse.move(x1, y1, { steps: 4 });
    await page.mouse.up();
  };
  await drag([15, 49], [0, 0]);
  await drag([622, 583], [1919, 1079]);
  // Figure i in colour i % 8 with tool i % 9 at place i, one colour at a time.
  for (const [colour, mnemonic] of SCENE_COLOURS.entries()) {
    // "Värit" is the menu to the right of "Dimensio".
    await page.keyboard.press('Alt+d');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press(mnemonic);
    for (let i = colour; i < 99; i += SCENE_COLOURS.length) {
      const tool = SCENE_TOOLS[i % SCENE_TOOLS.length];
      if (tool === 'ö') await typeLetter(input, tool);
      else await page.keyboard.press(tool);
      const x = SOURCE.left + Math.floor((SOURCE.width * (2 * (i % 11) + 1)) / 22);
      const y = SOURCE.top + Math.floor((SOURCE.height * (2 * Math.floor(i / 11) + 1)) / 18);
      await page.mouse.click(x, y);
    }
  }
  await page.keyboard.press('k');
  // The image's view is the active one at first; a press on the source
  // picture's caption makes that one active.
  const turn = async () => {
    for (const key of ['x', 'x', 'x', 'x', 'y', 'y', 'y']) await page.keyboard.press(key);
  };
  await turn();
  await page.mouse.click(300, 133);
  await turn();
}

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
  const few = await gridRepaints(page, 9);
  await context.close();

  // A viewport as much taller than 1080 as the status line under the screen.
  ({ page, context } = await openProgram(browser, server, { width: 1920, height: 1080 }));
  const rows = await page.evaluate(() => Module.canvas.height);
  await page.setViewportSize({ width: 1920, height: 1080 + (1080 - rows) });
  await page.waitForFunction(() => Module.canvas.height === 1080, null, { timeout: 5000 });
  await buildScene(page, await context.newCDPSession(page));
  // Red is no colour of the axes: the figures are there, mapped, in colours.
  const red = await countColour(page, [964, 145, 948, 927], 'ff0000');
  assert.ok(red > 1000, `the figures mapped into the image (${red} red pixels)`);
  const full = await gridRepaints(page, 9);
  await context.close();

  const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
  console.log(`load to first screen: ${median(loads).toFixed(0)} ms (median of ${loads.length})`);
  console.log(`grid toggled, both pictures repainted: ${median(few).toFixed(1)} ms (median of ${few.length})`);
  console.log(
    `the same, 99 figures on a 1920 x 1080 screen: ${median(full).toFixed(1)} ms (median of ${full.length})`,
  );
});
