import puppeteer from "puppeteer-core";
import { pathToFileURL } from "node:url";
import path from "node:path";
import fs from "node:fs";
const webDir = path.resolve(process.argv[2]);
const out = process.argv[3];
const url = pathToFileURL(path.join(webDir, "index.html")).href + "?attack=genma:1:3&guard=red:2";
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"] });
for (let i = 0; i < 2; i++) {
  const page = await browser.newPage();
  const s = await page.createCDPSession();
  await s.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  if (i == 1) await page.tracing.start({ path: out, categories: ["devtools.timeline", "v8", "v8.wasm", "disabled-by-default-devtools.timeline", "blink.user_timing", "loading"] });
  await page.goto(url);
  await page.waitForFunction("window.plannerReady", { polling: 100 });
  const r = await page.evaluate(() => [performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd, window.plannerCoreReady, window.plannerReady, performance.timeOrigin]);
  if (i == 1) { await page.tracing.stop(); console.log(JSON.stringify(r)); }
  await page.close();
}
await browser.close();
