// Debian's Chromium, headless, driven through its DevTools protocol over node's own WebSocket (no
// npm package, no browser download). Node 20 needs --experimental-websocket for that.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Starts the browser with a fresh profile, a page of width x height and, when `lang` is given,
// that language first (headless Chromium ignores --lang; --accept-lang is what pages see);
// `args` are more of Chromium's switches.
// `onConsole(line)` hears the page's console lines and exceptions, each with the seconds since
// the last navigation. Returns the first tab (see `connect`) with openTab(onConsole) for another
// one, close() for the whole browser and `pid`, the browser's process (its helpers are children).
export async function openChromium({ width, height, lang, args = [], onConsole = () => {} }) {
  const profile = mkdtempSync(join(tmpdir(), 'zarvok-chromium-'));
  const browser = spawn('chromium', ['--headless=new', '--no-sandbox', '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
    ...(lang ? [`--lang=${lang}`, `--accept-lang=${lang}`] : []), ...args, 'about:blank'],
  { stdio: ['ignore', 'ignore', 'pipe'] });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('chromium did not listen within 30 s')), 30000);
    browser.stderr.on('data', (chunk) => {
      text += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
    browser.on('exit', () => reject(new Error('chromium ended before it listened:\n' + text)));
  });
  const port = new URL(address).port;
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const first = await connect(targets.find((t) => t.type === 'page').webSocketDebuggerUrl,
    width, height, onConsole);
  return {
    ...first,
    pid: browser.pid,
    // Another tab of the same browser (same profile, so the same storage), with its own console.
    async openTab(tabConsole = () => {}) {
      const target = await (await fetch(`http://127.0.0.1:${port}/json/new?about:blank`,
        { method: 'PUT' })).json();
      return connect(target.webSocketDebuggerUrl, width, height, tabConsole);
    },
    async close() {
      const ended = new Promise((resolve) => browser.on('exit', resolve));
      browser.kill();
      await Promise.race([ended, pause(5000)]);
      // Chromium's helper processes may still write to the profile for a moment after it ended;
      // a profile left in the temporary folder is no reason to fail what ran in the browser.
      try {
        rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
      } catch (error) {
        console.warn(`devtools: the browser's profile ${profile} stays (${error.message})`);
      }
    },
  };
}

// One tab through its own DevTools socket: { send(method, params), on(event, handler),
// evaluate(expression), navigate(url), reload(), shot() }.
async function connect(socketUrl, width, height, onConsole) {
  const socket = new WebSocket(socketUrl);
  await new Promise((resolve) => socket.addEventListener('open', resolve));
  let next = 0;
  let started = Date.now();
  const at = () => `[${((Date.now() - started) / 1000).toFixed(2)} s] `;
  const waiting = new Map();
  const listeners = new Map();
  socket.addEventListener('message', (event) => {
    const message = JSON.parse(event.data);
    if (message.method) listeners.get(message.method)?.(message.params);
    if (message.id !== undefined) {
      waiting.get(message.id)?.(message);
      waiting.delete(message.id);
    } else if (message.method === 'Runtime.consoleAPICalled') {
      onConsole(at() + `console.${message.params.type}: ` +
        message.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
    } else if (message.method === 'Runtime.exceptionThrown') {
      onConsole(at() + 'exception: ' + message.params.exceptionDetails.exception?.description);
    }
  });
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = ++next;
    waiting.set(id, (message) => (message.error
      ? reject(new Error(`${method}: ${message.error.message}`)) : resolve(message.result)));
    socket.send(JSON.stringify({ id, method, params }));
  });
  await send('Runtime.enable');
  await send('Page.enable');
  // The page's own size, whatever the headless window's frame takes.
  await send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });

  return {
    send,
    // `handler(params)` hears each of the protocol's `event`s from now on (one handler an event).
    on(event, handler) {
      listeners.set(event, handler);
    },
    // The expression's value (promises awaited); a thrown error becomes an Error here.
    async evaluate(expression) {
      const { result, exceptionDetails } = await send('Runtime.evaluate',
        { expression, returnByValue: true, awaitPromise: true });
      if (exceptionDetails) {
        throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
      }
      return result.value;
    },
    async navigate(url) {
      started = Date.now();
      await send('Page.navigate', { url });
    },
    async reload() {
      started = Date.now();
      await send('Page.reload');
    },
    async shot() {
      const picture = await send('Page.captureScreenshot', { format: 'png' });
      return Buffer.from(picture.data, 'base64');
    },
  };
}
