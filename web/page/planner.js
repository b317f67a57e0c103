//# allFunctionsCalledOnLoad
// The planner page's start: settings in the address and in the form, figures
// from the core. Every figure, name, range check and message comes from the
// core's one function; the page's scripts only move text between the
// address, the form and the tables. This one wires the parts (page.js and
// the scripts after it) once the core is ready.
"use strict";

(function (Planner) {
  const { state, form, matchupChoices } = Planner;
  const { calc, range, fillSelect, measureSelects, listAll, setError } = Planner.page;
  const { link, sides, fight, matchups, snapshot } = Planner;

  // The form only holds settings: it is never sent anywhere.
  form.addEventListener("submit", (event) => event.preventDefault());

  // Each part asks the core again only when its own request changed.
  function recalculate() {
    const settings = link.formSettings();
    if (!fight.recalculateFight(settings)) return;
    matchups.recalculateMatchups(settings);
    link.showAddress(link.addressOf(settings));
  }
  Planner.recalculate = recalculate;

  function onChange(event) {
    const [name, part] = event.target.name.split(".");
    if (part === "kind" || part === "index") sides.showSideControls(name);
    // A change by hand replaces what the link said about that setting.
    if (document.getElementById(name + "-error")) setError(name + "-error", "");
    recalculate();
  }

  function onPick(event) {
    const picked = matchups.pickedSide(event);
    if (!picked) return;
    sides.setSide(picked.side, picked.text);
    setError(picked.side + "-error", "");
    recalculate();
  }

  function fillLists() {
    for (const select of document.querySelectorAll("select.rank-override"))
      fillSelect(select, [[0, "連動"], ...range(1, 5).map((n) => [n, String(n)])]);
    for (const select of document.querySelectorAll("select.modifier"))
      fillSelect(select, [[0, "連動"], [1, "強化"], [2, "通常"], [3, "弱化"]]);
    for (const select of document.querySelectorAll("select.user-rank"))
      fillSelect(select, range(1, 50).map((n) => [n, String(n)]));
    // The reduction rows are named as the damage tables name them, in every
    // answer of show: the link's check's, kept for the fight, names them too.
    const kept = state.lastAnswer.text ? JSON.parse(state.lastAnswer.text) : {};
    const rowTitles = (kept.upper ? kept : calc(fight.showWords({}))).upper.map((row) => row[0].trim());
    for (const side of ["attack", "guard"])
      fillSelect(sides.control(side, "row"), rowTitles.map((title, r) => [r, title]));
    fillSelect(link.choice("row"), rowTitles.map((title, r) => [r, title]));
    fillSelect(link.choice("direction"), [[0, "前"], [1, "斜 (2列目)"], [2, "斜 (3列目)"], [3, "後"]]);
    fillSelect(link.choice("level"), range(1, 5).map((n) => [n, String(n)]));
    fillSelect(link.choice("team"), [["red", "紅幻魔使い"], ["blue", "蒼幻魔使い"]]);
  }

  async function start(module) {
    window.plannerCoreReady = performance.now();
    state.core = module;
    // The answer's text is read up to its end by the browser's own search and
    // decoder: the runtime's string reader steps through it in script.
    const ask = module.cwrap("orvask_calc", "number", ["string"]);
    const decoder = new TextDecoder();
    state.run = (words) => {
      const at = ask(words);
      const heap = module.HEAPU8;  // a new view if the core's memory grew
      return decoder.decode(heap.subarray(at, heap.indexOf(0, at)));
    };
    // The core's answer to "names --json", asked of it when the page was
    // built (web/core-names.js): the names are fixed data.
    state.names = JSON.parse(orvaskCoreNames);
    for (const side of ["attack", "guard"]) sides.fillSide(side);
    const accepted = link.readLink(location.search);
    fillLists();
    link.applyToForm(accepted);
    // A snapshot the link carries is opened before the first drawing.
    if (location.hash) await snapshot.openFromLink(location.hash);
    form.addEventListener("change", onChange);
    matchupChoices.addEventListener("change", onChange);
    document.getElementById("matchups").addEventListener("click", onPick);
    document.getElementById("matchups").addEventListener("click", matchups.onMore);
    document.getElementById("swap").addEventListener("click", () => {
      sides.swapSides();
      recalculate();
    });
    snapshot.listenForFiles();
    // The phone's style sheet and a narrower window change what fits.
    window.addEventListener("resize", measureSelects);
    recalculate();
    document.getElementById("planner").hidden = false;
    window.plannerReady = performance.now();
    // The lists after the frame that shows the figures (a task posted from
    // the frame's callback runs once it is painted), or at the player's first
    // touch, click or key, before any list opens.
    for (const type of ["pointerdown", "focusin", "keydown"]) document.addEventListener(type, listAll, true);
    requestAnimationFrame(() => setTimeout(listAll, 0));
  }

  function fail(error) {
    setError("page-error", "計算部を読み込めませんでした: " + (error && error.message ? error.message : String(error)));
    window.plannerFailed = true;
  }

  try {
    createOrvaskCore().then(start).catch(fail);
  } catch (error) {
    fail(error);
  }
})(window.Planner);
