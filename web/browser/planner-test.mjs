// The planner page in headless Chromium, opened from disk: fights through
// links against the calculator's own output, links that round-trip, bad links
// and their messages. Prints "web: N passed, M failed".
//   node planner-test.mjs WEB_DIR CALC_BINARY
import puppeteer from "puppeteer-core";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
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

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
});
const page = await browser.newPage();
const pageErrors = [], strayRequests = [];
page.on("pageerror", (error) => pageErrors.push(error.message));
page.on("request", (request) => {
  if (!request.url().startsWith(pageFolder) && !request.url().startsWith("data:")) strayRequests.push(request.url());
});

async function open(search) {
  await page.goto(pageUrl + search);
  await page.waitForFunction("window.plannerReady || window.plannerFailed", { timeout: 15000 });
  return page.evaluate(readPage);
}

// The page writes its address just after drawing: wait for the expected one,
// with a deadline, and give what it then is.
async function addressAfter(expected) {
  await page.waitForFunction((q) => decodeURIComponent(location.search) === q, { timeout: 5000 }, expected)
    .catch(() => {});
  return page.evaluate(() => decodeURIComponent(location.search));
}

// Links are checked with every page error and stray request seen on the way.
function pageProblems() {
  const problems = pageErrors.splice(0).map((m) => "script error: " + m);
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
console.log("web: " + passed + " passed, " + failed + " failed");
process.exit(failed ? 1 : 0);
