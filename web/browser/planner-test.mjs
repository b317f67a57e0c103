// The planner page in headless Chromium, opened from disk and served over
// HTTP: fights through links against the calculator's own output, links that
// round-trip, bad links and their messages, and the page's security policy.
// Prints "web: N passed, M failed".
//   node planner-test.mjs WEB_DIR CALC_BINARY
import puppeteer from "puppeteer-core";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [webDir, calcBinary] = process.argv.slice(2);
if (!webDir || !calcBinary) {
  console.error("usage: node planner-test.mjs WEB_DIR CALC_BINARY");
  process.exit(2);
}
const pageUrl = pathToFileURL(path.resolve(webDir, "index.html")).href;
const pageFolder = pathToFileURL(path.resolve(webDir)).href + "/";
let passed = 0, failed = 0;

function check(name, problems) {
  if (problems.length === 0) {
    passed++;
    console.log("ok - " + name);
  } else {
    failed++;
    console.log("FAIL - " + name + "\n    " + problems.join("\n    "));
  }
}

function expectEqual(problems, what, actual, expected) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) problems.push(what + ": got " + a + ", expected " + e);
}

// The link of a calculator command line: --name value becomes name=value.
function linkOf(args) {
  const parts = [];
  for (let i = 0; i < args.length; i += 2) parts.push(args[i].slice(2) + "=" + args[i + 1]);
  return parts.length ? "?" + parts.join("&") : "";
}

function colorText(colorref) {
  return "rgb(" + (colorref & 0xff) + ", " + ((colorref >> 8) & 0xff) + ", " + ((colorref >> 16) & 0xff) + ")";
}

// What the page shows, in the calculator's JSON shape with colours as CSS.
function readPage() {
  const label = (id) => {
    const node = document.getElementById(id);
    return { text: node.textContent, text_color: node.style.color, back_color: node.style.backgroundColor };
  };
  const rows = (id) => [...document.querySelectorAll("#" + id + " tbody tr")].map((tr) => [...tr.cells]);
  const texts = (id) => rows(id).map((cells) => cells.map((td) => td.textContent));
  const backs = (id) => rows(id).map((cells) => cells.map((td) => td.style.backgroundColor));
  const visibleErrors = [...document.querySelectorAll(".error")].filter((n) => n.textContent !== "")
    .map((n) => n.id + ": " + n.textContent);
  return {
    attack_label: label("attack-label"), guard_label: label("guard-label"), actions: texts("actions"),
    upper: texts("upper"), upper_back: backs("upper"), lower: texts("lower"), lower_back: backs("lower"),
    errors: visibleErrors,
  };
}

function expectedView(json) {
  const label = (l) => ({ text: l.text, text_color: colorText(l.text_color), back_color: colorText(l.back_color) });
  const backs = (table) => table.map((row) => row.map(colorText));
  return {
    attack_label: label(json.attack_label), guard_label: label(json.guard_label), actions: json.actions,
    upper: json.upper, upper_back: backs(json.upper_back), lower: json.lower, lower_back: backs(json.lower_back),
  };
}

function compareView(problems, shown, json) {
  const expected = expectedView(json);
  for (const key of Object.keys(expected)) expectEqual(problems, key, shown[key], expected[key]);
}

function calcShow(args) {
  return JSON.parse(execFileSync(calcBinary, ["show", ...args, "--json"], { encoding: "utf8" }));
}

// A copy of the page's folder, which some tests add to, from disk and over
// HTTP: the policy's 'self' is then an origin rather than files on disk.
const servedDir = fs.mkdtempSync(path.join(os.tmpdir(), "orvask-planner-served-"));
for (const name of fs.readdirSync(webDir)) fs.copyFileSync(path.join(webDir, name), path.join(servedDir, name));
const servedFolder = pathToFileURL(servedDir).href + "/";
const contentTypes = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
const server = http.createServer((request, response) => {
  const name = path.basename(new URL(request.url, "http://localhost").pathname);
  const file = path.join(servedDir, name);
  if (!(path.extname(name) in contentTypes) || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { "Content-Type": contentTypes[path.extname(name)] + "; charset=utf-8" });
  response.end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const serverFolder = "http://127.0.0.1:" + server.address().port + "/";

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
});
const page = await browser.newPage();
const pageErrors = [], strayRequests = [], violations = [];
page.on("pageerror", (error) => pageErrors.push(error.message));
page.on("request", (request) => {
  const url = request.url();
  const own = [pageFolder, servedFolder, serverFolder, "data:"].some((start) => url.startsWith(start));
  if (!own) strayRequests.push(url);
});
// Every refusal of the page's security policy, as the page reports it and as
// the browser logs it.
await page.exposeFunction("reportViolation", (text) => violations.push(text));
await page.evaluateOnNewDocument(() => {
  document.addEventListener("securitypolicyviolation",
    (event) => window.reportViolation(event.violatedDirective + " refused " + (event.blockedURI || "inline")));
});
page.on("console", (message) => {
  if (message.text().includes("Content Security Policy")) violations.push("console: " + message.text());
});

