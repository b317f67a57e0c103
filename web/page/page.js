//# allFunctionsCalledOnLoad
// The planner page's shared parts: its one state, the core's two ways of
// answering, and the helpers every part draws with. The page's scripts are
// classic scripts run in the order index.html lists them (a page opened from
// disk may not load modules); each adds its part to window.Planner, and
// planner.js wires them once the core is ready.
"use strict";

window.Planner = (function () {
  // Everything of the page that changes while it runs.
  const state = {
    core: null,      // the module: its memory holds the open snapshot
    run: null,       // the core's one function: command lines in, text out
    names: null,     // the core's names: genma, users with their techniques
    // The open snapshot: its file among the core's, read by every command as
    // the game; null when none is open.
    snapshot: null,
    openCount: 0,    // snapshots opened, each counted as another game
    asked: {},       // by part of the page: the request its drawing answers
    lastAnswer: {},  // the core's last show answer, by its request
    tableErrors: {}, // by matchup table: what the core said, or ""
    lists: {},       // by select: what its options list now
    shown: new WeakMap(),  // by node: what was last drawn there
    // Until the first figures are drawn, by select: the options it will
    // list (it shows only its chosen one); null once every list is whole.
    pendingLists: new Map(),
    // By matchup table, until then: the drawing of its rows not yet shown.
    pendingRows: new Map(),
    rowCounts: {},   // by matchup table: its rows, drawn or still to draw
    // The address the link shows, and the one waiting to be the page's.
    shownAddress: null,
    pendingAddress: null,
  };

  // The words of one command line, one a line, to the command's text as the
  // calculator prints it, or parsed as its JSON. The last show's answer is
  // kept: the link's check at the start is the fight's first request. Each
  // snapshot opened is counted, so the same words with another snapshot are
  // another request.
  function calcText(words) {
    if (words[0] !== "show") return state.run(words.join("\n"));
    const key = words.join("\n") + (state.snapshot ? "\n" + state.snapshot.opened : "");
    if (state.lastAnswer.key !== key) state.lastAnswer = { key, text: state.run(words.join("\n")) };
    return state.lastAnswer.text;
  }

  function calc(words) {
    return JSON.parse(calcText(words));
  }

  // What the core answers for a part of the page, asked only when the part's
  // request changed: undefined when it did not (what is drawn still holds),
  // null for no request. Each snapshot opened is counted, so a file of the
  // same name opened again is another game.
  function askIfChanged(part, words) {
    const key = words ? words.join("\n") + (state.snapshot ? "\n" + state.snapshot.opened : "") : "";
    if (state.asked[part] === key) return undefined;
    state.asked[part] = key;
    return words ? calc(words) : null;
  }

  // The part's request is asked again next time, whatever it is.
  function forgetRequest(part) {
    delete state.asked[part];
  }

  function el(tag, props, children) {
    const node = document.createElement(tag);
    Object.assign(node, props || {});
    for (const child of children || []) node.append(child);
    return node;
  }

  function option(value, text) {
    return new Option(text, String(value));
  }

  function range(from, to) {
    const list = [];
    for (let n = from; n <= to; n++) list.push(n);
    return list;
  }

  // A select is as wide as its longest option, and the browser measures every
  // option again each time the option shown changes: that was a third of a
  // change's layout. Once laid out, each select keeps the width it was given
  // until its options change or the page's width does.
  const selectWidths = new ResizeObserver((entries) => {
    for (const entry of entries) {
      const width = entry.borderBoxSize[0].inlineSize;
      if (width > 0 && !entry.target.style.width) entry.target.style.width = width + "px";
    }
  });

  function measureSelect(select) {
    select.style.width = "";
    selectWidths.unobserve(select);
    selectWidths.observe(select, { box: "border-box" });
  }

  function measureSelects() {
    for (const select of document.querySelectorAll("select")) measureSelect(select);
  }

  // The page's two hundred options cost the browser more to lay out than
  // all the figures: until the first figures are drawn, a select holds only
  // the option it shows, and its whole list comes after (listAll).
  function fillSelect(select, entries) {
    const keep = select.value;
    const kept = entries.find(([value]) => String(value) === keep);
    if (state.pendingLists) {
      state.pendingLists.set(select, entries);
      select.replaceChildren(...[kept || entries[0]].filter(Boolean).map(([value, text]) => option(value, text)));
      return;
    }
    select.replaceChildren(...entries.map(([value, text]) => option(value, text)));
    if (kept) select.value = keep;
    measureSelect(select);
  }

  // A value the form does not list (a link may carry any number the
  // calculator takes) is added so that it shows and survives a round trip.
  function selectValue(select, value) {
    if (![...select.options].some((o) => o.value === value)) {
      const pending = state.pendingLists && state.pendingLists.get(select);
      const listed = pending && pending.find(([v]) => String(v) === value);
      if (!listed && pending) pending.push([value, value]);
      select.append(option(value, listed ? listed[1] : value));
      if (!pending) measureSelect(select);
    }
    if (select.value !== value) select.value = value;
  }

  // Every select's whole list, its choice kept, and every matchup table's
  // whole rows; once, after the first drawing has been painted, or as soon as
  // the player reaches for a control.
  function listAll() {
    const pending = state.pendingLists;
    if (!pending) return;
    state.pendingLists = null;
    for (const [select, entries] of pending) {
      const keep = select.value;
      select.replaceChildren(...entries.map(([value, text]) => option(value, text)));
      select.value = keep;
    }
    for (const drawRest of state.pendingRows.values()) drawRest();
    state.pendingRows.clear();
    measureSelects();
  }

  // A whole number as the form lists it ("+2" and "02" are 2); a number too
  // long for that stays as written.
  function canonicalNumber(text) {
    const n = Number(text);
    return /^[+-]?\d+$/.test(text) && Number.isSafeInteger(n) ? String(n) : text;
  }

  // Written only when it changes: a message cleared again on every change
  // would have the browser lay out the form anew each time.
  function setError(id, text) {
    const node = document.getElementById(id);
    if (node.textContent !== text) node.textContent = text;
    if (node.hidden !== (text === "")) node.hidden = text === "";
  }

  function cssColor(colorref) {
    const r = colorref & 0xff, g = (colorref >> 8) & 0xff, b = (colorref >> 16) & 0xff;
    return "rgb(" + r + ", " + g + ", " + b + ")";
  }

  // What the page last drew on a node: comparing with it costs less than
  // asking the page for the node's text or style again.
  function shownOn(node) {
    let shown = state.shown.get(node);
    if (!shown) state.shown.set(node, shown = {});
    return shown;
  }

  // Only what changed is written, as the overlay does: an unchanged cell
  // costs the browser no style or layout work.
  function setText(node, text) {
    const shown = shownOn(node);
    // A node made from markup is compared with its text the first time.
    const first = node.firstChild;
    if (shown.text === undefined) shown.text = first && first === node.lastChild && first.nodeType === Node.TEXT_NODE
      ? first.data : node.textContent;
    if (shown.text === text) return;
    // A node's one text changes in place: cheaper than a new text node.
    if (text !== "" && first && first === node.lastChild && first.nodeType === Node.TEXT_NODE) first.data = text;
    else node.textContent = text;
    shown.text = text;
  }

  function setStyle(node, property, colorref) {
    const shown = shownOn(node);
    if (shown[property] !== colorref) {
      shown[property] = colorref;
      node.style[property] = cssColor(colorref);
    }
  }

  // The page's controls by name, the form's and the matchup choices': they
  // never change, and a lookup through the form walks its controls each time.
  const form = document.getElementById("settings");
  const matchupChoices = document.getElementById("matchup-choices");
  const controls = new Map();
  for (const control of [...form.elements, ...matchupChoices.elements])
    if (control.name) controls.set(control.name, control);

  function controlNamed(name) {
    return controls.get(name);
  }

  return {
    state,
    form,
    matchupChoices,
    page: { calc, calcText, askIfChanged, forgetRequest, el, option, range, measureSelects, fillSelect,
            selectValue, listAll, canonicalNumber, setError, shownOn, setText, setStyle, controlNamed },
  };
})();
