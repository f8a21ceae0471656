// The browser build played in Debian's Chromium, headless, by touch, as a new player does:
// consent, buy, buy, merge (the unlock window opens), then a reload brings the same save back, and
// a browser that refuses to store the save for a while is told of and stores it after, and one
// that cannot read it leaves it as it is.
// A prepared save with five mats then claims the daily reward and shows the shop on one tap;
// the settings' export downloads that save as JSON, and their import of a file (through the
// page's file picker) replaces it after the page loads again, while a foreign or a huge file
// leaves it as it was; damaged English texts are named and played on, and a second tab says that the game
// is already open. The screenshots are written to OUT:
//   node --experimental-websocket tests/web/play_in_browser.mjs SITE ZARVOK OUT
// SITE is build-web/site, ZARVOK the native executable (it reads the save the browser kept, with
// --print-save, and writes the prepared one, with --import-save). A failing step prints its name,
// why, and the page's console.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openChromium, pause } from '../../tools/web/devtools.mjs';
import { averageColour, pngPixels } from '../../tools/web/png_pixels.mjs';
import { serveSite } from '../../tools/web/serve_site.mjs';

const [site, zarvok, out] = process.argv.slice(2);
if (!site || !zarvok || !out) {
  console.error('usage: play_in_browser.mjs SITE ZARVOK OUT');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const scratch = mkdtempSync(join(tmpdir(), 'zarvok-browser-test-'));

const server = await serveSite(site);
const base = server.base;

const consoleLines = [];
const page = await openChromium({ width: 540, height: 960, onConsole: (line) => consoleLines.push(line) });
await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });

// Page points on the 540x960 page, where the game's canvas fills the page.
const agree = [165, 637];
const buy = [270, 765];
const firstMat = [187, 397];
const secondMat = [353, 397];
const shopButton = [270, 765];
const claim = [270, 735];
const settingsButton = [495, 200];
const exportButton = [189, 585];
const importButton = [351, 585];
const chooseFile = [169, 600];
const dataDir = '/save/Quillmoor/Zarvok';

