import puppeteer from "puppeteer-core";
import { pathToFileURL } from "node:url";
import path from "node:path";
const url = pathToFileURL(path.join(path.resolve(process.argv[2]), "index.html")).href + "?attack=genma:1:3&guard=red:2";
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"] });
for (let i = 0; i < 3; i++) {
  const page = await browser.newPage();
  const s = await page.createCDPSession();
  await s.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.goto(url);
  await page.waitForFunction("window.plannerReady", { polling: 100 });
  console.log(JSON.stringify(await page.evaluate(() => [window.plannerCoreReady, window.plannerReady, window.calcTimes])));
  await page.close();
}
await browser.close();
