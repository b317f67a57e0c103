// The planner page in headless Chromium, opened from disk and served over
// HTTP: fights and matchup tables through links against the calculator's own
// output, links that round-trip and their versions, bad links and their
// messages, snapshots opened in the page, a phone's width, and the page's
// security policy.
// Prints "web: N passed, M failed".
//   node planner-test.mjs WEB_DIR CALC_BINARY
import puppeteer from "puppeteer-core";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath, pathToFileURL } from "node:url";

const [webDir, calcPath] = process.argv.slice(2);
if (!webDir || !calcPath) {
  console.error("usage: node planner-test.mjs WEB_DIR CALC_BINARY");
  process.exit(2);
}
const calcBinary = path.resolve(calcPath);
const pageUrl = pathToFileURL(path.resolve(webDir, "index.html")).href;
const pageFolder = pathToFileURL(path.resolve(webDir)).href + "/";
const exampleImage = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../calc/examples/battle.image");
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

// The link the page writes for it: its version first.
function writtenLink(args) {
  return "?v=1" + linkOf(args).replace(/^\?/, "&");
}

function colorText(colorref) {
  return "rgb(" + (colorref & 0xff) + ", " + ((colorref >> 8) & 0xff) + ", " + ((colorref >> 16) & 0xff) + ")";
}

// What the page shows, in the calculator's JSON shape with colours as CSS.
// The page is ready for the player: its first figures drawn and every list
// whole (or its core failed).
const READY = "window.plannerFailed || (window.plannerReady && !window.Planner.state.pendingLists)";