let stepName = 'start';
async function step(name, body) {
  stepName = name;
  console.log(`browser test: ${name}`);
  await body();
}
async function waitFor(what, seconds, condition) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > until) throw new Error(`${what}: not within ${seconds} s`);
    await pause(200);
  }
}
const touch = (type, [x, y]) => page.send('Input.dispatchTouchEvent',
  { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
async function tap(point) {
  await touch('touchStart', point);
  await pause(80);
  await touch('touchEnd', point);
}
async function drag(from, to) {
  await touch('touchStart', from);
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    await pause(30);
    await touch('touchMove', [from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps]);
  }
  await pause(80);
  await touch('touchEnd', to);
}
const saw = (text) => consoleLines.some((line) => line.includes(text));
async function started() {
  await waitFor('the game drawing ("Drawing with" on the console)', 60, () => saw('Drawing with'));
}
// The analytics event names of this session, in order (the JSON lines in the browser's storage).
const events = () => page.evaluate(`(() => {
  try { return FS.readFile('${dataDir}/events.jsonl', { encoding: 'utf8' }); } catch (e) { return ''; }
})()`).then((text) => text.split('\n').filter(Boolean).map((line) => JSON.parse(line).name));
const count = (names, name) => names.filter((n) => n === name).length;
async function save(file) {
  writeFileSync(join(out, file), await page.shot());
}

// The save the page holds, as the desktop game reads it: the database, its write-ahead log and
// that log's index, copied out of the browser's file system.
async function storedSave() {
  const files = await page.evaluate(`(() => {
    const found = {};
    for (const name of ['zarvok.db', 'zarvok.db-wal', 'zarvok.db-shm']) {
      try {
        const bytes = FS.readFile('${dataDir}/' + name);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        found[name] = btoa(text);
      } catch (e) {}
    }
    return found;
  })()`);
  if (!files['zarvok.db']) throw new Error(`no zarvok.db in ${dataDir}`);
  const folder = mkdtempSync(join(scratch, 'save-'));
  for (const [name, data] of Object.entries(files)) writeFileSync(join(folder, name), Buffer.from(data, 'base64'));
  return JSON.parse(execFileSync(zarvok, ['--print-save', '--data-dir', folder], { encoding: 'utf8' }));
}
function expectKey(saved, key, expected) {
  if (saved[key] !== expected) {
    throw new Error(`the save's ${key} is ${JSON.stringify(saved[key])}, not ${JSON.stringify(expected)}`);
  }
}

// Replaces the save in the browser's storage (the IndexedDB database the page's file system
// keeps) by the database in `file`, from a page of the same origin where the game is not running.
async function putSave(file) {
  const bytes = [...readFileSync(file)];
  await page.navigate(`${base}/empty`);
  await waitFor('the empty page', 10, () => page.evaluate('document.readyState === "complete"'));
  const result = await page.evaluate(`new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(new Error('the save database did not open'));
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const path = '${dataDir}/zarvok.db';
      const read = store.get(path);
      read.onsuccess = () => {
        if (!read.result) return reject(new Error('no ' + path + ' in the browser storage'));
        store.put({ timestamp: new Date(), mode: read.result.mode,
                    contents: new Uint8Array(${JSON.stringify(bytes)}) }, path);
        store.delete(path + '-wal');
        store.delete(path + '-shm');
        store.transaction.oncomplete = () => resolve('put');
      };
    };
  })`);
  if (result !== 'put') throw new Error('the prepared save was not put in place');
}

// With the settings open: Import save, then (after `atQuestion(chooser)`, where chooser() is the
// file picker if it opened already) Choose file, and `json` as the file `name` in the picker.
// Returns once the page has loaded again and its tip is up.
async function uploadThroughSettings(name, json, atQuestion = async () => {}) {
  const upload = join(mkdtempSync(join(scratch, 'upload-')), name);
  writeFileSync(upload, JSON.stringify(json));
  let chooser = null;
  page.on('Page.fileChooserOpened', (params) => { chooser = params; });
  await tap(importButton);
  await pause(1200);  // the question slides in
  await atQuestion(() => chooser);
  await tap(chooseFile);
  await waitFor('the file picker', 5, () => chooser);
  consoleLines.length = 0;
  await page.send('DOM.setFileInputFiles', { files: [upload], backendNodeId: chooser.backendNodeId });
  await waitFor('the page loaded again and the game drawing', 60, () => saw('Drawing with'));
  await pause(4000);  // the tip shows once the loading screen is gone
}

// The data folder's files, once the uploaded one is gone (the next start takes it either way).
async function savedFiles() {
  const files = await page.evaluate(`FS.readdir('${dataDir}')`);
  if (files.includes('import-pending.json')) throw new Error('the uploaded file stayed');
  return files;
}

// The shop's light title bar covers the dark top of the main screen.
function shopShown(picture) {
  const [r, g, b] = averageColour(picture, [200, 80, 340, 110]);
  return r > 180 && g > 150 && b > 100;
}

let failed = false;
try {
  await step('the page loads and the game draws', async () => {
    await page.navigate(base);
    await started();
  });
  await step('agree on the consent form', async () => {
    await pause(1500);  // the form slides in
    await tap(agree);
    await waitFor('consent given ("… networks: agree" on the console)', 10,
      () => saw('mediation networks: agree'));
  });
  for (const nth of [1, 2]) {
    await step(`buy axe ${nth}`, async () => {
      await pause(700);
      await tap(buy);
      await waitFor(`coins spent ${nth} times (UseCoins events)`, 10,
        async () => count(await events(), 'UseCoins') === nth);
    });
  }
  await step('merge the two axes: the unlock window opens', async () => {
    await pause(1000);  // the new axe makes its entrance
    await drag(secondMat, firstMat);
    await waitFor('the unlock window (its Merge0 event)', 10, async () => (await events()).includes('Merge0'));
    await pause(1500);
    await save('unlock-window.png');
    const saved = await storedSave();
    expectKey(saved, 'lastUnlock', 2);
  });
  await step('reload: the save comes back', async () => {
    await pause(3000);  // the page writes the save back to the browser's storage every 2 s
    consoleLines.length = 0;
    await page.reload();
    await started();
    await pause(2500);
    const saved = await storedSave();
    expectKey(saved, 'lastUnlock', 2);
    expectKey(saved, 'axesString', '2,0,0,0');
    if (saw('mediation networks: disagree')) throw new Error('the consent was asked for again');
    await save('main.png');
  });
  await step('the browser refuses to store the save: the game says so and stores it once it may', async () => {
    await page.evaluate(`(() => {
      window.zarvokRealPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = () => { throw new DOMException('full', 'QuotaExceededError'); };
    })()`);
    await tap(buy);  // a buy is saved at once
    await waitFor('the refusal on the console', 10, () => saw('the browser does not store the save'));
    await pause(500);
    await save('storage-refused.png');
    await page.evaluate('IDBObjectStore.prototype.put = window.zarvokRealPut');
    await waitFor('the save stored again', 20, () => saw('the browser stores the save again'));
  });
  await step('a save the browser cannot read is left as it is', async () => {
    const before = await storedSave();
    // Only the page opened with "?unreadable-save" fails to read its save, and only once.
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `
      if (location.search === '?unreadable-save') {
        const openKeyCursor = IDBIndex.prototype.openKeyCursor;
        IDBIndex.prototype.openKeyCursor = function () {
          IDBIndex.prototype.openKeyCursor = openKeyCursor;
          throw new DOMException('unreadable', 'UnknownError');
        };
      }` });
    consoleLines.length = 0;
    await page.navigate(`${base}/?unreadable-save`);
    await started();
    await waitFor('the unread save named on the console', 10, () => saw('the save could not be read'));
    await waitFor('the game told that it cannot save', 10, () => saw('the browser does not store'));
    await pause(3000);  // a fresh game's commits and the timer's write-backs
    consoleLines.length = 0;
    await page.navigate(base);
    await started();
    await pause(2500);
    const after = await storedSave();
    for (const key of ['axesString', 'coins', 'lastUnlock']) expectKey(after, key, before[key]);
  });
  await step('a save with five mats: the shop opens', async () => {
    const saved = await storedSave();
    Object.assign(saved, { matCount: 5, axesString: '2,1,1,0,0', axeBoxString: '0,0,0,0,0' });
    const folder = mkdtempSync(join(scratch, 'prepared-'));
    writeFileSync(join(folder, 'save.json'), JSON.stringify(saved));
    execFileSync(zarvok, ['--import-save', join(folder, 'save.json'), '--data-dir', folder]);
    await putSave(join(folder, 'zarvok.db'));
    consoleLines.length = 0;
    await page.navigate(base);
    await started();
    await pause(2500);
    expectKey(await storedSave(), 'matCount', 5);
    // Past the tutorial, a start on a new day opens the daily reward over the main screen (its
    // Claim button lies over Shop): claimed first, it leaves the way to the shop free.
    await save('daily-reward.png');
    expectKey(await storedSave(), 'dailyRewardCount', 0);
    await tap(claim);
    await waitFor('the daily reward claimed (dailyRewardCount 1 in the save)', 10,
      async () => (await storedSave()).dailyRewardCount === 1);
    await pause(1000);  // the window closes
    await tap(shopButton);
    await waitFor('the shop after one tap on its button', 5, async () => shopShown(pngPixels(await page.shot())));
    await save('shop.png');
  });
  await step('export: the settings download the save as JSON', async () => {
    const downloads = mkdtempSync(join(scratch, 'downloads-'));
    await page.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    consoleLines.length = 0;
    await page.navigate(base);  // the shop closed
    await started();
    await pause(2500);
    await tap(settingsButton);
    await pause(1200);  // the window slides in
    await save('settings.png');
    await tap(exportButton);
    const today = new Date();
    const day = [today.getFullYear(), today.getMonth() + 1, today.getDate()]
      .map((n) => String(n).padStart(2, '0')).join('-');
    const file = join(downloads, `zarvok-save-${day}.json`);
    await waitFor(`the download ${file}`, 10, () => existsSync(file));
    await pause(500);
    const exported = JSON.parse(readFileSync(file, 'utf8'));
    const stored = await storedSave();
    expectKey(exported, 'matCount', 5);
    for (const key of ['axesString', 'axeBoxString', 'rubies', 'lastUnlock', 'dailyRewardCount'])
      expectKey(exported, key, stored[key]);
    await save('export-tip.png');
  });
  await step('import: a chosen file replaces the save once the page loads again', async () => {
    const stored = await storedSave();
    await page.send('Page.setInterceptFileChooserDialog', { enabled: true });
    await uploadThroughSettings('upload.json', { ...stored, rubies: 777, matCount: 6,
      axesString: '3,0,0,0,0,0', axeBoxString: '0,0,0,0,0,0' }, async (chooser) => {
      await save('import-question.png');
      if (chooser()) throw new Error('the file picker opened before the question was answered');
    });
    const imported = await storedSave();
    expectKey(imported, 'rubies', 777);
    expectKey(imported, 'matCount', 6);
    expectKey(imported, 'axesString', '3,0,0,0,0,0');
    if (!saw('Imported ')) throw new Error('the import was not told on the console');
    const left = await savedFiles();
    if (!left.some((name) => name.startsWith('zarvok-before-import-'))) {
      throw new Error(`no backup of the replaced save in ${left.join(', ')}`);
    }
    await save('import-tip.png');
  });
  await step('import: a foreign file leaves the save as it was', async () => {
    await tap(settingsButton);
    await pause(1200);
    await uploadThroughSettings('notes.json', { volume: 3, theme: 'dark' });
    expectKey(await storedSave(), 'rubies', 777);
    if (!saw('not a Zarvok save')) throw new Error('the refusal was not told on the console');
    await savedFiles();
    await save('import-refused-tip.png');
  });
  await step('import: a huge file is cut short by the page and refused', async () => {
    await tap(settingsButton);
    await pause(1200);
    await uploadThroughSettings('huge.json', { matCount: 5, notes: 'x'.repeat(3 << 20) });
    expectKey(await storedSave(), 'rubies', 777);
    // The page keeps one byte past the importer's limit, which the importer refuses for its size.
    if (!saw('too large for a save (1048577 bytes')) {
      throw new Error('the huge file was not cut short and refused for its size');
    }
    await savedFiles();
    await page.send('Page.setInterceptFileChooserDialog', { enabled: false });
  });
  await step('a damaged language file: the game says so and plays on', async () => {
    // The English texts cut short in the page's file system before the game starts, as a damaged
    // download or a bad edit would leave them: the game reads them, names the fault as the
    // desktop does, shows its texts' keys and plays on.
    // Only the page opened with "?damaged-texts" is damaged; the script stays for later pages.
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `
      if (location.search === '?damaged-texts') Object.defineProperty(window, 'Module', {
        configurable: true, set(module) {
        const start = module.onRuntimeInitialized;
        module.onRuntimeInitialized = function () {
          FS.writeFile('/assets/i18n/en.json', '{"TipAlreadyOpen": "The game is');
          if (start) start.apply(this, arguments);
        };
        Object.defineProperty(window, 'Module', { value: module, writable: true, configurable: true });
      } });` });
    consoleLines.length = 0;
    await page.navigate(`${base}/?damaged-texts`);
    await started();
    const fault = 'Localization: language file i18n/en.json is malformed (not valid JSON at line 1, ' +
      'column 32: syntax error while parsing value - invalid string: missing closing quote; ' +
      'last read: \'"The game is\'); texts show their keys';
    await waitFor(`the fault named ("${fault}")`, 10, () => saw(fault));
    await pause(2500);
    await tap(shopButton);
    await waitFor('the shop after one tap on its button', 10, async () => shopShown(pngPixels(await page.shot())));
    await save('damaged-texts.png');
    if (saw('Aborted') || saw('exception:')) throw new Error('the game stopped on the damaged file');
  });
  await step('a second tab: the game is already open', async () => {
    const second = await page.openTab((line) => consoleLines.push('second tab ' + line));
    await second.navigate(base);
    const expected = JSON.parse(readFileSync(new URL('../../assets/i18n/en.json', import.meta.url)))
      .TipAlreadyOpen;
    const shown = await waitFor('a text on the second tab', 30, () =>
      second.evaluate("document.getElementById('message')?.textContent || ''"));
    if (shown !== expected) throw new Error(`the second tab says "${shown}", not "${expected}"`);
    await pause(1000);
    writeFileSync(join(out, 'second-tab.png'), await second.shot());
    if (consoleLines.some((line) => line.startsWith('second tab') && line.includes('Drawing with'))) {
      throw new Error('the second tab started the game as well');
    }
  });
} catch (error) {
  failed = true;
  console.error(`browser test: FAILED at "${stepName}": ${error.message}`);
  console.error('the page\'s console:');
  for (const line of consoleLines.slice(-60)) console.error('  ' + line);
  try {
    await save('failed.png');
    console.error(`the page as it was: ${join(out, 'failed.png')}`);
  } catch {}
}
await page.close();
server.close();
rmSync(scratch, { recursive: true, force: true });
if (!failed) console.log(`browser test: passed; screenshots in ${out}`);
process.exit(failed ? 1 : 0);
