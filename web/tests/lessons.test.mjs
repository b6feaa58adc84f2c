// Lessons in the browser: ?lesson=NAME starts one that comes with the
// program, #script= one written in the address, and the page's link
// control makes such an address from the input given so far, which opens
// the same picture in another browser.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { address, countColour, launch, openProgram, serve, shows } from './support.mjs';

const GREEN = '00ff00';
const BLACK = '000000';
const WHITE = 'ffffff';
// A cube placed with a click at (203, 340) and mapped by the identity.
const MAPPED = [
  [218, 340, GREEN],
  [518, 340, GREEN],
  [503, 325, GREEN],
  [469, 385, WHITE],
];
const SOURCE_AREA = [23, 194, 292, 382];
const IMAGE_AREA = [323, 194, 292, 382];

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

const base64url = (text) => Buffer.from(text, 'utf8').toString('base64url');

// The whole canvas, its bytes carried as base64: a plain array is slow to
// come across.
async function canvasPixels(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  });
  return { width, height, rgba: Buffer.from(base64, 'base64') };
}

test('?lesson=NAME sets up the scene of a shipped lesson: its figures mapped in the image', async () => {
  for (const name of ['kierto', 'siirto-3d']) {
    const { page, context, problems } = await openProgram(browser, server, { query: `?lesson=${name}` });
    await page.waitForTimeout(200);
    const source = await countColour(page, SOURCE_AREA, GREEN);
    const image = await countColour(page, IMAGE_AREA, GREEN);
    assert.ok(source > 50, `${name}: figures in the source picture (${source} green pixels)`);
    assert.ok(image > 50, `${name}: their images (${image} green pixels)`);
    assert.deepEqual(problems, [], name);
    await context.close();
  }
});

test('#script= starts a script from the address, base64url or percent-encoded alike', async () => {
  const script = '# a cube, mapped\nclick 203 340\nkey K\n';
  for (const hash of [base64url(script), encodeURIComponent(script)]) {
    const { page, context, problems } = await openProgram(browser, server, { query: `#script=${hash}` });
    const expected = MAPPED.map(([, , c]) => c);
    assert.deepEqual(await shows(page, MAPPED), expected, `the mapped cube from #script=${hash.slice(0, 12)}…`);
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test('a script in the address that would end the program or write a picture does not run', async () => {
  for (const [script, line] of [
    ['click 203 340\nquit\n', 2],
    ['shot x.png\n', 1],
  ]) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 800 } });
    const page = await context.newPage();
    await page.goto(`${address(server)}#script=${base64url(script)}`);
    // The program stops before its first picture: the page says why.
    await page.waitForFunction(
      (line) => document.getElementById('status').textContent.includes(`line ${line}: a lesson cannot hold`),
      line,
      { timeout: 10000 },
    );
    assert.equal(await page.evaluate(() => Boolean(Module.vektraFirstFrame)), false, 'nothing was shown');
    await context.close();
  }
});

test('the link control makes an address that opens the same picture, pixel for pixel', async () => {
  const teacher = await openProgram(browser, server);
  const { page } = teacher;
  await page.mouse.move(180, 300);
  await page.mouse.click(203, 340);
  await page.keyboard.press('k');
  await page.mouse.click(657, 71);
  await page.keyboard.press('Home');
  await page.keyboard.press('Shift+End');
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  await shows(page, [[567, 340, GREEN]]);
  // A half-done placement: its preview is part of the picture.
  await page.mouse.click(356, 110);
  await page.mouse.click(139, 445);
  await page.mouse.move(199, 500);
  await page.waitForTimeout(200);
  await page.click('#share');
  const link = await page.inputValue('#link');
  assert.match(link, /#script=[A-Za-z0-9_-]+$/);
  const script = Buffer.from(link.split('#script=')[1], 'base64url').toString('utf8');
  assert.match(script, /^# vektra [0-9.]+: screen \d+x\d+, zoom 1\n/);
  assert.doesNotMatch(script, /^(quit|shot)/m);

  const pupilContext = await browser.newContext({ viewport: { width: 1024, height: 800 } });
  const pupil = await pupilContext.newPage();
  await pupil.goto(link);
  await pupil.waitForFunction(() => window.Module && Module.vektraFirstFrame, null, { timeout: 30000 });
  await pupil.waitForTimeout(300);
  const want = await canvasPixels(page);
  const got = await canvasPixels(pupil);
  assert.equal(`${got.width}x${got.height}`, `${want.width}x${want.height}`, 'the same screen');
  let differ = 0;
  for (let i = 0; i < want.rgba.length; ++i) if (want.rgba[i] !== got.rgba[i]) ++differ;
  assert.equal(differ, 0, `${differ} bytes of the pupil's picture differ from the teacher's`);
  assert.ok((await countColour(pupil, [500, 300, 120, 60], GREEN)) > 20, 'the doubled image is there');
  assert.equal((await countColour(pupil, IMAGE_AREA, BLACK)) > 0, true);
  await pupilContext.close();
  await teacher.context.close();
});