// Ready, and the selects' widths (measured by the browser at the next frame
// after their lists are whole) set.
async function whenReady(tab) {
  await tab.waitForFunction(READY, { timeout: 15000 });
  await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

function readPage() {
  const label = (id) => {
    const node = document.getElementById(id);
    return { text: node.textContent, text_color: node.style.color, back_color: node.style.backgroundColor };
  };
  const rows = (id) => [...document.querySelectorAll("#" + id + " tbody tr")].map((tr) => [...tr.cells]);
  const texts = (id) => rows(id).map((cells) => cells.map((td) => td.textContent));
  const backs = (id) => rows(id).map((cells) => cells.map((td) => td.style.backgroundColor));
  // A matchup row as the calculator lists it: side, title, action, cells.
  const matchups = (id) => rows(id).map((cells) => ({
    side: cells[0].firstChild.dataset.side, title: cells[0].textContent,
    action: cells[1].textContent || null, cells: cells.slice(2).map((td) => td.textContent) }));
  const visibleErrors = [...document.querySelectorAll(".error")].filter((n) => n.textContent !== "")
    .map((n) => n.id + ": " + n.textContent);
  return {
    attack_label: label("attack-label"), guard_label: label("guard-label"), actions: texts("actions"),
    action_name_colors: rows("actions").map((cells) => cells[0].style.color),
    upper: texts("upper"), upper_back: backs("upper"), lower: texts("lower"), lower_back: backs("lower"),
    guard_fixed: matchups("guard-fixed"), attack_fixed: matchups("attack-fixed"),
    errors: visibleErrors,
  };
}

function expectedView(json) {
  const label = (l) => ({ text: l.text, text_color: colorText(l.text_color), back_color: colorText(l.back_color) });
  const backs = (table) => table.map((row) => row.map(colorText));
  return {
    attack_label: label(json.attack_label), guard_label: label(json.guard_label), actions: json.actions,
    action_name_colors: json.action_name_colors.map(colorText),
    upper: json.upper, upper_back: backs(json.upper_back), lower: json.lower, lower_back: backs(json.lower_back),
  };
}

// The matchup rows as the page lists them: the figure ranked is the cell of
// the chosen direction, so it is not shown apart.
function expectedMatchups(json) {
  return json.rows.map((row) => ({ side: row.side, title: row.title, action: row.action, cells: row.cells }));
}

// Both tables against the calculator for the same options: the fight's
// settings without its sides, and the matchup choices. A table without its
// fixed side has no rows.
function compareMatchups(problems, shown, attack, guard, options) {
  const table = (fixed, side) => side === undefined ? [] : expectedMatchups(
    JSON.parse(execFileSync(calcBinary, ["matchups", "--" + fixed, side, ...options, "--json"], { encoding: "utf8" })));
  expectEqual(problems, "この防御側に強い攻撃側", shown.guard_fixed, table("guard", guard));
  expectEqual(problems, "この攻撃側が強い相手", shown.attack_fixed, table("attack", attack));
}

// A command line's sides and its other options apart.
function splitSides(args) {
  const parts = { options: [] };
  for (let i = 0; i < args.length; i += 2) {
    if (args[i] === "--attack" || args[i] === "--guard") parts[args[i].slice(2)] = args[i + 1];
    else parts.options.push(args[i], args[i + 1]);
  }
  return parts;
}

function compareView(problems, shown, json) {
  const expected = expectedView(json);
  for (const key of Object.keys(expected)) expectEqual(problems, key, shown[key], expected[key]);
}

// show with the fight's options of a command line (the matchup choices left out).
const matchupOptions = ["--direction", "--level", "--team", "--row"];
function calcShow(args) {
  const fight = args.filter((word, i) => !matchupOptions.includes(word) && !matchupOptions.includes(args[i - 1]));
  return JSON.parse(execFileSync(calcBinary, ["show", ...fight, "--json"], { encoding: "utf8" }));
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
  await whenReady(page);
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
// with a deadline, and give what it then is. Without a snapshot open the
// address has nothing after "#"; with one, its part there is left out.
async function addressAfter(expected, { snapshot = false } = {}) {
  const address = (withSnapshot) =>
    decodeURIComponent(location.search) + (withSnapshot ? location.hash.replace(/^#snapshot=.*/, "") : location.hash);
  let shown;
  for (const deadline = Date.now() + 5000; (shown = await page.evaluate(address, snapshot)) !== expected; ) {
    if (Date.now() > deadline) break;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return shown;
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
  // the matchup choices, each away from its default
  ["--attack", "genma:5:2:ability=4", "--guard", "red:3:row=2", "--red-rank", "30", "--brightness", "1",
   "--direction", "3", "--level", "4", "--team", "blue", "--row", "2"],
  ["--guard", "genma:9:5:light=-2", "--direction", "1"],
];
for (const args of fights) {
  const link = linkOf(args);
  const problems = [];
  const shown = await open(link);
  compareView(problems, shown, calcShow(args));
  const sides = splitSides(args);
  compareMatchups(problems, shown, sides.attack, sides.guard, sides.options);
  expectEqual(problems, "address after opening", await addressAfter(writtenLink(args)), writtenLink(args));
  expectEqual(problems, "messages", shown.errors, []);
  check("fight " + (link || "(empty link)"), problems.concat(pageProblems()));
}

// ---- the names the page carries (asked of its core when it was built) are
// the calculator's, as its core answers them now, and the side editors list them
{
  const problems = [];
  await open("?attack=blue:7&guard=genma:3:1");
  const carried = await page.evaluate(() => ({
    text: orvaskCoreNames, core: window.Planner.state.run("names\n--json"),
    users: [...document.querySelector("select[name='attack.index']").options].map((o) => o.text),
    genma: [...document.querySelector("select[name='guard.index']").options].map((o) => o.text),
    choices: [...document.querySelector("select[name='attack.choice']").options].map((o) => o.text),
  }));
  const calcNames = execFileSync(calcBinary, ["names", "--json"], { encoding: "utf8" });
  expectEqual(problems, "the names carried against the calculator's", carried.text, calcNames);
  expectEqual(problems, "the names carried against the page's core", carried.text, carried.core);
  const names = JSON.parse(calcNames);
  expectEqual(problems, "the genma-users listed", carried.users, names.users.map((u, i) => i + " " + u.name));
  expectEqual(problems, "the genma listed", carried.genma, names.genma.map((n, i) => i + " " + n));
  expectEqual(problems, "the techniques listed", carried.choices, names.users[7].techniques);
  check("the page's names are the calculator's", problems.concat(pageProblems()));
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
  const link = "?v=1&attack=blue:4:choice=1:pinned=1&guard=red:0:row=3:pinned=1&red-rank=50&blue-rank=40&brightness=2" +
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
  const link = "?v=1&attack=red:5:row=2&guard=genma:3:2:pinned=1&red-rank=9&attack-rank=4";
  expectEqual(problems, "address", await addressAfter(link), link);
  compareView(problems, swapped, calcShow(["--attack", "red:5:row=2", "--guard", "genma:3:2:pinned=1", "--red-rank", "9",
                                           "--attack-rank", "4"]));
  check("攻守反転 swaps the sides", problems.concat(pageProblems()));
}

// ---- links written otherwise open the same fight and are written back in one form
{
  const problems = [];
  const shown = await open("?guard=genma:01:3:row=3:ability=-4:light=+2&attack=red:1:pinned=1:choice=1&red-rank=012");
  const link = writtenLink(fights[1]);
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
  ["direction=4", "direction-error", "expected 0..3"],
  ["level=0", "level-error", "expected 1..5"],
  ["team=green", "team-error", "expected red or blue"],
  ["row=-1", "row-error", "expected 0..4"],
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

// ---- a link's version: none is read as the first form, a later one is named
// at the top and read as far as the page knows it
for (const [search, expectedMessage] of [
  ["?v=1&guard=genma:2:3&direction=2", ""],
  ["?guard=genma:2:3&direction=2", ""],
  ["?v=2&guard=genma:2:3&direction=2&glow=1", "v=2"],
  ["?v=&guard=genma:2:3&direction=2", "v=)"],
]) {
  const problems = [];
  const shown = await open(search);
  const message = await page.evaluate(() => document.getElementById("version-error").textContent);
  if (expectedMessage === "" ? message !== "" : !message.includes(expectedMessage))
    problems.push("version message: " + JSON.stringify(message));
  compareView(problems, shown, calcShow(["--guard", "genma:2:3"]));
  compareMatchups(problems, shown, undefined, "genma:2:3", ["--direction", "2"]);
  const link = "?v=1&guard=genma:2:3&direction=2";
  expectEqual(problems, "address", await addressAfter(link), link);
  check("link version " + search, problems.concat(pageProblems()));
}

// ---- choosing a matchup row makes that unit the fight's other side, in the
// link too; from disk and over HTTP
for (const [where, folder] of [["from disk", pageFolder], ["over HTTP", serverFolder]]) {
  const problems = [];
  const options = ["--red-rank", "20", "--level", "2", "--row", "1"];
  await open("?attack=genma:4:2&guard=blue:6&" + linkOf(options).slice(1), folder + "index.html");
  // The third attacker against this guard, then the fifth guard against that attacker.
  const pick = async (table, n) => {
    const side = await page.evaluate((t, i) => {
      const button = document.querySelectorAll("#" + t + " button.pick")[i];
      button.click();
      return button.dataset.side;
    }, table, n);
    return side;
  };
  const attack = await pick("guard-fixed", 2);
  const guard = await pick("attack-fixed", 4);
  const shown = await page.evaluate(readPage);
  const canonical = (side) => side.replace(/:row=0(?=:|$)/, "");
  compareView(problems, shown, calcShow(["--attack", attack, "--guard", guard, ...options]));
  compareMatchups(problems, shown, attack, guard, options);
  const link = "?v=1&attack=" + canonical(attack) + "&guard=" + canonical(guard) + "&red-rank=20&level=2&row=1";
  expectEqual(problems, "address", await addressAfter(link), link);
  expectEqual(problems, "messages", shown.errors, []);
  check("choosing matchup rows sets the fight and the link " + where, problems.concat(pageProblems()));
}

// ---- a table shows its first ten rows until all are asked for, and a change
// keeps what was asked
{
  const problems = [];
  await open("?attack=genma:4:2&guard=blue:6");
  const shownRows = () => page.evaluate(() => ["guard-fixed", "attack-fixed"].map((id) =>
    [...document.querySelectorAll("#" + id + " tbody tr")].filter((tr) => tr.getClientRects().length).length));
  const total = (await page.evaluate(readPage)).guard_fixed.length;
  expectEqual(problems, "rows shown at first", await shownRows(), [10, 10]);
  await page.click("#guard-fixed-more");
  expectEqual(problems, "rows shown after asking for all", await shownRows(), [total, 10]);
  await page.select("select[name='guard.index']", "9");
  expectEqual(problems, "rows shown after a change", await shownRows(), [total, 10]);
  expectEqual(problems, "the button says", await page.evaluate(() =>
    [document.getElementById("guard-fixed-more").textContent, document.getElementById("attack-fixed-more").textContent]),
    ["上位 10 体だけ表示", "残り " + (total - 10) + " 体も表示"]);
  await page.click("#guard-fixed-more");
  expectEqual(problems, "rows shown after asking for fewer", await shownRows(), [10, 10]);
  check("a matchup table shows ten rows or all of them", problems.concat(pageProblems()));
}

// ---- snapshots: read in the page by the core, as show --image reads them
function decodeSide(target) {
  const kind = { 1: "red", 2: "blue", 3: "genma" }[target.kind];
  let side = kind + ":" + target.index + (kind === "genma" ? ":" + target.rank : "");
  for (const [key, value] of [["light", target.lightRevision], ["ability", target.abilityRevision],
                              ["speed", target.speedRevision], ["row", target.reductionRow]])
    if (value) side += ":" + key + "=" + value;
  return side + ":pinned=1";
}
const snapshotDir = fs.mkdtempSync(path.join(os.tmpdir(), "orvask-planner-snapshots-"));
const battleText = fs.readFileSync(exampleImage, "utf8");
// The red genma-user pointed at, with stats no row of the stats table holds:
// only the game's stats give its figures.
const userSnapshot = path.join(snapshotDir, "user.image");
fs.writeFileSync(userSnapshot, battleText.replace("0x90713c 24", "0x90713c 25").replace("0xa0eb40 0x903cbe", "0xa0eb40 0x9070e8")
  .replace("0xa0eb2c 90", "0xa0eb2c 80"));
const calcText = (args, cwd) => {
  try {
    return execFileSync(calcBinary, args, { encoding: "utf8", cwd, stdio: ["ignore", "pipe", "pipe"] });
  } catch (error) {
    return error.stderr;
  }
};

async function openFile(file) {
  const input = await page.$("#snapshot-file");
  await input.uploadFile(file);
}

// The page after a snapshot opened: what it shows and says.
async function snapshotState() {
  await page.waitForFunction(() => !document.getElementById("snapshot-loaded").hidden ||
                             document.getElementById("snapshot-error").textContent !== "", { timeout: 5000 })
    .catch(() => {});
  return page.evaluate(() => ({
    text: document.getElementById("snapshot-text").textContent,
    name: document.getElementById("snapshot-name").textContent,
    open: !document.getElementById("snapshot-loaded").hidden,
    error: document.getElementById("snapshot-error").textContent,
    ranks: [...document.querySelectorAll("select.user-rank")].map((s) => [s.value, s.disabled]),
  }));
}

for (const [where, folder] of [["from disk", pageFolder], ["over HTTP", serverFolder]]) {
  for (const file of [exampleImage, userSnapshot]) {
    const problems = [];
    await open("?guard=genma:7:2:row=2&level=3", folder + "index.html");
    await openFile(file);
    const state = await snapshotState();
    const decoded = JSON.parse(calcText(["decode", file, "--json"]));
    const side = decodeSide(decoded.target);
    expectEqual(problems, "the decode's text", state.text, calcText(["decode", file, "--japanese"]));
    expectEqual(problems, "the file's name", [state.name, state.open, state.error], [path.basename(file), true, ""]);
    expectEqual(problems, "the map's ranks, set by the snapshot",
                state.ranks, [[String(decoded.map.redRank), true], [String(decoded.map.blueRank), true]]);
    const shown = await page.evaluate(readPage);
    const image = ["--image", file];
    compareView(problems, shown, calcShow(["--attack", side, "--guard", "genma:7:2:row=2", ...image]));
    compareMatchups(problems, shown, side, "genma:7:2:row=2", [...image, "--level", "3"]);
    // The link holds the settings, not the file.
    const rank = (team) => decoded.map[team + "Rank"] !== 1 ? "&" + team + "-rank=" + decoded.map[team + "Rank"] : "";
    const link = "?v=1&attack=" + side + "&guard=genma:7:2:row=2" + rank("red") + rank("blue") + "&level=3";
    expectEqual(problems, "address", await addressAfter(link, { snapshot: true }), link);
    // The fight follows later changes with the snapshot still read as the game.
    await page.select("select[name='guard.index']", "12");
    compareView(problems, await page.evaluate(readPage),
                calcShow(["--attack", side, "--guard", "genma:12:2:row=2", ...image]));
    // Dropped, the same settings are figured without the game.
    await page.click("#snapshot-drop");
    const dropped = await page.evaluate(readPage);
    const after = await page.evaluate(() => [document.getElementById("snapshot-loaded").hidden,
                                             document.querySelector("select.user-rank").disabled]);
    expectEqual(problems, "after dropping", after, [true, false]);
    const settings = ["--attack", side, "--guard", "genma:12:2:row=2", "--red-rank", String(decoded.map.redRank),
                      "--blue-rank", String(decoded.map.blueRank)];
    compareView(problems, dropped, calcShow(settings));
    compareMatchups(problems, dropped, side, "genma:12:2:row=2", [...settings.slice(4), "--level", "3"]);
    check("snapshot " + path.basename(file) + " opens " + where, problems.concat(pageProblems()));
  }
}

// A genma-user's game stats count: the fight differs from the table's stats.
{
  const decoded = JSON.parse(calcText(["decode", userSnapshot, "--json"]));
  const side = decodeSide(decoded.target);
  const withImage = calcShow(["--attack", side, "--guard", "genma:7:2:row=2", "--image", userSnapshot]);
  const withRanks = calcShow(["--attack", side, "--guard", "genma:7:2:row=2", "--red-rank", String(decoded.map.redRank)]);
  check("the genma-user snapshot's stats change its figures",
        JSON.stringify(withImage) === JSON.stringify(withRanks) ? ["the snapshot tests nothing the ranks do not"] : []);
}

// A second file of the same name is another game: here the same map and the
// same unit, with the blue genma-user's stats changed, so that only the
// table of blue attackers differs; the tables follow it, not the first.
{
  const problems = [];
  const again = path.join(snapshotDir, "again");
  fs.mkdirSync(again);
  const second = path.join(again, "battle.image");
  fs.writeFileSync(second, battleText.replace("0x9071a8 2\n", "0x9071a8 5\n").replace("0x9071ac 1\n", "0x9071ac 3\n"));
  await open("?guard=genma:7:2&team=blue");
  await openFile(exampleImage);
  await snapshotState();
  await openFile(second);
  await page.waitForFunction((text) => document.getElementById("snapshot-text").textContent === text,
                             { timeout: 5000 }, calcText(["decode", second, "--japanese"])).catch(() => {});
  const side = decodeSide(JSON.parse(calcText(["decode", second, "--json"])).target);
  const shown = await page.evaluate(readPage);
  compareView(problems, shown, calcShow(["--attack", side, "--guard", "genma:7:2", "--image", second]));
  compareMatchups(problems, shown, side, "genma:7:2", ["--image", second, "--team", "blue"]);
  const first = JSON.stringify(expectedMatchups(JSON.parse(execFileSync(calcBinary,
    ["matchups", "--guard", "genma:7:2", "--image", exampleImage, "--team", "blue", "--json"], { encoding: "utf8" }))));
  if (JSON.stringify(shown.guard_fixed) === first) problems.push("the two files give the same table: the case tests nothing");
  check("a snapshot of the same name opened again replaces the first", problems.concat(pageProblems()));
}

// ---- bad files: a message, and nothing of the page changes, also with a
// snapshot open
const badFiles = [
  ["broken.image", "0xa0eb40 0x903cbe\nnot an address\n", "broken.image:2:"],
  ["binary.image", Buffer.from([0, 1, 2, 255, 254, 10, 0x80]), "binary.image:1:"],
  ["large.image", "# " + "x".repeat(1024 * 1024) + "\n", "1 MB"],
];
for (const [name, contents, words] of badFiles) {
  for (const withOpen of [false, true]) {
    const problems = [];
    const file = path.join(snapshotDir, name);
    fs.writeFileSync(file, contents);
    await open("?attack=red:1:choice=1:pinned=1&guard=genma:1:3:row=3&direction=1");
    if (withOpen) {
      await openFile(exampleImage);
      await snapshotState();
    }
    // The page but the file's message: what a bad file must leave as it was.
    const pageNow = () => page.evaluate(() => {
      const body = document.body.cloneNode(true);
      body.querySelector("#snapshot-error").remove();
      return [body.innerHTML, location.search];
    });
    const before = await pageNow();
    await openFile(file);
    await page.waitForFunction(() => document.getElementById("snapshot-error").textContent !== "", { timeout: 5000 })
      .catch(() => {});
    const message = await page.evaluate(() => document.getElementById("snapshot-error").textContent);
    const reason = name === "large.image" ? words : calcText(["decode", name], snapshotDir).split("\n")[0]
      .replace(/^orvask-calc decode: /, "");
    if (!message.includes(reason) || !message.includes(words))
      problems.push("message " + JSON.stringify(message) + " without " + JSON.stringify(reason));
    const after = await pageNow();
    if (after[1] !== before[1]) problems.push("address changed: " + after[1]);
    if (after[0] !== before[0]) {
      let i = 0;
      while (after[0][i] === before[0][i]) i++;
      problems.push("the page changed at: " + JSON.stringify(before[0].slice(i - 80, i + 80)) + " -> " +
                    JSON.stringify(after[0].slice(i - 80, i + 80)));
    }
    check("bad file " + name + (withOpen ? " with a snapshot open" : ""), problems.concat(pageProblems()));
  }
}

// ---- a file dropped on the page opens as one chosen, whatever its name
for (const name of ["dropped.image", "..", "a/b.image"]) {
  const problems = [];
  await open("");
  await page.evaluate((text, fileName) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], fileName));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, battleText, name);
  const state = await snapshotState();
  expectEqual(problems, "dropped", [state.name, state.text, state.error],
              [name, calcText(["decode", exampleImage, "--japanese"]), ""]);
  // With nothing else set, the page is exactly show --image FILE --attack SIDE.
  const side = decodeSide(JSON.parse(calcText(["decode", exampleImage, "--json"])).target);
  const shown = await page.evaluate(readPage);
  compareView(problems, shown, calcShow(["--image", exampleImage, "--attack", side]));
  compareMatchups(problems, shown, side, undefined, ["--image", exampleImage]);
  check("a file dropped on the page opens: " + name, problems.concat(pageProblems()));
}

// ---- a snapshot in the page's link: followed in a fresh page it opens the
// same file with the same settings
// A snapshot as decode --live --save writes one: three blocks of 1024 values,
// mostly zeros, then the values the decode read (here the example's).
const savedSnapshot = path.join(snapshotDir, "saved.image");
{
  const values = new Map();
  for (const line of battleText.split("\n")) {
    const [address, value] = line.replace(/#.*/, "").trim().split(/\s+/);
    if (value !== undefined) values.set(parseInt(address, 16), Number(value) >>> 0);
  }
  const hex = (n) => "0x" + n.toString(16).padStart(8, "0");
  const lines = ["# ORVASK snapshot: what one decode of the running game read from its memory.",
                 "#@ version 0.1.0", "#@ saved 2024-01-01T00:00:00Z", "# The blocks (3072 values):"];
  for (const base of [0x907000, 0x92f000, 0xa0e000])
    for (let offset = 0; offset < 4096; offset += 4) lines.push(hex(base + offset) + " " + hex(values.get(base + offset) || 0));
  lines.push("# The values the decode read:");
  for (const address of [...values.keys()].sort((a, b) => a - b)) lines.push(hex(address) + " " + hex(values.get(address)));
  fs.writeFileSync(savedSnapshot, lines.join("\n") + "\n");
}

// A page of its own, as a player who follows a link opens it.
async function inFreshPage(url, ...reads) {
  const fresh = await browser.newPage();
  fresh.on("pageerror", (error) => pageErrors.push(error.message));
  await fresh.goto(url);
  await whenReady(fresh);
  // The address the page writes after drawing.
  await new Promise((resolve) => setTimeout(resolve, 50));
  const results = [];
  for (const read of reads) results.push(await fresh.evaluate(read));
  await fresh.close();
  return results;
}

// What a snapshot leaves on the page: the figures, its name and text, the
// ranks, the address.
function snapshotView() {
  const byId = (id) => document.getElementById(id);
  return { name: byId("snapshot-name").textContent, text: byId("snapshot-text").textContent,
           open: !byId("snapshot-loaded").hidden, error: byId("snapshot-error").textContent,
           ranks: [...document.querySelectorAll("select.user-rank")].map((s) => [s.value, s.disabled]),
           address: location.search + location.hash, inLink: !byId("share-snapshot").hidden };
}
const linkLengths = {};
for (const [file, folder] of [[exampleImage, pageFolder], [savedSnapshot, pageFolder], [exampleImage, serverFolder]]) {
  const problems = [];
  await open("?guard=genma:7:2:row=2&level=3", folder + "index.html");
  await openFile(file);
  await snapshotState();
  // A change after opening: the link carries it too.
  await page.select("select[name='guard.index']", "12");
  await page.waitForFunction(() => location.hash.startsWith("#snapshot="), { timeout: 5000 }).catch(() => {});
  const href = await page.evaluate(() => document.getElementById("share-link").href);
  const here = await page.evaluate(() => location.href);
  expectEqual(problems, "the page's address is its link", here, href);
  const link = new URL(href);
  linkLengths[path.basename(file)] = (link.search + link.hash).length;
  // Under 2,000 characters with the page's own address, so that it fits a
  // chat message: the settings and the snapshot get 1,900 of them.
  if ((link.search + link.hash).length > 1900) problems.push("link of " + (link.search + link.hash).length + " characters");
  const before = await page.evaluate(readPage);
  const view = await page.evaluate(snapshotView);
  const [followed, followedView] = await inFreshPage(href, readPage, snapshotView);
  expectEqual(problems, "the figures", followed, before);
  expectEqual(problems, "the snapshot", followedView, view);
  expectEqual(problems, "the decode's text", followedView.text, calcText(["decode", file, "--japanese"]));
  const side = decodeSide(JSON.parse(calcText(["decode", file, "--json"])).target);
  compareView(problems, followed, calcShow(["--attack", side, "--guard", "genma:12:2:row=2", "--image", file]));
  compareMatchups(problems, followed, side, "genma:12:2:row=2", ["--image", file, "--level", "3"]);
  check("a snapshot's link (" + path.basename(file) + ", " + (link.search + link.hash).length + " characters) opens it " +
        (folder === pageFolder ? "from disk" : "over HTTP"), problems.concat(pageProblems()));
}

// ---- a link's snapshot part cut, changed or too large: a message, nothing
// of it opens, the rest of the link applies
{
  await open("?attack=genma:3:2&red-rank=20");
  await openFile(exampleImage);
  await snapshotState();
  await page.waitForFunction(() => location.hash.startsWith("#snapshot="), { timeout: 5000 }).catch(() => {});
  const part = await page.evaluate(() => location.hash.slice("#snapshot=".length));
  const query = "?v=1&attack=genma:3:2&guard=red:4&red-rank=20&direction=2";
  // Link parts of the test's own, well formed but for what each case changes:
  // a file as one run of bytes (name, size, CRC-32, the run), compressed.
  const varint = (n) => { const b = []; for (; n >= 0x80; n = Math.floor(n / 0x80)) b.push((n % 0x80) | 0x80); b.push(n); return b; };
  const packedPart = (name, file, crc) => "1." + zlib.deflateRawSync(Buffer.concat([
    Buffer.from([...varint(Buffer.byteLength(name)), ...Buffer.from(name), ...varint(file.length), ...varint(crc),
                 0, ...varint(file.length)]), file])).toString("base64url");
  const battle = Buffer.from(battleText);
  const large = Buffer.alloc(1100 * 1024, "#");
  const changed = part.slice(0, 60) + (part[60] === "A" ? "B" : "A") + part.slice(61);
  const cases = [
    ["cut", part.slice(0, Math.floor(part.length / 2)), "途中で切れているか壊れている"],
    ["cut to its form", "1.", "途中で切れているか壊れている"],
    ["a changed byte", changed, "途中で切れているか壊れている"],
    ["not base64url", part.slice(0, 40) + "%21" + part.slice(40), "途中で切れているか壊れている"],
    ["a file byte changed after its check", packedPart("battle.image",
      Buffer.from(battleText.replace("0x90713c 24", "0x90713c 25")), zlib.crc32(battle)), "途中で切れているか壊れている"],
    ["a file over 1 MB", packedPart("big.image", large, zlib.crc32(large)), "大きすぎる"],
    ["a part over 64 KiB", "1." + "A".repeat(70000), "大きすぎる"],
    ["a later form", "2." + part.slice(2), "読めない形式"],
  ];
  // The page the same link without its snapshot part opens, but the message.
  const pageNow = () => {
    const body = document.body.cloneNode(true);
    body.querySelector("#snapshot-error").remove();
    return [body.innerHTML, location.search + location.hash];
  };
  const [expected] = await inFreshPage(pageUrl + query, pageNow);
  for (const [what, bad, words] of cases) {
    const problems = [];
    const [shown, message] = await inFreshPage(pageUrl + query + "#snapshot=" + bad, pageNow,
      () => document.getElementById("snapshot-error").textContent);
    if (!message.includes(words)) problems.push("message " + JSON.stringify(message) + " without " + words);
    expectEqual(problems, "the address", shown[1], query);
    if (shown[0] !== expected[0]) {
      let i = 0;
      while (shown[0][i] === expected[0][i]) i++;
      problems.push("the page differs at: " + JSON.stringify(expected[0].slice(i - 80, i + 80)) + " -> " +
                    JSON.stringify(shown[0].slice(i - 80, i + 80)));
    }
    check("a link's snapshot part " + what + " opens nothing of it", problems.concat(pageProblems()));
  }
}
fs.rmSync(snapshotDir, { recursive: true, force: true });

// ---- a phone: at 360 px nothing scrolls sideways, every control is a
// 44 px target and no text is under 12 px
{
  const problems = [];
  await page.setViewport({ width: 360, height: 740 });
  const shown = await open("?attack=blue:25:ability=4:choice=1:pinned=1&guard=genma:31:5:light=-2:speed=-4:row=4" +
                           "&blue-rank=33&team=blue");
  // With a snapshot open, its decode's text too.
  await openFile(exampleImage);
  await snapshotState();
  const layout = await page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const visible = (node) => node.getClientRects().length > 0 && getComputedStyle(node).visibility !== "hidden";
    // The tap target of a checkbox or a file input is the label around it.
    const target = (node) => (node.type === "checkbox" || node.type === "file") ? node.closest("label") : node;
    const small = [];
    for (const node of document.querySelectorAll("select, button, input, a")) {
      if (!visible(node)) continue;
      const box = target(node).getBoundingClientRect();
      if (box.width < 44 || box.height < 44)
        small.push((node.name || node.id || node.className || node.textContent).slice(0, 40) + " " +
                   Math.round(box.width) + "x" + Math.round(box.height));
    }
    const outside = [...document.querySelectorAll("#overlay table, #overlay .title, .matchup-table")]
      .filter((node) => node.getBoundingClientRect().right > width || node.getBoundingClientRect().left < 0)
      .map((node) => node.id || node.className);
    const tiny = new Set();
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      const parent = text.parentElement;
      if (text.textContent.trim() && visible(parent) && parseFloat(getComputedStyle(parent).fontSize) < 12)
        tiny.add(parent.tagName + "." + parent.className);
    }
    return { scroll: document.documentElement.scrollWidth - width, small, outside, tiny: [...tiny],
             rows: document.querySelectorAll(".matchup-table tbody tr").length };
  });
  expectEqual(problems, "sideways scroll (px)", layout.scroll, 0);
  expectEqual(problems, "controls under 44 x 44 px", layout.small, []);
  expectEqual(problems, "tables beyond the width", layout.outside, []);
  expectEqual(problems, "text under 12 px", layout.tiny, []);
  if (layout.rows === 0) problems.push("no matchup rows drawn");
  expectEqual(problems, "messages", shown.errors, []);
  expectEqual(problems, "snapshot open", await page.evaluate(() => !document.getElementById("snapshot-loaded").hidden), true);
  await page.setViewport({ width: 800, height: 600 });
  check("at 360 px wide the page fits and every control is a tap target", problems.concat(pageProblems()));
}

// ---- a list opened before the page fills its lists (it fills them after
// the first painted frame, held back here) shows all its options: the mouse
// on a side's name, the keyboard on the matchups' direction
{
  const problems = [];
  const whole = await browser.newPage();
  await whole.goto(pageUrl + linkOf(fights[2]));
  await whenReady(whole);
  const listOf = (selector) => [...document.querySelector(selector).options].map((o) => o.value + " " + o.text);
  const selects = ["select[name='attack.index']", "select[name='direction']"];
  const expected = [];
  for (const selector of selects) expected.push(await whole.evaluate(listOf, selector));
  await whole.close();

  const early = await browser.newPage();
  early.on("pageerror", (error) => problems.push("script error: " + error.message));
  // No frame callback runs: the lists wait for the player's first touch or key.
  await early.evaluateOnNewDocument(() => {
    window.requestAnimationFrame = () => 0;
    // What each select holds as the player's press reaches it, when it opens.
    window.listsWhenOpened = {};
    for (const type of ["mousedown", "keydown"])
      document.addEventListener(type, (event) => {
        const select = event.target.closest && event.target.closest("select");
        if (select) window.listsWhenOpened[type] = [...select.options].map((o) => o.value + " " + o.text);
      });
  });
  await early.goto(pageUrl + linkOf(fights[2]));
  await early.waitForFunction("window.plannerReady || window.plannerFailed", { timeout: 15000 });
  if (!(await early.evaluate(() => window.Planner.state.pendingLists !== null)))
    problems.push("the lists were already whole before the player's first press");
  await early.click(selects[0]);
  await early.keyboard.press("Escape");
  await early.focus(selects[1]);
  await early.keyboard.press("ArrowDown");
  const opened = await early.evaluate(() => window.listsWhenOpened);
  await early.close();
  expectEqual(problems, "the side's names as the mouse opened them", opened.mousedown, expected[0]);
  expectEqual(problems, "the directions as the key reached them", opened.keydown, expected[1]);
  if (expected.some((list) => list.length < 2)) problems.push("a whole list of one option: " + JSON.stringify(expected));
  check("a list opened before the lists are filled shows all its options", problems.concat(pageProblems()));
}

// ---- a browser without its own base64 decoder reads the core's module with
// the runtime's: the same fight and tables
{
  const problems = [];
  const older = await browser.newPage();
  older.on("pageerror", (error) => problems.push("script error: " + error.message));
  await older.evaluateOnNewDocument(() => { delete Uint8Array.fromBase64; });
  await older.goto(pageUrl + linkOf(fights[1]));
  await older.waitForFunction(READY, { timeout: 15000 });
  const shown = await older.evaluate(readPage);
  await older.close();
  compareView(problems, shown, calcShow(fights[1]));
  const sides = splitSides(fights[1]);
  compareMatchups(problems, shown, sides.attack, sides.guard, sides.options);
  expectEqual(problems, "messages", shown.errors, []);
  check("the core's module read without the browser's base64 decoder", problems.concat(pageProblems()));
}

// ---- without its core the page says so instead of staying blank
{
  const problems = [];
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "orvask-planner-"));
  for (const name of fs.readdirSync(webDir).filter((name) => name !== "orvask-core.js"))
    fs.copyFileSync(path.join(webDir, name), path.join(folder, name));
  await page.goto(pathToFileURL(path.join(folder, "index.html")).href + "?attack=genma:0:1");
  await page.waitForFunction(READY, { timeout: 15000 });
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
