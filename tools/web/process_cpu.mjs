// The CPU time of whole process trees, read from /proc, so that a figure counts every process that
// takes part in drawing a frame (a browser's GPU, renderer and helper processes, a native game's X
// server), each with all its threads, and says which threads spent it.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';

const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// { name, ppid, seconds, waited } of a live process or thread (`path` is /proc/PID or
// /proc/PID/task/TID): its user and system time (a process's: all its threads) and that of its
// children that ended and were waited for; undefined once it is gone.
function readStat(path) {
  let text;
  try {
    text = readFileSync(`${path}/stat`, 'utf8');
  } catch {
    return undefined;
  }
  // The name in parentheses may hold spaces and parentheses: the fields start after the last ')'.
  const name = text.slice(text.indexOf('(') + 1, text.lastIndexOf(')'));
  const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
  const [utime, stime, cutime, cstime] = fields.slice(11, 15).map(Number);
  return { name, ppid: Number(fields[1]), seconds: (utime + stime) / ticksPerSecond,
    waited: (cutime + cstime) / ticksPerSecond };
}

// Its words: Chromium's helpers write theirs into the first argument, spaces between.
function commandLine(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/).filter(Boolean);
  } catch {
    return [];
  }
}

// Thread id -> { name, seconds } of a live process.
function threadsOf(pid) {
  const threads = new Map();
  let ids = [];
  try {
    ids = readdirSync(`/proc/${pid}/task`);
  } catch {
    return threads;
  }
  for (const tid of ids) {
    const thread = readStat(`/proc/${pid}/task/${tid}`);
    if (thread) threads.set(tid, { name: thread.name, seconds: thread.seconds });
  }
  return threads;
}

// The processes of the trees under `roots` now: a Map from pid to { seconds, role, threads },
// where `role(args, pid)` names what a process is from its command line (say, "gpu-process").
export function treeSnapshot(roots, role) {
  const all = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const process = readStat(`/proc/${name}`);
    if (process) all.set(Number(name), process);
  }
  const children = new Map();
  for (const [pid, process] of all) {
    if (!children.has(process.ppid)) children.set(process.ppid, []);
    children.get(process.ppid).push(pid);
  }
  const found = new Map();
  const visit = (pid) => {
    const process = all.get(pid);
    if (!process || found.has(pid)) return;
    found.set(pid, { seconds: process.seconds + process.waited, role: role(commandLine(pid), pid),
      threads: threadsOf(pid) });
    for (const child of children.get(pid) ?? []) visit(child);
  };
  for (const root of roots) visit(root);
  return found;
}

// The CPU seconds spent between two snapshots: in all, by role, and by thread (as "role: name",
// the digits of numbered workers as N, with how many threads of that name there were), and how
// many processes there were. A process that started meanwhile counts from nothing. One that
// ended meanwhile comes back whole, its time before the span included, in its parent's time for
// waited-for children: `ended` says how many did, as such a figure may hold more than the span.
export function cpuBetween(before, after) {
  const byRole = {};
  const byThread = {};
  let total = 0;
  for (const [pid, now] of after) {
    const then = before.get(pid);
    const spent = now.seconds - (then?.seconds ?? 0);
    byRole[now.role] = (byRole[now.role] ?? 0) + spent;
    total += spent;
    for (const [tid, thread] of now.threads) {
      const key = `${now.role}: ${thread.name.replace(/\d+/g, 'N')}`;
      const entry = (byThread[key] ??= { seconds: 0, threads: 0 });
      entry.seconds += thread.seconds - (then?.threads.get(tid)?.seconds ?? 0);
      entry.threads += 1;
    }
  }
  const ended = [...before.keys()].filter((pid) => !after.has(pid)).length;
  return { total, byRole, byThread, processes: after.size, ended };
}
