// The browser build's size and speed, measured in Debian's Chromium, headless:
//   node --experimental-websocket tools/web/measure_site.mjs SITE [SITE…]
// Several sites (say, before and after a change) are measured side by side in one run, their
// loads taking turns. LOADS and SECONDS in the environment change the defaults below.
// - each file of SITE and the whole, as they are and gzipped (-9);
// - the first drawn frame: milliseconds from the start of the navigation to the first frame in
//   which the game drew (its first draw call, then the browser's next frame), over LOADS loads
//   (default 3) without the browser's cache, from 127.0.0.1;
// - a steady frame: over SECONDS (default 10) of the running game, after it settled, the frames
//   it drew per second, the page's main-thread time per frame (Chromium's TaskDuration) and the
//   CPU time of all the browser's processes per frame (tools/web/measure_frames.mjs sets that
//   beside the native client's).
// Hooks are put in from outside (before the page's own scripts), so the page carries no
// measuring code.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openChromium, pause } from './devtools.mjs';
import { frameHooks } from './frame_hooks.mjs';
import { cpuBetween, treeSnapshot } from './process_cpu.mjs';
import { serveSite } from './serve_site.mjs';

const sites = process.argv.slice(2);
const loads = Number(process.env.LOADS ?? 3);
const seconds = Number(process.env.SECONDS ?? 10);
if (sites.length === 0) {
  console.error('usage: measure_site.mjs SITE [SITE…]');
  process.exit(2);
}

for (const site of sites) {
  let total = 0, totalGzip = 0;
  for (const name of readdirSync(site).sort()) {
    const bytes = readFileSync(join(site, name));
    const gzip = gzipSync(bytes, { level: 9 }).length;
    total += bytes.length;
    totalGzip += gzip;
    console.log(`${site}: size: ${name} ${bytes.length} bytes, gzip ${gzip}`);
  }
  console.log(`${site}: size: all ${(total / 1e6).toFixed(2)} MB, gzip ${(totalGzip / 1e6).toFixed(2)} MB`);
}

const page = await openChromium({ width: 540, height: 960 });
await page.send('Page.addScriptToEvaluateOnNewDocument', { source: frameHooks });
await page.send('Network.enable');
await page.send('Network.setCacheDisabled', { cacheDisabled: true });
await page.send('Performance.enable');
const servers = await Promise.all(sites.map(serveSite));  // a port, so a storage, each
async function firstFrame(base) {
  await page.navigate(base);
  for (let waited = 0; waited < 60000; waited += 100) {
    await pause(100);
    const first = await page.evaluate('window.zarvokFirstFrame');
    if (first !== undefined) return first;
  }
  throw new Error(`${base}: no frame drawn within 60 s`);
}
const firsts = sites.map(() => []);
for (let i = 0; i < loads; ++i) {
  for (const [n, server] of servers.entries()) firsts[n].push(await firstFrame(`${server.base}/?load=${i}`));
}
for (const [n, site] of sites.entries()) {
  const sorted = [...firsts[n]].sort((a, b) => a - b);
  console.log(`${site}: first drawn frame: ${firsts[n].map((f) => f.toFixed(0)).join(', ')} ms after the ` +
    `navigation started; median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms`);
}

const sample = async () => {
  const { metrics } = await page.send('Performance.getMetrics');
  const task = metrics.find((m) => m.name === 'TaskDuration').value;
  return { task, frames: await page.evaluate('window.zarvokFrames'), at: Date.now(),
    cpu: treeSnapshot([page.pid], () => 'browser') };
};
for (const [n, site] of sites.entries()) {
  await firstFrame(`${servers[n].base}/?steady`);
  await pause(5000);  // the loading screen and the first windows settle
  const before = await sample();
  await pause(seconds * 1000);
  const after = await sample();
  const frames = after.frames - before.frames;
  const wall = (after.at - before.at) / 1000;
  console.log(`${site}: steady frame: ${frames} frames in ${wall.toFixed(1)} s = ` +
    `${(frames / wall).toFixed(1)} per second, ${(1000 * wall / frames).toFixed(2)} ms apart, ` +
    `main thread ${(1000 * (after.task - before.task) / frames).toFixed(2)} ms per frame, ` +
    `all processes ${(1000 * cpuBetween(before.cpu, after.cpu).total / frames).toFixed(2)} ms`);
}
await page.close();
for (const server of servers) server.close();
process.exit(0);
