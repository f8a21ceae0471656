// A steady frame of the browser build beside one of the native client, counted alike:
//   node --experimental-websocket tools/web/measure_frames.mjs SITE ZARVOK
// SITE is build-web/site, ZARVOK the native executable. Each round plays both, one after the
// other (the first one taking turns): a fresh start at 540x960 (a new browser profile, a new data
// folder), Agree on the consent form, SETTLE seconds (default 5) for the tutorial's first step to
// settle, then SECONDS (default 10) of steady frames. ROUNDS (default 3) rounds. CHROMIUM_FLAGS
// adds switches to the browser's (say, "--ignore-gpu-blocklist --use-angle=gl-egl" for WebGL on
// Mesa's llvmpipe, as the native client draws, instead of Chromium's SwiftShader).
// Per side and round: the frames drawn, their spacing, and the CPU time of every process that
// takes part, all threads, divided by the frames (by process and by the busiest threads):
// - the browser: Debian's Chromium, headless, and all its processes (the GPU process, where
//   WebGL draws through its software GL, the renderer that runs the game, the browser and its
//   helpers); frames are those in which the game drew (tools/web/frame_hooks.mjs);
// - the native client: the game (Mesa's llvmpipe threads included) and the Xvfb server it draws
//   to, started for it; frames are its calls of SDL_RenderPresent (tools/web/frame_clock.c,
//   loaded with LD_PRELOAD). Its sound goes to SDL's disk driver, written to /dev/null at the
//   pace of a sound card, as the headless browser plays its sound to a device of its own.
// Neither side's figure holds this script, which only looks at the ends of the span.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { openChromium, pause } from './devtools.mjs';
import { frameHooks } from './frame_hooks.mjs';
import { cpuBetween, treeSnapshot } from './process_cpu.mjs';
import { serveSite } from './serve_site.mjs';

const [site, zarvok] = process.argv.slice(2);
if (!site || !zarvok) {
  console.error('usage: measure_frames.mjs SITE ZARVOK');
  process.exit(2);
}
const rounds = Number(process.env.ROUNDS ?? 3);
const settle = Number(process.env.SETTLE ?? 5);
const seconds = Number(process.env.SECONDS ?? 10);
const [width, height] = [540, 960];
const agreePoint = [165, 637];  // the consent form's Agree, on the 540x960 page
const consentGiven = 'mediation networks: agree';
const chromiumFlags = (process.env.CHROMIUM_FLAGS ?? '').split(' ').filter(Boolean);

const scratch = mkdtempSync(join(tmpdir(), 'zarvok-frames-'));
const frameClock = join(scratch, 'frame_clock.so');
execFileSync('cc', ['-shared', '-fPIC', '-O2', '-o', frameClock,
  new URL('frame_clock.c', import.meta.url).pathname, '-ldl']);

async function waitFor(what, limitSeconds, condition) {
  for (const until = Date.now() + limitSeconds * 1000; ;) {
    if (await condition()) return;
    if (Date.now() > until) throw new Error(`${what}: not within ${limitSeconds} s`);
    await pause(100);
  }
}

// The steady span of one side: `frames()` reads how many it has drawn, `times(from)` the times
// (in seconds) of the frames from that count on, `roots` its processes.
async function steadySpan({ roots, role, frames, times }) {
  await pause(settle * 1000);
  const startFrames = await frames();
  const startCpu = treeSnapshot(roots, role);
  const startWall = performance.now();
  await pause(seconds * 1000);
  const endFrames = await frames();
  const endCpu = treeSnapshot(roots, role);
  const wall = (performance.now() - startWall) / 1000;
  return { frames: endFrames - startFrames, wall, cpu: cpuBetween(startCpu, endCpu),
    times: await times(startFrames) };
}

function chromiumRole(args) {
  const type = args.find((a) => a.startsWith('--type='))?.slice(7);
  if (!type) return 'browser';
  const subType = args.find((a) => a.startsWith('--utility-sub-type='))?.split('.').pop();
  return subType ? `${type} ${subType}` : type;
}

async function browserRound() {
  const lines = [];
  const server = await serveSite(site);
  const page = await openChromium({ width, height, args: chromiumFlags,
    onConsole: (line) => lines.push(line) });
  try {
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: frameHooks });
    await page.navigate(server.base);
    await waitFor('the first drawn frame', 60, () => page.evaluate('window.zarvokFirstFrame !== undefined'));
    await pause(1500);  // the consent form slides in
    for (const type of ['mousePressed', 'mouseReleased']) {
      await page.send('Input.dispatchMouseEvent',
        { type, x: agreePoint[0], y: agreePoint[1], button: 'left', clickCount: 1 });
    }
    await waitFor(`the consent ("${consentGiven}" on the console)`, 10,
      () => lines.some((line) => line.includes(consentGiven)));
    return await steadySpan({
      roots: [page.pid],
      role: chromiumRole,
      frames: () => page.evaluate('window.zarvokFrames'),
      times: async (from) => (await page.evaluate(`window.zarvokFrameTimes.slice(${from})`)).map((t) => t / 1000),
    });
  } catch (error) {
    throw new Error(`browser: ${error.message}\n${lines.slice(-30).join('\n')}`);
  } finally {
    await page.close();
    server.close();
  }
}

