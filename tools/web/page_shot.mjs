// Opens a page in Debian's Chromium, headless, through its DevTools protocol (no browser download,
// no npm package), prints the page's console, waits, and saves a screenshot:
//   node --experimental-websocket tools/web/page_shot.mjs URL SHOT.png [SECONDS] [WIDTHxHEIGHT]
// With ZARVOK_PAGE_EVAL set, that expression's value in the page is printed before the shot.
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
  `--user-data-dir=${profile}`, `--window-size=${width},${height}`, 'about:blank'],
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
const waiting = new Map();
socket.addEventListener('message', (event) => {
  const message = JSON.parse(event.data);
  if (message.id !== undefined) {
    waiting.get(message.id)?.(message);
  } else if (message.method === 'Runtime.consoleAPICalled') {
    console.log(`console.${message.params.type}: ` +
      message.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
  } else if (message.method === 'Runtime.exceptionThrown') {
    console.log('exception: ' + message.params.exceptionDetails.exception?.description);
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
const started = Date.now();
await send('Page.navigate', { url });
await new Promise((resolve) => setTimeout(resolve, Number(seconds) * 1000));
if (process.env.ZARVOK_PAGE_EVAL) {
  const value = await send('Runtime.evaluate',
    { expression: process.env.ZARVOK_PAGE_EVAL, returnByValue: true });
  console.log('eval: ' + JSON.stringify(value.result.result.value ?? value.result.result.description));
}
const picture = await send('Page.captureScreenshot', { format: 'png' });
writeFileSync(shot, Buffer.from(picture.result.data, 'base64'));
console.log(`shot after ${((Date.now() - started) / 1000).toFixed(1)} s: ${shot}`);
browser.kill();
process.exit(0);
