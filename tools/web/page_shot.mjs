// Opens a page in Debian's Chromium, headless, through its DevTools protocol (no browser download,
// no npm package), prints the page's console, waits, and saves a screenshot:
//   node --experimental-websocket tools/web/page_shot.mjs URL SHOT.png [SECONDS] [WIDTHxHEIGHT]
// With ZARVOK_PAGE_EVAL set, that expression's value in the page is printed before the shot.
// With ZARVOK_PAGE_TAPS="x,y;x,y…" those points are tapped (mouse down and up), a second apart,
// after the wait; with ZARVOK_PAGE_RELOAD=1 the page is then reloaded and shot again after the
// same wait, as SHOT with "-reloaded" before its extension (the save must have come back).
// Console lines carry the seconds since the page started loading.
// ZARVOK_PAGE_LANG=ar (ja, th, de…) starts the browser in that language, the game's first one.
// ZARVOK_PAGE_METRICS=N, after the wait, counts the page's animation frames for N seconds and
// prints the script and task time Chromium spent per frame meanwhile (the steady frame's cost).
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [url, shot, seconds = '8', size = '540x960'] = process.argv.slice(2);
if (!url || !shot) {
  console.error('usage: page_shot.mjs URL SHOT.png [SECONDS] [WIDTHxHEIGHT]');
  process.exit(2);
}
const [width, height] = size.split('x').map(Number);
const profile = mkdtempSync(join(tmpdir(), 'zarvok-chromium-'));
const browser = spawn('chromium', ['--headless=new', '--no-sandbox', '--remote-debugging-port=0',
  `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
  ...(process.env.ZARVOK_PAGE_LANG ? [`--lang=${process.env.ZARVOK_PAGE_LANG}`, `--accept-lang=${process.env.ZARVOK_PAGE_LANG}`] : []), 'about:blank'],
  { stdio: ['ignore', 'ignore', 'pipe'] });
const address = await new Promise((resolve, reject) => {
  let text = '';
  browser.stderr.on('data', (chunk) => {
    text += chunk;
    const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
    if (found) resolve(found[1]);
  });
  browser.on('exit', () => reject(new Error('chromium ended before it listened')));
});
const port = new URL(address).port;
const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
const socket = new WebSocket(targets.find((t) => t.type === 'page').webSocketDebuggerUrl);
await new Promise((resolve) => socket.addEventListener('open', resolve));
let next = 0;
let started = Date.now();
const at = () => `[${((Date.now() - started) / 1000).toFixed(2)} s] `;
const waiting = new Map();
socket.addEventListener('message', (event) => {
  const message = JSON.parse(event.data);
  if (message.id !== undefined) {
    waiting.get(message.id)?.(message);
  } else if (message.method === 'Runtime.consoleAPICalled') {
    console.log(at() + `console.${message.params.type}: ` +
      message.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
  } else if (message.method === 'Runtime.exceptionThrown') {
    console.log(at() + 'exception: ' + message.params.exceptionDetails.exception?.description);
  }
});
const send = (method, params = {}) => new Promise((resolve) => {
  const id = ++next;
  waiting.set(id, resolve);
  socket.send(JSON.stringify({ id, method, params }));
});
await send('Runtime.enable');
await send('Page.enable');
// The page's own size, whatever the headless window's frame takes.
await send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
started = Date.now();
await send('Page.navigate', { url });
await new Promise((resolve) => setTimeout(resolve, Number(seconds) * 1000));
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
for (const point of (process.env.ZARVOK_PAGE_TAPS || '').split(';').filter(Boolean)) {
  const [x, y] = point.split(',').map(Number);
  for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased'])
    await send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
  await pause(1000);
}
async function frameCost(seconds) {
  await send('Performance.enable');
  await send('Runtime.evaluate', { expression:
    'window.zarvokFrames = 0; (function count() { ++zarvokFrames; requestAnimationFrame(count); })()' });
  const sample = async () => Object.fromEntries(
    (await send('Performance.getMetrics')).result.metrics.map((m) => [m.name, m.value]));
  const before = await sample();
  await pause(seconds * 1000);
  const after = await sample();
  const frames = (await send('Runtime.evaluate',
    { expression: 'zarvokFrames', returnByValue: true })).result.result.value;
  const perFrame = (name) => ((after[name] - before[name]) * 1000 / frames).toFixed(2);
  console.log(`frames: ${frames} in ${seconds} s, per frame: script ${perFrame('ScriptDuration')} ms, ` +
    `task ${perFrame('TaskDuration')} ms`);
}
if (process.env.ZARVOK_PAGE_METRICS) await frameCost(Number(process.env.ZARVOK_PAGE_METRICS));
async function report(file) {
  if (process.env.ZARVOK_PAGE_EVAL) {
    const value = await send('Runtime.evaluate',
      { expression: process.env.ZARVOK_PAGE_EVAL, returnByValue: true });
    console.log('eval: ' + JSON.stringify(value.result.result.value ?? value.result.result.description));
  }
  const picture = await send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(file, Buffer.from(picture.result.data, 'base64'));
  console.log(`shot after ${((Date.now() - started) / 1000).toFixed(1)} s: ${file}`);
}
await report(shot);
if (process.env.ZARVOK_PAGE_RELOAD === '1') {
  await pause(3000);  // the page writes its save back to the browser's storage every 2 s
  await send('Page.reload');
  await pause(Number(seconds) * 1000);
  await report(shot.replace(/(\.png)?$/, '-reloaded.png'));
}
browser.kill();
process.exit(0);
