//# allFunctionsCalledOnLoad
// The side editors: one fieldset a side, its lists filled from the core's
// names, and the side as the calculator's side syntax.
"use strict";

(function (Planner) {
  const { state } = Planner;
  const { range, fillSelect, selectValue, canonicalNumber, controlNamed } = Planner.page;

  const SIDE_KEYS = ["light", "ability", "speed", "row", "choice", "pinned"];

  // A side's lists: the controls themselves are the page's (index.html).
  function fillSide(side) {
    const revision = (step) => [[step, "+" + step], [0, "0"], [-step, String(-step)]];
    const lists = {
      kind: [["none", "なし"], ["genma", "幻魔"], ["red", "紅幻魔使い"], ["blue", "蒼幻魔使い"]],
      index: [],
      rank: range(1, 5).map((n) => [n, String(n)]),
      choice: [],
      light: revision(2),
      ability: revision(4),
      speed: revision(4),
      row: range(0, 4).map((n) => [n, String(n)]),
    };
    for (const name in lists) fillSelect(control(side, name), lists[name]);
  }

  function control(side, name) { return controlNamed(side + "." + name); }

  // A select's options are filled again only when what they list changes.
  function fillListOnce(select, list, entries) {
    if (state.lists[select.name] === list) return;
    fillSelect(select, entries());
    state.lists[select.name] = list;
  }

  // A side's labels, as its controls, never change: found once.
  const labels = {};
  function sideLabels(side) {
    return labels[side] || (labels[side] = [...document.getElementById(side + "-side").querySelectorAll("label")]);
  }

  function showSideControls(side) {
    const kind = control(side, "kind").value;
    for (const label of sideLabels(side)) {
      const part = label.className.replace("side-", "");
      // A genma-user's rank is its team's map rank; a genma has no techniques
      // to choose from.
      label.hidden = kind === "none" ? part !== "kind"
        : part === "rank" ? kind !== "genma"
        : part === "choice" ? kind === "genma" : false;
    }
    const names = state.names;
    const index = control(side, "index");
    if (kind === "genma") fillListOnce(index, "genma", () => names.genma.map((n, i) => [i, i + " " + n]));
    else if (kind !== "none") fillListOnce(index, "user", () => names.users.map((u, i) => [i, i + " " + u.name]));
    if (index.selectedIndex < 0) index.selectedIndex = 0;
    const choice = control(side, "choice");
    const user = kind === "red" || kind === "blue" ? names.users[Number(index.value)] : null;
    fillListOnce(choice, user ? index.value : "-", () => user ? user.techniques.map((t, i) => [i, t]) : [[0, "-"]]);
    if (choice.selectedIndex < 0) choice.selectedIndex = 0;
  }

  // The form's side as the calculator writes it: kind, index, rank for a
  // genma, then the keys that are not 0.
  function sideText(side) {
    const kind = control(side, "kind").value;
    if (kind === "none") return "";
    let text = kind + ":" + control(side, "index").value;
    if (kind === "genma") text += ":" + control(side, "rank").value;
    for (const key of SIDE_KEYS) {
      const value = key === "pinned" ? (control(side, key).checked ? "1" : "0") : control(side, key).value;
      if (value !== "0" && !control(side, key).closest("label").hidden) text += ":" + key + "=" + value;
    }
    return text;
  }

  // A side the core has accepted into the form. The core checked it, so the
  // parts are known to be well formed.
  function setSide(side, text) {
    const parts = text ? text.split(":") : ["none"];
    selectValue(control(side, "kind"), parts[0]);
    for (const key of SIDE_KEYS) {
      if (key === "pinned") control(side, key).checked = false;
      else selectValue(control(side, key), "0");
    }
    selectValue(control(side, "rank"), "1");
    showSideControls(side);
    if (parts[0] === "none") return;
    selectValue(control(side, "index"), canonicalNumber(parts[1]));
    let next = 2;
    if (parts[0] === "genma") selectValue(control(side, "rank"), canonicalNumber(parts[next++]));
    showSideControls(side);
    for (; next < parts.length; next++) {
      const [key, value] = parts[next].split("=");
      if (key === "pinned") control(side, key).checked = value === "1";
      else selectValue(control(side, key), canonicalNumber(value));
    }
  }

  function swapSides() {
    const attack = sideText("attack"), guard = sideText("guard");
    setSide("attack", guard);
    setSide("guard", attack);
  }

  Planner.sides = { fillSide, control, showSideControls, sideText, setSide, swapSides };
})(window.Planner);