// Starts Xvfb on a free display; resolves to { process, display }.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it gave its display`)));
  });
  return { process: xvfb, display };
}

const ended = (child) => (child.exitCode !== null || child.signalCode !== null ? Promise.resolve()
  : new Promise((resolve) => child.on('exit', resolve)));

// The native log, a count then a ring of times (tools/web/frame_clock.c).
const slots = 1 << 16;
function readFrameClock(file) {
  try {
    const bytes = readFileSync(file);
    return { count: Number(bytes.readBigUInt64LE(0)), time: (n) => bytes.readDoubleLE(8 + 8 * (n % slots)) };
  } catch {
    return { count: 0, time: () => NaN };
  }
}

async function nativeRound(round) {
  const dataDir = mkdtempSync(join(scratch, `native-${round}-`));
  const clockFile = join(dataDir, 'frames');
  const x = await startXvfb();
  const lines = [];
  // stdbuf (which then runs the game in its place) makes the log come line by line.
  const game = spawn('stdbuf', ['-oL', zarvok, '--data-dir', dataDir, '--window', `${width}x${height}`,
    '--press', 'ConsentWindow.BtnAgree'], {
    env: { ...process.env, DISPLAY: x.display, LD_PRELOAD: frameClock, ZARVOK_FRAME_CLOCK: clockFile,
      SDL_AUDIODRIVER: 'disk', SDL_DISKAUDIOFILE: '/dev/null' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  for (const stream of [game.stdout, game.stderr]) {
    stream.on('data', (chunk) => lines.push(...String(chunk).split('\n').filter(Boolean)));
  }
  try {
    await waitFor(`the consent ("${consentGiven}" in the game's log)`, 60, () => {
      if (game.exitCode !== null) throw new Error(`the game ended (${game.exitCode})`);
      return lines.some((line) => line.includes(consentGiven));
    });
    return await steadySpan({
      roots: [game.pid, x.process.pid],
      role: (args, pid) => (pid === x.process.pid ? 'Xvfb' : basename(args[0] ?? '?')),
      frames: () => readFrameClock(clockFile).count,
      times: (from) => {
        const clock = readFrameClock(clockFile);
        return Array.from({ length: clock.count - from }, (_, i) => clock.time(from + i));
      },
    });
  } catch (error) {
    throw new Error(`native: ${error.message}\n${lines.slice(-30).join('\n')}`);
  } finally {
    game.kill('SIGTERM');
    await Promise.race([ended(game), pause(5000)]);
    x.process.kill('SIGTERM');
    await ended(x.process);
  }
}

const ms = (s) => (1000 * s).toFixed(2);
function describe(span) {
  const gaps = span.times.slice(1).map((t, i) => t - span.times[i]).sort((a, b) => a - b);
  const at = (share) => gaps[Math.min(gaps.length - 1, Math.floor(share * gaps.length))];
  const perFrame = span.cpu.total / span.frames;
  const parts = Object.entries(span.cpu.byRole).sort((a, b) => b[1] - a[1])
    .map(([role, spent]) => `${role} ${ms(spent / span.frames)}`).join(', ');
  return `${span.frames} frames in ${span.wall.toFixed(2)} s, ${(span.frames / span.wall).toFixed(1)} a second; ` +
    `apart: median ${ms(at(0.5))} ms, 95% within ${ms(at(0.95))}, longest ${ms(gaps.at(-1))}; ` +
    `CPU ${ms(perFrame)} ms a frame (${parts}; ${span.cpu.processes} processes` +
    `${span.cpu.ended ? `, ${span.cpu.ended} ended during the span` : ''})\n  busiest threads, ms a frame: ` +
    Object.entries(span.cpu.byThread).sort((a, b) => b[1].seconds - a[1].seconds).slice(0, 8)
      .map(([name, { seconds, threads }]) => `${name}${threads > 1 ? ` x${threads}` : ''} ${ms(seconds / span.frames)}`)
      .join(', ');
}

const ratios = [];
const perFrame = { browser: [], native: [] };
try {
  for (let round = 1; round <= rounds; ++round) {
    const sides = round % 2 ? ['browser', 'native'] : ['native', 'browser'];
    const spans = {};
    for (const side of sides) {
      spans[side] = side === 'browser' ? await browserRound() : await nativeRound(round);
      console.log(`round ${round}, ${side}: ${describe(spans[side])}`);
      perFrame[side].push(spans[side].cpu.total / spans[side].frames);
    }
    ratios.push(perFrame.browser.at(-1) / perFrame.native.at(-1));
    console.log(`round ${round}: CPU a frame, browser / native = ${ratios.at(-1).toFixed(2)}`);
  }
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`median of ${rounds} rounds: browser ${ms(median(perFrame.browser))} ms a frame, native ` +
  `${ms(median(perFrame.native))} ms; browser / native ${median(ratios).toFixed(2)} ` +
  `(rounds: ${ratios.map((r) => r.toFixed(2)).join(', ')})`);
process.exit(0);
