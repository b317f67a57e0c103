// The planner page's figures in Debian's headless Chromium, opened from disk:
// its size, the time to its first drawn fight and the time a change takes.
//   node measure-web.mjs WEB_DIR [RUNS]
import puppeteer from "puppeteer-core";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [webDir, runsText] = process.argv.slice(2);
if (!webDir) {
  console.error("usage: node measure-web.mjs WEB_DIR [RUNS]");
  process.exit(2);
}
const runs = Number(runsText || 15);
const link = "?attack=red:1:choice=1:pinned=1&guard=genma:1:3:light=2:ability=-4:row=3&red-rank=12";
const pageUrl = pathToFileURL(path.resolve(webDir, "index.html")).href + link;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
function p95(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(sorted.length * 0.95) - 1)];
}
const ms = (v) => v.toFixed(1) + " ms";

// CPU time (user + system) of the browser and every process it started, from
// /proc: unlike wall time it does not grow while the machine is busy with
// other work.
function browserCpuMs(rootPid) {
  const ticksPerMs = 100 / 1000;  // USER_HZ
  const children = new Map();
  const times = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try { stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8"); } catch { continue; }
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    const ppid = Number(fields[1]);
    if (!children.has(ppid)) children.set(ppid, []);
    children.get(ppid).push(Number(entry));
    times.set(Number(entry), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  const pending = [rootPid];
  while (pending.length) {
    const pid = pending.pop();
    total += times.get(pid) || 0;
    pending.push(...(children.get(pid) || []));
  }
  return total / ticksPerMs;
}

let bytes = 0;
for (const name of fs.readdirSync(webDir)) bytes += fs.statSync(path.join(webDir, name)).size;

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
});

// First render: from the start of the navigation (the page's time origin) to
// the end of the script's first drawing, each run in a fresh page.
const browserPid = browser.process().pid;
const firstRenders = [], scriptsRun = [], coresReady = [], cpu = [];
for (let i = 0; i < runs; i++) {
  const page = await browser.newPage();
  const cpuBefore = browserCpuMs(browserPid);
  await page.goto(pageUrl);
  // Polled now and then: polling on every frame would add the frames' work.
  await page.waitForFunction("window.plannerReady || window.plannerFailed", { timeout: 15000, polling: 100 });
  cpu.push(browserCpuMs(browserPid) - cpuBefore);
  const [scripts, core, drawn] = await page.evaluate(() => [
    performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd, window.plannerCoreReady,
    window.plannerReady]);
  scriptsRun.push(scripts);
  coresReady.push(core);
  firstRenders.push(drawn);
  await page.close();
}

// The floor: a page with one paragraph, to its DOMContentLoaded, in the same browser.
const blankFolder = fs.mkdtempSync(path.join(os.tmpdir(), "orvask-blank-"));
fs.writeFileSync(path.join(blankFolder, "blank.html"), '<!DOCTYPE html><meta charset="utf-8"><p>blank</p>');
const blanks = [], blankCpu = [];
for (let i = 0; i < runs; i++) {
  const page = await browser.newPage();
  const cpuBefore = browserCpuMs(browserPid);
  await page.goto(pathToFileURL(path.join(blankFolder, "blank.html")).href);
  blankCpu.push(browserCpuMs(browserPid) - cpuBefore);
  blanks.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd));
  await page.close();
}
fs.rmSync(blankFolder, { recursive: true, force: true });

// A change: the form's change event through the core to the drawn tables,
// with the layout it causes, alternating two fights so that every cell moves.
const page = await browser.newPage();
await page.goto(pageUrl);
await page.waitForFunction("window.plannerReady", { timeout: 15000 });
const changes = await page.evaluate(() => {
  const select = document.querySelector("select[name='guard.index']");
  const times = [];
  for (let i = 0; i < 200; i++) {
    select.value = String(i % 2 ? 5 : 20);
    const start = performance.now();
    select.dispatchEvent(new Event("change", { bubbles: true }));
    void document.getElementById("overlay").offsetHeight;  // style and layout included
    times.push(performance.now() - start);
  }
  return times;
});
await browser.close();

console.log(`page size (every file of ${webDir})   ${(bytes / 1024).toFixed(1)} KB    target < 500 KB`);
console.log(`first render, median / max of ${runs}    ${ms(median(firstRenders))} / ${ms(Math.max(...firstRenders))}    target < 300 ms`);
console.log(`  of which: page and scripts loaded ${ms(median(scriptsRun))}, core compiled ${ms(median(coresReady))} (medians, from the start)`);
console.log(`  browser CPU time until then, median    ${ms(median(cpu))}`);
console.log(`  baseline: a blank page loaded in ${ms(median(blanks))}, browser CPU time ${ms(median(blankCpu))} (medians)`);
console.log(`change to drawn tables, median / p95 of 200    ${ms(median(changes))} / ${ms(p95(changes))}    target < 16.7 ms (a frame)`);
