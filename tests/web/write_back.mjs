// The page's write-back of the save (src/platform/web/ZarvokPage.js) against a file system that
// only records its syncs, in node, without a browser:
//   node tests/web/write_back.mjs
// A commit that checkpoints asks for a write-back from SQLite's fsync, more than once, and then
// after the commit: that is one write-back, started once the game's code has returned (a write
// started at the first fsync would see the database file before the checkpoint copied into it).
// A request while a write runs makes exactly one more write after it, so no commit goes unwritten.
import { readFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';

const source = readFileSync(new URL('../../src/platform/web/ZarvokPage.js', import.meta.url), 'utf8');

// A page with the script loaded and its write-back started: `syncs` holds one callback per write
// the page started (call it to end that write), `timers` the page's intervals and timeouts,
// `said` its console's lines.
function startPage() {
  const syncs = [];
  const timers = [];
  const listeners = {};
  const said = [];
  const page = {
    Module: {},
    FS: { syncfs: (populate, done) => syncs.push({ populate, done }) },
    console: { log: (text) => said.push(text), info: (text) => said.push(text),
      warn: (text) => said.push(text), error: (text) => said.push(text) },
    queueMicrotask,
    setInterval: (callback, ms) => timers.push({ callback, ms }),
    setTimeout: (callback, ms) => timers.push({ callback, ms }),
    document: { visibilityState: 'visible', addEventListener: (type, f) => { listeners[type] = f; } },
    window: { addEventListener: (type, f) => { listeners[type] = f; } },
    location: { reloads: 0, reload() { this.reloads += 1; } },
  };
  runInNewContext(source, page);
  page.startWritingBack(true);  // the save was read
  return { page, syncs, timers, listeners, said, request: () => page.Module.zarvokWriteBack() };
}
const turn = () => new Promise((resolve) => setImmediate(resolve));  // the game's code has returned

const failures = [];
function expect(name, actual, expected) {
  if (actual !== expected) failures.push(`${name}: ${actual}, expected ${expected}`);
}

const cases = [
  { name: 'a commit', requests: 1, writes: 1 },
  { name: 'a commit that checkpoints (fsync, fsync, commit)', requests: 3, writes: 1 },
  { name: 'two commits in one frame, the second checkpointing', requests: 5, writes: 1 },
];
for (const { name, requests, writes } of cases) {
  const { syncs, request } = startPage();
  for (let i = 0; i < requests; ++i) request();
  expect(`${name}: writes while the game's code runs`, syncs.length, 0);
  await turn();
  expect(`${name}: writes once it has returned`, syncs.length, writes);
  expect(`${name}: the write goes to the browser's storage`, syncs[0]?.populate, false);
  for (let ended = 0; ended < syncs.length && ended < 5; ++ended) {
    syncs[ended].done(null);
    await turn();
  }
  expect(`${name}: writes in all`, syncs.length, writes);
}

{
  const name = 'commits while a write runs';
  const { syncs, request } = startPage();
  request();
  await turn();
  request();
  await turn();
  request();
  await turn();
  expect(`${name}: writes at once`, syncs.length, 1);
  syncs[0]?.done(null);
  await turn();
  expect(`${name}: writes after the running one`, syncs.length, 2);
  syncs[1]?.done(null);
  await turn();
  expect(`${name}: writes in all`, syncs.length, 2);
}

{
  const name = 'the next commit after a finished write';
  const { syncs, request } = startPage();
  request();
  await turn();
  syncs[0]?.done(null);
  request();
  await turn();
  expect(name, syncs.length, 2);
}

{
  const name = 'a failed write';
  const { syncs, timers, request } = startPage();
  request();
  await turn();
  syncs[0]?.done(new Error('a file went away'));
  const retry = timers.find((t) => t.ms === 200);
  expect(`${name}: is made again 0.2 s later`, retry !== undefined, true);
  request();  // a commit meanwhile: the write made again holds it
  await turn();
  expect(`${name}: writes before it is made again`, syncs.length, 1);
  retry?.callback();
  await turn();
  expect(`${name}: writes in all`, syncs.length, 2);
}

{
  const name = 'the page hidden';
  const { syncs, listeners, page } = startPage();
  page.document.visibilityState = 'hidden';
  listeners.visibilitychange();
  await turn();
  expect(name, syncs.length, 1);
}

{
  // The upload was written into the file system while a write ran: that write does not hold it.
  const name = 'an uploaded save';
  const { syncs, timers, request, page } = startPage();
  request();
  await turn();
  page.Module.zarvokStoreThenReload();
  await turn();
  expect(`${name}: writes while one runs`, syncs.length, 1);
  syncs[0]?.done(null);
  await turn();
  expect(`${name}: reloads after a write that began before it`, page.location.reloads, 0);
  expect(`${name}: is written after the running write`, syncs.length, 2);
  syncs[1]?.done(new Error('quota'));
  expect(`${name}: reloads while the browser refuses it`, page.location.reloads, 0);
  timers.find((t) => t.ms === 200)?.callback();
  await turn();
  syncs[2]?.done(null);
  expect(`${name}: reloads once it is stored`, page.location.reloads, 1);
}

if (failures.length) {
  console.error(`write-back: FAILED\n  ${failures.join('\n  ')}`);
  process.exit(1);
}
console.log('write-back: passed');
