// The planner page's figures in Debian's headless Chromium, opened from disk:
// its size and the core's, the time to its first drawn fight with both
// matchup tables beside a blank page's load in the same browser, and the time
// a change takes, at full speed and with the CPU slowed 4x (as a phone)
// through the DevTools protocol.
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
// The core: its script, and the WebAssembly module embedded in it.
const coreText = fs.readFileSync(path.join(webDir, "orvask-core.js"), "latin1");
const embedded = /(?:base64,|")([A-Za-z0-9+/]{1000,}={0,2})"/.exec(coreText);
const moduleBytes = embedded ? Buffer.from(embedded[1], "base64").length : 0;

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
});

// Each page runs at the given CPU slowdown (1: full speed).
async function newPage(slowdown) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  return page;
}

// First render: from the start of the navigation (the page's time origin) to
// the end of the script's first drawing (the fight and both matchup tables),
// and to the end of that drawing's style and layout, each run in a fresh
// page. The layout is forced by the measurement, as the change's is below:
// the page itself leaves it to the browser's next frame.
const browserPid = browser.process().pid;
function layoutAfterDrawing() {
  Object.defineProperty(window, "plannerReady", {
    configurable: true,
    set(value) {
      void document.body.offsetHeight;
      Object.defineProperty(window, "plannerReady", { value, writable: true });
      window.plannerLaidOut = performance.now();
    },
  });
}
async function firstRenders(slowdown) {
  const figures = { drawn: [], laidOut: [], scripts: [], core: [], cpu: [] };
  for (let i = 0; i < runs; i++) {
    const page = await newPage(slowdown);
    await page.evaluateOnNewDocument(layoutAfterDrawing);
    const cpuBefore = browserCpuMs(browserPid);
    await page.goto(pageUrl);
    // Polled now and then: polling on every frame would add the frames' work.
    await page.waitForFunction("window.plannerReady || window.plannerFailed", { timeout: 30000, polling: 100 });
    figures.cpu.push(browserCpuMs(browserPid) - cpuBefore);
    const [scripts, core, drawn, laidOut] = await page.evaluate(() => [
      performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd, window.plannerCoreReady,
      window.plannerReady, window.plannerLaidOut]);
    figures.scripts.push(scripts);
    figures.core.push(core);
    figures.drawn.push(drawn);
    figures.laidOut.push(laidOut);
    await page.close();
  }
  return figures;
}

// A change: the form's change event through the core to the drawn fight and
// matchup tables, with the layout it causes, alternating two values so that
// every cell moves. A guard's change asks for the fight and the table that
// fixes the guard; a matchup choice's asks for the fight and both tables.
const CHANGES = [
  { what: "the guard", select: "select[name='guard.index']", values: ["5", "20"] },
  { what: "the direction", select: "select[name='direction']", values: ["0", "3"] },
];
async function changes(slowdown) {
  const page = await newPage(slowdown);
  await page.goto(pageUrl);
  await page.waitForFunction("window.plannerReady", { timeout: 30000 });
  const times = {};
  for (const change of CHANGES) {
    times[change.what] = await page.evaluate(({ select: selector, values }) => {
      const select = document.querySelector(selector);
      const all = [];
      for (let i = 0; i < 200; i++) {
        select.value = values[i % 2];
        const start = performance.now();
        select.dispatchEvent(new Event("change", { bubbles: true }));
        void document.getElementById("matchups").offsetHeight;  // style and layout included
        all.push(performance.now() - start);
      }
      return all;
    }, change);
  }
  // The core's part: the same requests in a module of its own, without drawing.
  times.core = await page.evaluate(async (link) => {
    const run = (await createOrvaskCore()).cwrap("orvask_calc", "string", ["string"]);
    const settings = new URLSearchParams(link);
    const attack = settings.get("attack"), guard = settings.get("guard"), rank = settings.get("red-rank");
    const requests = [["show", "--attack", attack, "--guard", guard, "--red-rank", rank, "--json"],
                      ["matchups", "--guard", guard, "--red-rank", rank, "--json"],
                      ["matchups", "--attack", attack, "--red-rank", rank, "--json"]];
    const per = requests.map(() => []);
    for (let i = 0; i < 50; i++)
      requests.forEach((words, r) => {
        const start = performance.now();
        JSON.parse(run(words.join("\n")));
        per[r].push(performance.now() - start);
      });
    return per;
  }, link);
  await page.close();
  return times;
}

// The floor: a page with one paragraph, to its DOMContentLoaded, in the same browser.
const blankFolder = fs.mkdtempSync(path.join(os.tmpdir(), "orvask-blank-"));
fs.writeFileSync(path.join(blankFolder, "blank.html"), '<!DOCTYPE html><meta charset="utf-8"><p>blank</p>');
async function blankLoads(slowdown) {
  const loads = [];
  for (let i = 0; i < runs; i++) {
    const page = await newPage(slowdown);
    await page.goto(pathToFileURL(path.join(blankFolder, "blank.html")).href);
    loads.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd));
    await page.close();
  }
  return loads;
}

const results = [];
for (const slowdown of [1, 4])
  results.push({ slowdown, first: await firstRenders(slowdown), change: await changes(slowdown),
                 blank: await blankLoads(slowdown) });
fs.rmSync(blankFolder, { recursive: true, force: true });
await browser.close();

console.log(`page size (every file of ${webDir})   ${(bytes / 1024).toFixed(1)} KB    target < 500 KB`);
console.log(`  the core: orvask-core.js ${(coreText.length / 1024).toFixed(1)} KB, ` +
            `its WebAssembly module ${(moduleBytes / 1024).toFixed(1)} KB`);
for (const { slowdown, first, change, blank } of results) {
  const speed = slowdown === 1 ? "full speed" : `CPU slowed ${slowdown}x`;
  console.log(`${speed}:`);
  const ratio = (v) => (median(v) / median(blank)).toFixed(2);
  console.log(`  first render (fight and both matchup tables drawn), median / max of ${runs}    ` +
              `${ms(median(first.drawn))} / ${ms(Math.max(...first.drawn))}    target < 100 ms`);
  console.log(`  a blank page loaded in the same browser, median of ${runs}    ${ms(median(blank))}; ` +
              `first render / blank page    ${ratio(first.drawn)}    target <= 3`);
  console.log(`    of which: page and scripts loaded ${ms(median(first.scripts))}, core compiled ` +
              `${ms(median(first.core))} (medians, from the start); with the drawing's style and layout ` +
              `${ms(median(first.laidOut))} (${ratio(first.laidOut)} blank pages)`);
  console.log(`    browser CPU time until then, median    ${ms(median(first.cpu))}`);
  for (const { what } of CHANGES)
    console.log(`  change of ${what} to drawn fight and matchup tables, median / p95 of 200    ` +
                `${ms(median(change[what]))} / ${ms(p95(change[what]))}    target < 16.7 ms (a frame)`);
  const [show, guardFixed, attackFixed] = change.core.map(median);
  console.log(`    the core's part, medians of 50: show ${ms(show)}, matchups --guard ${ms(guardFixed)}, ` +
              `matchups --attack ${ms(attackFixed)}`);
}
