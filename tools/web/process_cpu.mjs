// The CPU time of whole process trees, read from /proc, so that a figure counts every process that
// takes part in drawing a frame (a browser's GPU, renderer and helper processes, a native game's X
// server), each with all its threads.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';

const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// { pid, ppid, seconds } of a live process: its user and system time, all threads, plus that of
// its children that ended and were waited for; undefined once it is gone.
function readProcess(pid) {
  let text;
  try {
    text = readFileSync(`/proc/${pid}/stat`, 'utf8');
  } catch {
    return undefined;
  }
  // The name in parentheses may hold spaces and parentheses: the fields start after the last ')'.
  const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
  const [utime, stime, cutime, cstime] = fields.slice(11, 15).map(Number);
  return { pid, ppid: Number(fields[1]), seconds: (utime + stime + cutime + cstime) / ticksPerSecond };
}

// Its words: Chromium's helpers write theirs into the first argument, spaces between.
function commandLine(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/).filter(Boolean);
  } catch {
    return [];
  }
}

// The processes of the trees under `roots` now: a Map from pid to { seconds, role }, where
// `role(args, pid)` names what a process is from its command line (say, "gpu-process").
export function treeSnapshot(roots, role) {
  const all = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const process = readProcess(Number(name));
    if (process) all.set(process.pid, process);
  }
  const children = new Map();
  for (const process of all.values()) {
    if (!children.has(process.ppid)) children.set(process.ppid, []);
    children.get(process.ppid).push(process.pid);
  }
  const found = new Map();
  const visit = (pid) => {
    const process = all.get(pid);
    if (!process || found.has(pid)) return;
    found.set(pid, { seconds: process.seconds, role: role(commandLine(pid), pid) });
    for (const child of children.get(pid) ?? []) visit(child);
  };
  for (const root of roots) visit(root);
  return found;
}

// The CPU seconds spent between two snapshots, in all and by role, and how many processes there
// were. A process that started meanwhile counts from nothing. One that ended meanwhile comes back
// whole, its time before the span included, in its parent's time for waited-for children: `ended`
// says how many did, as such a figure may hold more than the span.
export function cpuBetween(before, after) {
  const byRole = {};
  let total = 0;
  for (const [pid, now] of after) {
    const spent = now.seconds - (before.get(pid)?.seconds ?? 0);
    byRole[now.role] = (byRole[now.role] ?? 0) + spent;
    total += spent;
  }
  const ended = [...before.keys()].filter((pid) => !after.has(pid)).length;
  return { total, byRole, processes: after.size, ended };
}
