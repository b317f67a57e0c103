// The planner page: settings in the address and in the form, figures from the
// core. Every figure, name, range check and message comes from the core's one
// function; this script only moves text between the address, the form and
// the tables. Text from the address is only ever set as text.
"use strict";

(function () {
  const SIDE_KEYS = ["light", "ability", "speed", "row", "choice", "pinned"];
  // The fight's settings are show's options, the matchup tables' choices
  // those matchups adds; the link lists them in this order.
  const FIGHT_SETTINGS = ["attack", "guard", "red-rank", "blue-rank", "brightness",
                          "attack-rank", "guard-rank", "attack-modifier", "guard-modifier"];
  const MATCHUP_SETTINGS = ["direction", "level", "team", "row"];
  const SETTINGS = FIGHT_SETTINGS.concat(MATCHUP_SETTINGS);
  const DEFAULTS = { "red-rank": "1", "blue-rank": "1", "brightness": "0", "attack-rank": "0",
                     "guard-rank": "0", "attack-modifier": "0", "guard-modifier": "0",
                     "direction": "0", "level": "1", "team": "red", "row": "0" };
  // The link's form: every link the page writes says so, and a link without
  // it is read as the first form.
  const LINK_VERSION = "1";
  const SNAPSHOT_LIMIT = 1024 * 1024;  // bytes

  let calc = null;     // words of one command line -> parsed JSON
  let calcText = null; // the same, the command's text as it prints it
  let core = null;     // the module: its file system holds the open snapshot
  let names = null;    // the core's names: genma, users with their techniques
  // The open snapshot: its file in the core's current folder, read by every
  // command as the game; null when none is open.
  let snapshot = null;
  const form = document.getElementById("settings");
  const matchupChoices = document.getElementById("matchup-choices");
  // The form only holds settings: it is never sent anywhere.
  form.addEventListener("submit", (event) => event.preventDefault());

  function el(tag, props, children) {
    const node = document.createElement(tag);
    Object.assign(node, props || {});
    for (const child of children || []) node.append(child);
    return node;
  }

  function option(value, text) {
    return new Option(text, String(value));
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

  function fillSelect(select, entries) {
    const keep = select.value;
    select.replaceChildren(...entries.map(([value, text]) => option(value, text)));
    if (entries.some(([value]) => String(value) === keep)) select.value = keep;
    measureSelect(select);
  }

  // A value the form does not list (a link may carry any number the
  // calculator takes) is added so that it shows and survives a round trip.
  function selectValue(select, value) {
    if (![...select.options].some((o) => o.value === value)) {
      select.append(option(value, value));
      measureSelect(select);
    }
    select.value = value;
  }

  function range(from, to) {
    const list = [];
    for (let n = from; n <= to; n++) list.push(n);
    return list;
  }

  // ---- the side editors ------------------------------------------------------

  function buildSide(fieldset) {
    const side = fieldset.dataset.side;
    const sel = (name, label, entries) => {
      const select = el("select", { name: side + "." + name });
      fillSelect(select, entries);
      return el("label", { className: "side-" + name }, [label + " ", select]);
    };
    const revision = (step) => [[step, "+" + step], [0, "0"], [-step, String(-step)]];
    fieldset.append(
      sel("kind", "種類", [["none", "なし"], ["genma", "幻魔"], ["red", "紅幻魔使い"], ["blue", "蒼幻魔使い"]]),
      sel("index", "名前", []),
      sel("rank", "段", range(1, 5).map((n) => [n, String(n)])),
      sel("choice", "攻撃術", []),
      sel("light", "明暗補正", revision(2)),
      sel("ability", "能力補正", revision(4)),
      sel("speed", "速度補正", revision(4)),
      sel("row", "地形軽減", range(0, 4).map((n) => [n, String(n)])),
      el("label", { className: "side-pinned" },
         [el("input", { type: "checkbox", name: side + ".pinned" }), " 固定"]),
      el("span", { className: "error", id: side + "-error" }));
  }

  function control(side, name) { return form.elements[side + "." + name]; }

  function showSideControls(side) {
    const kind = control(side, "kind").value;
    const fieldset = document.getElementById(side + "-side");
    for (const label of fieldset.querySelectorAll("label")) {
      const part = label.className.replace("side-", "");
      // A genma-user's rank is its team's map rank; a genma has no techniques
      // to choose from.
      label.hidden = kind === "none" ? part !== "kind"
        : part === "rank" ? kind !== "genma"
        : part === "choice" ? kind === "genma" : false;
    }
    // The lists are filled again only when what they list changes.
    const index = control(side, "index");
    const indexList = kind === "genma" ? "genma" : "user";
    if (kind !== "none" && index.dataset.list !== indexList) {
      if (kind === "genma") fillSelect(index, names.genma.map((n, i) => [i, i + " " + n]));
      else fillSelect(index, names.users.map((u, i) => [i, i + " " + u.name]));
      index.dataset.list = indexList;
    }
    if (index.selectedIndex < 0) index.selectedIndex = 0;
    const choice = control(side, "choice");
    const user = kind === "red" || kind === "blue" ? names.users[Number(index.value)] : null;
    const choiceList = user ? index.value : "-";
    if (choice.dataset.list !== choiceList) {
      fillSelect(choice, user ? user.techniques.map((t, i) => [i, t]) : [[0, "-"]]);
      choice.dataset.list = choiceList;
    }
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
    control(side, "kind").value = parts[0];
    for (const key of SIDE_KEYS) {
      if (key === "pinned") control(side, key).checked = false;
      else control(side, key).value = "0";
    }
    control(side, "rank").value = "1";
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

  // ---- settings, the address and the core ------------------------------------

  function choice(name) { return form.elements[name] || matchupChoices.elements[name]; }

  function formSettings() {
    const settings = { attack: sideText("attack"), guard: sideText("guard") };
    for (const name of SETTINGS.slice(2)) settings[name] = choice(name).value;
    return settings;
  }

  // Options of the settings named, those that differ from the defaults, and
  // the open snapshot read as the game.
  function optionWords(settings, settingNames) {
    const words = [];
    for (const name of settingNames) {
      const value = settings[name];
      if (value && value !== DEFAULTS[name]) words.push("--" + name, value);
    }
    if (snapshot) words.push("--image", snapshot.file);
    return words;
  }

  function showWords(settings) {
    return ["show", ...optionWords(settings, FIGHT_SETTINGS), "--json"];
  }

  // One table: the fixed side in its role, the other side left to the roster.
  function matchupWords(settings, fixed) {
    const others = SETTINGS.filter((name) => name !== "attack" && name !== "guard");
    return ["matchups", "--" + fixed, settings[fixed], ...optionWords(settings, others), "--json"];
  }

  // The link's version first, then only settings that differ from the
  // defaults, in a fixed order; the values the form writes need no escaping.
  function queryOf(settings) {
    const parts = ["v=" + LINK_VERSION];
    for (const name of SETTINGS) {
      const value = settings[name];
      if (value && value !== DEFAULTS[name]) parts.push(name + "=" + value);
    }
    return "?" + parts.join("&");
  }

  // Written only when it changes: a message cleared again on every change
  // would have the browser lay out the form anew each time.
  function setError(id, text) {
    const node = document.getElementById(id);
    if (node.textContent !== text) node.textContent = text;
    if (node.hidden !== (text === "")) node.hidden = text === "";
  }

  // Each setting of the link alone through the core: a bad one is named
  // beside its own control and left at its default, the rest still apply.
  // A link of a later form is read as far as this page knows it: the settings
  // it shares with the first form still apply, and the top says so.
  function readLink(search) {
    const accepted = {};
    const unknown = [];
    let version = null;
    for (const [name, value] of queryPairs(search)) {
      if (name === "v") { version = value; continue; }
      if (!SETTINGS.includes(name)) { unknown.push(name); continue; }
      // One word per line reaches the core; a line break would make two.
      const result = value === null ? { error: "--" + name + ": 読めない文字の並びです" }
        : /[\u0000-\u001f]/.test(value) ? { error: "--" + name + ": 制御文字を含む値は使えません" }
        : MATCHUP_SETTINGS.includes(name) ? checkMatchupChoice(name, value)
        : calc(["show", "--" + name, value, "--json"]);
      const errorId = name + "-error";
      if (result.error) {
        setError(errorId, "リンクの " + name + " が不正です: " + result.error);
        delete accepted[name];
      } else {
        setError(errorId, "");
        accepted[name] = value;
      }
    }
    setError("link-error", unknown.length ? "リンクに知らない設定があります: " + unknown.join(", ") : "");
    setError("version-error", version === null || version === LINK_VERSION ? ""
      : "このリンクはこのページの知らない形式 (v=" + version + ") で書かれています。読める設定だけを読みました。");
    return accepted;
  }

  // A matchup choice is checked by the command that takes it, before the
  // fixed side it needs.
  function checkMatchupChoice(name, value) {
    return calc(["matchups", "--" + name, value, "--attack", "genma:0:1", "--json"]);
  }

  // name=value pairs as written: "+" stays a plus sign (the calculator's
  // numbers may carry one); a value that does not decode is null.
  function queryPairs(search) {
    const pairs = [];
    for (const part of search.replace(/^\?/, "").split("&")) {
      if (part === "") continue;
      const equals = part.indexOf("=");
      const decode = (text) => { try { return decodeURIComponent(text); } catch (e) { return null; } };
      const name = decode(equals < 0 ? part : part.slice(0, equals));
      pairs.push([name === null ? part : name, equals < 0 ? "" : decode(part.slice(equals + 1))]);
    }
    return pairs;
  }

  // A whole number as the form lists it ("+2" and "02" are 2); a number too
  // long for that stays as written.
  function canonicalNumber(text) {
    const n = Number(text);
    return /^[+-]?\d+$/.test(text) && Number.isSafeInteger(n) ? String(n) : text;
  }

  function applyToForm(settings) {
    setSide("attack", settings.attack || "");
    setSide("guard", settings.guard || "");
    for (const name of SETTINGS.slice(2)) {
      const value = name in settings ? canonicalNumber(settings[name]) : DEFAULTS[name];
      selectValue(choice(name), value);
    }
  }

  // ---- drawing ---------------------------------------------------------------

  function cssColor(colorref) {
    const r = colorref & 0xff, g = (colorref >> 8) & 0xff, b = (colorref >> 16) & 0xff;
    return "rgb(" + r + ", " + g + ", " + b + ")";
  }

  // Only what changed is written, as the overlay does: an unchanged cell
  // costs the browser no style or layout work. What a node shows is kept on
  // it: asking the page for its text again costs more than comparing.
  function setText(node, text) {
    if (node.shownText === text) return;
    // A node's one text changes in place: cheaper than a new text node.
    const first = node.firstChild;
    if (text !== "" && first && first === node.lastChild && first.nodeType === Node.TEXT_NODE) first.data = text;
    else node.textContent = text;
    node.shownText = text;
  }

  function setStyle(node, property, colorref) {
    const shown = node.shownColors || (node.shownColors = {});
    if (shown[property] !== colorref) {
      shown[property] = colorref;
      node.style[property] = cssColor(colorref);
    }
  }

  function drawLabel(id, label) {
    const node = document.getElementById(id);
    setText(node, label.text);
    setStyle(node, "color", label.text_color);
    setStyle(node, "backgroundColor", label.back_color);
  }

  function drawTable(id, texts, backs) {
    const body = document.querySelector("#" + id + " tbody");
    while (body.rows.length > texts.length) body.deleteRow(-1);
    texts.forEach((row, r) => {
      const tr = body.rows[r] || body.insertRow();
      row.forEach((text, c) => {
        const td = tr.cells[c] || tr.insertCell();
        setText(td, text);
        if (backs) setStyle(td, "backgroundColor", backs[r][c]);
      });
    });
  }

  function draw(result) {
    drawLabel("attack-label", result.attack_label);
    drawLabel("guard-label", result.guard_label);
    drawTable("actions", result.actions, null);
    // The names' colour by row is the core's, as the overlay's.
    const actionRows = document.querySelector("#actions tbody").rows;
    (result.action_name_colors || []).forEach((colorref, r) => {
      if (actionRows[r]) setStyle(actionRows[r].cells[0], "color", colorref);
    });
    drawTable("upper", result.upper, result.upper_back);
    drawTable("lower", result.lower, result.lower_back);
  }

  // ---- the matchup tables ----------------------------------------------------

  // Each table: the side it fixes, the side its rows are, and what it says
  // with no fixed side.
  const MATCHUP_TABLES = [
    { id: "guard-fixed", fixed: "guard", rows: "attack", empty: "防御側を選ぶと、強い攻撃側を順に並べます。",
      key: null, error: "" },
    { id: "attack-fixed", fixed: "attack", rows: "guard", empty: "攻撃側を選ぶと、強い相手を順に並べます。",
      key: null, error: "" },
  ];

  // One row a unit: its title as a button that makes it the fight's other
  // side, its best action, and that action's four figures.
  function drawMatchups(table, result, direction) {
    const body = document.querySelector("#" + table.id + " tbody");
    const rows = result ? result.rows : [];
    while (body.rows.length > rows.length) body.deleteRow(-1);
    // Each row's button and cells are kept with it, as the texts are.
    const trs = body.rows;
    rows.forEach((row, r) => {
      let tr = trs[r];
      if (!tr) {
        tr = body.insertRow();
        const button = el("button", { type: "button", className: "pick" });
        tr.insertCell().append(button);
        const cells = [];
        for (let c = 0; c < 5; c++) cells.push(tr.insertCell());
        tr.shownParts = { button: button, cells: cells };
      }
      const { button, cells } = tr.shownParts;
      setText(button, row.title);
      if (button.shownSide !== row.side) {
        button.dataset.side = row.side;
        button.shownSide = row.side;
      }
      setText(cells[0], row.action === null ? "" : row.action);
      row.cells.forEach((text, c) => setText(cells[1 + c], text));
    });
    const head = document.querySelector("#" + table.id + " thead").rows[0].cells;
    for (let c = 0; c < 4; c++) {
      const chosen = String(c) === direction;
      if (head[2 + c].classList.contains("chosen") !== chosen) head[2 + c].classList.toggle("chosen", chosen);
    }
    setText(document.getElementById(table.id + "-note"), result ? "" : table.empty);
    showMoreButton(table);
  }

  // The rows a table shows before the player asks for all (as the style sheet
  // hides the rest).
  const FIRST_ROWS = 10;

  function showMoreButton(table) {
    const node = document.getElementById(table.id);
    const button = document.getElementById(table.id + "-more");
    const count = node.tBodies[0].rows.length;
    const hidden = count <= FIRST_ROWS;
    if (button.hidden !== hidden) button.hidden = hidden;
    setText(button, node.classList.contains("all") ? "上位 " + FIRST_ROWS + " 体だけ表示"
      : "残り " + (count - FIRST_ROWS) + " 体も表示");
  }

  function onMore(event) {
    const table = MATCHUP_TABLES.find((t) => event.target.id === t.id + "-more");
    if (!table) return;
    document.getElementById(table.id).classList.toggle("all");
    showMoreButton(table);
  }

  // A table is asked for again only when what it is computed from changed:
  // a change of the one side leaves the table that fixes the other as it is.
  // Each table is one request to the core, however many rows it has.
  function recalculateMatchups(settings) {
    for (const table of MATCHUP_TABLES) {
      const words = settings[table.fixed] ? matchupWords(settings, table.fixed) : null;
      // Each snapshot opened is a folder of its own: a file of the same name
      // opened again is another game.
      const key = words ? words.join("\n") + (snapshot ? "\n" + snapshot.folder : "") : "";
      if (table.key === key) continue;
      table.key = key;
      table.error = "";
      let result = words ? calc(words) : null;
      if (result && result.error) {
        table.error = result.error;
        result = null;
      }
      drawMatchups(table, result, settings.direction);
    }
    const errors = MATCHUP_TABLES.map((table) => table.error).filter((error) => error);
    setError("matchup-error", errors.length ? "相性表を計算できません: " + errors.join(" / ") : "");
  }

  function onPick(event) {
    const button = event.target.closest("button.pick");
    if (!button) return;
    const table = MATCHUP_TABLES.find((t) => button.closest("#" + t.id));
    setSide(table.rows, button.dataset.side);
    setError(table.rows + "-error", "");
    recalculate();
  }

  // The fight is asked for again only when its request changed, as a table
  // is: a matchup choice leaves it as it is.
  let fightKey = null;

  function recalculate() {
    const settings = formSettings();
    const words = showWords(settings);
    const key = words.join("\n") + (snapshot ? "\n" + snapshot.folder : "");
    if (key !== fightKey) {
      fightKey = null;
      const result = calc(words);
      if (result.error) {
        setError("page-error", "計算できません: " + result.error);
        return;
      }
      setError("page-error", "");
      draw(result);
      fightKey = key;
    }
    recalculateMatchups(settings);
    showAddress(queryOf(settings));
  }

  // The address follows after the drawing: replacing it is a round trip to
  // the browser that costs more than the whole recalculation.
  let pendingQuery = null;
  function showAddress(query) {
    const link = document.getElementById("share-link");
    if (link.shownQuery !== query) {
      link.href = query;
      link.shownQuery = query;
    }
    setText(link, location.href.split("?")[0] + query);
    if (pendingQuery === null) {
      setTimeout(() => {
        // A browser may refuse to change the address of a page opened from
        // disk; the link below the tables still holds the set-up.
        try {
          if (location.search !== pendingQuery) history.replaceState(null, "", pendingQuery);
        } catch (error) {
          // the address stays as it was
        }
        pendingQuery = null;
      }, 0);
    }
    pendingQuery = query;
  }

  function onChange(event) {
    const [name, part] = event.target.name.split(".");
    if (part === "kind" || part === "index") showSideControls(name);
    // A change by hand replaces what the link said about that setting.
    if (document.getElementById(name + "-error")) setError(name + "-error", "");
    recalculate();
  }

  function swapSides() {
    const attack = sideText("attack"), guard = sideText("guard");
    setSide("attack", guard);
    setSide("guard", attack);
    recalculate();
  }

  // ---- a snapshot ------------------------------------------------------------

  // The unit a decode found, as a side: pinned, with the revisions and the
  // row the game held; a genma-user's rank is its team's map rank.
  function decodedSide(target) {
    const kind = { 1: "red", 2: "blue", 3: "genma" }[target.kind];
    if (!kind) return null;
    let text = kind + ":" + target.index + (kind === "genma" ? ":" + target.rank : "");
    const keys = { light: target.lightRevision, ability: target.abilityRevision, speed: target.speedRevision,
                   row: target.reductionRow };
    for (const [key, value] of Object.entries(keys))
      if (value) text += ":" + key + "=" + value;
    return text + ":pinned=1";
  }

  // The file is written to a folder of its own in the core's memory and read
  // there by decode; only when the core reads it whole does it replace the
  // open one. Names in the core's messages are the file's own.
  let openCount = 0;
  async function openSnapshot(file) {
    setError("snapshot-error", "");
    if (file.size > SNAPSHOT_LIMIT) {
      setError("snapshot-error", "「" + file.name + "」は大きすぎて開けません (" + file.size +
               " バイト。1 MB までです)");
      return;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      setError("snapshot-error", "「" + file.name + "」を読めませんでした");
      return;
    }
    const folder = "/open-" + (++openCount);
    // The file's own name, as one name of the folder.
    let name = file.name.replace(/[\/\u0000-\u001f]/g, "_");
    if (name === "" || name === "." || name === "..") name = "snapshot.image";
    const previous = core.FS.cwd();
    try {
      core.FS.mkdir(folder);
      core.FS.writeFile(folder + "/" + name, bytes);
    } catch (error) {
      setError("snapshot-error", "「" + file.name + "」を開けませんでした");
      return;
    }
    core.FS.chdir(folder);
    const decoded = calc(["decode", name, "--json"]);
    if (decoded.error) {
      core.FS.chdir(previous);
      removeFolder(folder);
      setError("snapshot-error", "スナップショットを開けません: " + decoded.error);
      return;
    }
    if (snapshot) removeFolder(snapshot.folder);
    snapshot = { folder: folder, file: name, shown: file.name };
    document.getElementById("snapshot-name").textContent = file.name;
    document.getElementById("snapshot-text").textContent = calcText(["decode", name]);
    if (decoded.map_ok) {
      selectValue(choice("red-rank"), String(decoded.map.redRank));
      selectValue(choice("blue-rank"), String(decoded.map.blueRank));
    }
    const side = decoded.target_ok ? decodedSide(decoded.target) : null;
    if (side) setSide("attack", side);
    showSnapshot(decoded.map_ok);
    recalculate();
  }

  function removeFolder(folder) {
    for (const entry of core.FS.readdir(folder))
      if (entry !== "." && entry !== "..") core.FS.unlink(folder + "/" + entry);
    core.FS.rmdir(folder);
  }

  // While a snapshot is open its map gives the ranks, so they cannot be set
  // by hand; dropping it keeps every setting as it is.
  function showSnapshot(mapFromSnapshot) {
    document.getElementById("snapshot-loaded").hidden = !snapshot;
    document.getElementById("snapshot-drop").hidden = !snapshot;
    document.getElementById("share-snapshot").hidden = !snapshot;
    for (const name of ["red-rank", "blue-rank"]) choice(name).disabled = Boolean(snapshot && mapFromSnapshot);
  }

  function dropSnapshot() {
    core.FS.chdir("/");
    removeFolder(snapshot.folder);
    snapshot = null;
    setError("snapshot-error", "");
    showSnapshot(false);
    recalculate();
  }

  function listenForFiles() {
    const input = document.getElementById("snapshot-file");
    input.addEventListener("change", () => {
      if (input.files.length) openSnapshot(input.files[0]);
      input.value = "";
    });
    document.getElementById("snapshot-drop").addEventListener("click", dropSnapshot);
    // A file dropped anywhere on the page opens; nothing else is taken.
    document.addEventListener("dragover", (event) => event.preventDefault());
    document.addEventListener("drop", (event) => {
      event.preventDefault();
      const files = event.dataTransfer ? event.dataTransfer.files : [];
      if (files.length) openSnapshot(files[0]);
    });
  }

  // ---- start -----------------------------------------------------------------

  function start(module) {
    window.plannerCoreReady = performance.now();
    core = module;
    const run = core.cwrap("orvask_calc", "string", ["string"]);
    calcText = (words) => run(words.join("\n"));
    calc = (words) => JSON.parse(calcText(words));
    names = calc(["names", "--json"]);
    for (const fieldset of document.querySelectorAll("fieldset.side")) buildSide(fieldset);
    for (const select of document.querySelectorAll("select.rank-override"))
      fillSelect(select, [[0, "連動"], ...range(1, 5).map((n) => [n, String(n)])]);
    for (const select of document.querySelectorAll("select.modifier"))
      fillSelect(select, [[0, "連動"], [1, "強化"], [2, "通常"], [3, "弱化"]]);
    for (const select of document.querySelectorAll("select.user-rank"))
      fillSelect(select, range(1, 50).map((n) => [n, String(n)]));
    // The reduction rows are named as the damage tables name them.
    const rowTitles = calc(showWords({})).upper.map((row) => row[0].trim());
    for (const side of ["attack", "guard"])
      fillSelect(control(side, "row"), rowTitles.map((title, r) => [r, title]));
    fillSelect(choice("row"), rowTitles.map((title, r) => [r, title]));
    fillSelect(choice("direction"), [[0, "前"], [1, "斜 (2列目)"], [2, "斜 (3列目)"], [3, "後"]]);
    fillSelect(choice("level"), range(1, 5).map((n) => [n, String(n)]));
    fillSelect(choice("team"), [["red", "紅幻魔使い"], ["blue", "蒼幻魔使い"]]);
    applyToForm(readLink(location.search));
    form.addEventListener("change", onChange);
    matchupChoices.addEventListener("change", onChange);
    document.getElementById("matchups").addEventListener("click", onPick);
    document.getElementById("matchups").addEventListener("click", onMore);
    document.getElementById("swap").addEventListener("click", swapSides);
    listenForFiles();
    // The phone's style sheet and a narrower window change what fits.
    window.addEventListener("resize", measureSelects);
    measureSelects();
    recalculate();
    window.plannerReady = performance.now();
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
})();