async function open(search, url = pageUrl) {
  await page.goto(url + search);
  await page.waitForFunction("window.plannerReady || window.plannerFailed", { timeout: 15000 });
  return page.evaluate(readPage);
}

// Polls a condition of this side with a deadline; false when it never held.
async function waitUntil(condition, timeout = 5000) {
  for (const deadline = Date.now() + timeout; !condition(); ) {
    if (Date.now() > deadline) return false;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return true;
}

// The page writes its address just after drawing: wait for the expected one,
// with a deadline, and give what it then is.
async function addressAfter(expected) {
  await page.waitForFunction((q) => decodeURIComponent(location.search) === q, { timeout: 5000 }, expected)
    .catch(() => {});
  return page.evaluate(() => decodeURIComponent(location.search));
}

// Links are checked with every page error, stray request and refusal of the
// page's security policy seen on the way.
function pageProblems() {
  const problems = pageErrors.splice(0).map((m) => "script error: " + m);
  problems.push(...violations.splice(0).map((v) => "security policy: " + v));
  return problems.concat(strayRequests.splice(0).map((u) => "request beyond the page's files: " + u));
}

// ---- fights: the calculator's own test cases and a few more, in canonical form
const fights = [
  [],
  ["--attack", "red:1:choice=1:pinned=1", "--guard", "genma:1:3:light=2:ability=-4:row=3", "--red-rank", "12"],
  ["--attack", "genma:0:2", "--guard", "blue:0:row=1:pinned=1", "--blue-rank", "7"],
  ["--attack", "genma:0:2", "--attack-rank", "4"],
  ["--attack", "genma:0:2", "--attack-modifier", "1"],
  ["--attack", "genma:0:1:pinned=1", "--guard", "red:0", "--red-rank", "50", "--brightness", "2"],
  ["--attack", "blue:25:ability=4:choice=1:pinned=1", "--guard", "genma:31:5:light=-2:speed=-4:row=4",
   "--blue-rank", "33", "--brightness", "3", "--guard-rank", "2", "--guard-modifier", "3"],
  ["--attack", "genma:17:4:light=2:ability=4:speed=4", "--guard", "blue:12:ability=-4:row=2", "--blue-rank", "21",
   "--attack-modifier", "2", "--guard-modifier", "1"],
];
for (const args of fights) {
  const link = linkOf(args);
  const problems = [];
  const shown = await open(link);
  compareView(problems, shown, calcShow(args));
  expectEqual(problems, "address after opening", await addressAfter(link), link);
  expectEqual(problems, "messages", shown.errors, []);
  check("fight " + (link || "(empty link)"), problems.concat(pageProblems()));
}

// ---- served over HTTP the page works the same
{
  const problems = [];
  const shown = await open(linkOf(fights[1]), serverFolder + "index.html");
  compareView(problems, shown, calcShow(fights[1]));
  expectEqual(problems, "messages", shown.errors, []);
  check("a fight served over HTTP", problems.concat(pageProblems()));
}

// ---- the page's security policy: what a fault in the page's own script
// might let in runs nothing, whether the page is opened from disk or served.
// Each attempt, if it ran, would add its name to window.ran.
const attempts = {
  "an inline script": () => {
    const script = document.createElement("script");
    script.textContent = "window.ran.push('an inline script')";
    document.body.append(script);
  },
  "an inline handler": () => {
    document.body.insertAdjacentHTML("beforeend", "<img src='data:,' onerror=\"window.ran.push('an inline handler')\">");
  },
  "a data: script": () => {
    const script = document.createElement("script");
    script.src = "data:text/javascript,window.ran.push('a data: script')";
    document.body.append(script);
  },
  "a script from elsewhere": () => {
    const script = document.createElement("script");
    script.src = "http://127.0.0.1:9/elsewhere.js";
    document.body.append(script);
  },
  "text run as code": () => {
    try { eval("window.ran.push('text run as code')"); } catch (error) { /* refused */ }
  },
  "a javascript: link": () => {
    const link = document.createElement("a");
    link.href = "javascript:window.ran.push('a javascript: link')";
    document.body.append(link);
    link.click();
  },
};
// The attempts come from a file beside the page, as the page's own script
// does, so that nothing the test driver runs is exempt from the policy.
fs.writeFileSync(path.join(servedDir, "attempts.js"), "window.ran = [];\n" +
  Object.values(attempts).map((attempt) => "(" + attempt.toString() + ")();\n").join(""));
for (const [where, folder] of [["from disk", servedFolder], ["over HTTP", serverFolder]]) {
  const problems = [];
  await open("?attack=genma:0:1", folder + "index.html");
  problems.push(...pageProblems());
  await page.addScriptTag({ url: "attempts.js" });
  const reports = () => violations.filter((v) => !v.startsWith("console: ")).length;
  // Every attempt is refused with a report; one that ran has run by then.
  if (!await waitUntil(() => reports() >= Object.keys(attempts).length))
    problems.push("refusals reported: " + JSON.stringify(violations));
  const ran = await page.evaluate(() => window.ran);
  expectEqual(problems, "attempts that ran", ran, []);
  // A refused script still shows as a request that failed.
  strayRequests.splice(0);
  violations.splice(0);
  check("the security policy refuses script " + where, problems);
}

// ---- changes update the address without reloading; the new address opens the same fight
{
  const problems = [];
  await open("?attack=genma:0:1:pinned=1&guard=red:0&red-rank=50&brightness=2");
  await page.evaluate(() => { window.notReloaded = true; });
  await page.select("select[name='guard.row']", "3");
  await page.select("select[name='attack.kind']", "blue");
  await page.select("select[name='attack.index']", "4");
  await page.select("select[name='attack.choice']", "1");
  await page.select("select[name='attack-modifier']", "3");
  await page.select("select[name='blue-rank']", "40");
  await page.click("input[name='guard.pinned']");
  // A form sent by the keyboard's Enter stays on the page.
  await page.evaluate(() => document.getElementById("settings").requestSubmit());
  const changed = await page.evaluate(readPage);
  expectEqual(problems, "not reloaded", await page.evaluate(() => window.notReloaded), true);
  const link = "?attack=blue:4:choice=1:pinned=1&guard=red:0:row=3:pinned=1&red-rank=50&blue-rank=40&brightness=2" +
               "&attack-modifier=3";
  expectEqual(problems, "address after the changes", await addressAfter(link), link);
  compareView(problems, changed, calcShow(["--attack", "blue:4:choice=1:pinned=1", "--guard", "red:0:row=3:pinned=1",
                                           "--red-rank", "50", "--blue-rank", "40", "--brightness", "2",
                                           "--attack-modifier", "3"]));
  const reopened = await open(await page.evaluate(() => location.search));
  expectEqual(problems, "reopened", reopened, changed);
  check("a change updates the address, which opens the same fight", problems.concat(pageProblems()));
}

// ---- the swap button exchanges the sides as the panel's does
{
  const problems = [];
  await open("?attack=genma:3:2:pinned=1&guard=red:5:row=2&red-rank=9&attack-rank=4");
  await page.click("#swap");
  const swapped = await page.evaluate(readPage);
  const link = "?attack=red:5:row=2&guard=genma:3:2:pinned=1&red-rank=9&attack-rank=4";
  expectEqual(problems, "address", await addressAfter(link), link);
  compareView(problems, swapped, calcShow(["--attack", "red:5:row=2", "--guard", "genma:3:2:pinned=1", "--red-rank", "9",
                                           "--attack-rank", "4"]));
  check("攻守反転 swaps the sides", problems.concat(pageProblems()));
}

// ---- links written otherwise open the same fight and are written back in one form
{
  const problems = [];
  const shown = await open("?guard=genma:01:3:row=3:ability=-4:light=+2&attack=red:1:pinned=1:choice=1&red-rank=012");
  const link = "?attack=red:1:choice=1:pinned=1&guard=genma:1:3:light=2:ability=-4:row=3&red-rank=12";
  expectEqual(problems, "address", await addressAfter(link), link);
  compareView(problems, shown, calcShow(fights[1]));
  check("a link in another order or with leading zeros", problems.concat(pageProblems()));
}

// ---- bad links: a message beside the setting, the rest of the page still works
const badLinks = [
  ["attack=elf:1", "attack-error", "unknown unit kind"],
  ["attack=genma:32:1", "attack-error", "outside 0..31"],
  ["attack=genma:0:6", "attack-error", "outside 1..5"],
  ["attack=red:26", "attack-error", "outside 0..25"],
  ["attack=genma:0", "attack-error", "expected genma:INDEX:RANK"],
  ["attack=red:x", "attack-error", "expected red:INDEX"],
  ["attack=red:1:row=5", "attack-error", "outside 0..4"],
  ["attack=red:1:pinned=2", "attack-error", "pinned must be 0 or 1"],
  ["attack=red:1:colour=1", "attack-error", "unknown key"],
  ["attack=red:1:light=x", "attack-error", "expected KEY=NUMBER"],
  ["attack=genma:0:1%0A--red-rank%0A5", "attack-error", "制御文字"],
  ["attack=genma:%E0%A4%A", "attack-error", "読めない"],
  ["red-rank=0", "red-rank-error", "1..50"],
  ["blue-rank=51", "blue-rank-error", "1..50"],
  ["blue-rank=", "blue-rank-error", "1..50"],
  ["brightness=abc", "brightness-error", "not a whole number"],
  ["attack-rank=1.5", "attack-rank-error", "not a whole number"],
  ["guard-modifier=99999999999999999999", "guard-modifier-error", "not a whole number"],
  ["colour=red", "link-error", "colour"],
];
for (const [bad, errorId, words] of badLinks) {
  const problems = [];
  // The good settings beside the bad one still apply.
  const ownRank = bad.startsWith("blue-rank");  // a later blue-rank would replace the bad one
  const shown = await open("?" + bad + "&guard=genma:2:3:row=1" + (ownRank ? "" : "&blue-rank=7"));
  const message = shown.errors.find((e) => e.startsWith(errorId + ": ")) || "";
  if (!message.includes(words)) problems.push("message for " + errorId + " missing or without '" + words + "': " + JSON.stringify(shown.errors));
  if (shown.errors.length !== 1) problems.push("one message expected: " + JSON.stringify(shown.errors));
  const good = ["--guard", "genma:2:3:row=1", ...(ownRank ? [] : ["--blue-rank", "7"])];
  compareView(problems, shown, calcShow(good));
  check("bad link " + bad, problems.concat(pageProblems()));
}

// ---- the address is shown as text, never read as markup
{
  const problems = [];
  const shown = await open("?attack=red:1:x=%3Cimg%20src%3Dx%20onerror%3D%22window.injected%3D1%22%3E&%3Cb%3Ebold%3C%2Fb%3E=1");
  const injected = await page.evaluate(() => [window.injected === undefined, document.querySelectorAll("img, b").length]);
  expectEqual(problems, "no markup made from the address", injected, [true, 0]);
  if (!shown.errors.some((e) => e.includes("<img src=x onerror=\"window.injected=1\">")))
    problems.push("the bad value is not shown as written: " + JSON.stringify(shown.errors));
  if (!shown.errors.some((e) => e.includes("<b>bold</b>")))
    problems.push("the unknown setting is not shown as written: " + JSON.stringify(shown.errors));
  check("markup in the address stays text", problems.concat(pageProblems()));
}

// ---- without its core the page says so instead of staying blank
{
  const problems = [];
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "orvask-planner-"));
  for (const name of ["index.html", "planner.css", "planner.js"]) fs.copyFileSync(path.join(webDir, name), path.join(folder, name));
  await page.goto(pathToFileURL(path.join(folder, "index.html")).href + "?attack=genma:0:1");
  await page.waitForFunction("window.plannerReady || window.plannerFailed", { timeout: 15000 });
  const message = await page.evaluate(() => document.getElementById("page-error").textContent);
  if (!message.startsWith("計算部を読み込めませんでした")) problems.push("no message: " + JSON.stringify(message));
  strayRequests.splice(0);  // that folder's own files, the missing core among them
  fs.rmSync(folder, { recursive: true, force: true });
  check("a page without its core names the fault", problems.concat(pageProblems()));
}

await browser.close();
server.close();
fs.rmSync(servedDir, { recursive: true, force: true });
console.log("web: " + passed + " passed, " + failed + " failed");
process.exit(failed ? 1 : 0);
