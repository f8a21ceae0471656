// Opens a page in Debian's Chromium, headless (tools/web/devtools.mjs), prints the page's console,
// waits, and saves a screenshot:
//   node --experimental-websocket tools/web/page_shot.mjs URL SHOT.png [SECONDS] [WIDTHxHEIGHT]
// With ZARVOK_PAGE_EVAL set, that expression's value in the page is printed before the shot.
// With ZARVOK_PAGE_TAPS="x,y;x,y…" those points are tapped (mouse down and up), a second apart,
// after the wait; with ZARVOK_PAGE_RELOAD=1 the page is then reloaded and shot again after the
// same wait, as SHOT with "-reloaded" before its extension (the save must have come back).
// Console lines carry the seconds since the page started loading.
// ZARVOK_PAGE_LANG=ar (ja, th, de…) starts the browser in that language, the game's first one.
import { writeFileSync } from 'node:fs';
import { openChromium, pause } from './devtools.mjs';

const [url, shot, seconds = '8', size = '540x960'] = process.argv.slice(2);
if (!url || !shot) {
  console.error('usage: page_shot.mjs URL SHOT.png [SECONDS] [WIDTHxHEIGHT]');
  process.exit(2);
}
const [width, height] = size.split('x').map(Number);
const page = await openChromium({ width, height, lang: process.env.ZARVOK_PAGE_LANG,
  onConsole: (line) => console.log(line) });
const started = Date.now();
await page.navigate(url);
await pause(Number(seconds) * 1000);
for (const point of (process.env.ZARVOK_PAGE_TAPS || '').split(';').filter(Boolean)) {
  const [x, y] = point.split(',').map(Number);
  for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased'])
    await page.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
  await pause(1000);
}
async function report(file) {
  if (process.env.ZARVOK_PAGE_EVAL)
    console.log('eval: ' + JSON.stringify(await page.evaluate(process.env.ZARVOK_PAGE_EVAL)));
  writeFileSync(file, await page.shot());
  console.log(`shot after ${((Date.now() - started) / 1000).toFixed(1)} s: ${file}`);
}
await report(shot);
if (process.env.ZARVOK_PAGE_RELOAD === '1') {
  await pause(3000);  // the page writes its save back to the browser's storage every 2 s
  await page.reload();
  await pause(Number(seconds) * 1000);
  await report(shot.replace(/(\.png)?$/, '-reloaded.png'));
}
await page.close();
process.exit(0);
