import puppeteer from "puppeteer-core";
import { pathToFileURL } from "node:url";
import path from "node:path";
const webDir = path.resolve(process.argv[2]);
const url = pathToFileURL(path.join(webDir, "index.html")).href + "?attack=genma:1:3&guard=red:2";
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"] });
const self = new Map(), total = new Map();
for (let i = 0; i < 6; i++) {
  const page = await browser.newPage();
  const s = await page.createCDPSession();
  await s.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await s.send("Profiler.enable");
  await s.send("Profiler.setSamplingInterval", { interval: 50 });
  await s.send("Profiler.start");
  await page.goto(url);
  await page.waitForFunction("window.plannerReady", { polling: 100 });
  const { profile } = await s.send("Profiler.stop");
  if (i > 0) {
    const byId = new Map(profile.nodes.map((n) => [n.id, n]));
    const dt = new Map();
    for (let k = 0; k < profile.samples.length; k++) dt.set(profile.samples[k], (dt.get(profile.samples[k]) || 0) + profile.timeDeltas[k]);
    const parent = new Map();
    for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
    for (const [id, us] of dt) {
      const n = byId.get(id);
      const key = n.callFrame.functionName + " " + n.callFrame.url.split("/").pop() + ":" + n.callFrame.lineNumber;
      self.set(key, (self.get(key) || 0) + us / 5000);
      const seen = new Set();
      for (let p = id; p; p = parent.get(p)) {
        const m = byId.get(p); const k2 = m.callFrame.functionName + " " + m.callFrame.url.split("/").pop() + ":" + m.callFrame.lineNumber;
        if (seen.has(k2)) continue; seen.add(k2);
        total.set(k2, (total.get(k2) || 0) + us / 5000);
      }
    }
  }
  await page.close();
}
await browser.close();
console.log("SELF"); for (const [k, v] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 70)) console.log(v.toFixed(1), k);
console.log("TOTAL"); for (const [k, v] of [...total].sort((a, b) => b[1] - a[1]).slice(0, 45)) console.log(v.toFixed(1), k);
