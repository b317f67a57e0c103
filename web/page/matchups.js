//# allFunctionsCalledOnLoad
// The matchup tables: for the fixed side in its role, every unit of the
// roster on the other side, strongest first; a row's button makes that unit
// the fight's other side.
"use strict";

(function (Planner) {
  const { state } = Planner;
  const { askIfChanged, el, setError, shownOn, setText } = Planner.page;

  // Each table: the side it fixes, the side its rows are, and what it says
  // with no fixed side.
  const MATCHUP_TABLES = [
    { id: "guard-fixed", fixed: "guard", rows: "attack", empty: "防御側を選ぶと、強い攻撃側を順に並べます。" },
    { id: "attack-fixed", fixed: "attack", rows: "guard", empty: "攻撃側を選ぶと、強い相手を順に並べます。" },
  ];
  // The rows a table shows before the player asks for all (as the style sheet
  // hides the rest).
  const FIRST_ROWS = 10;

  // One table: the fixed side in its role, the other side left to the roster.
  function matchupWords(settings, fixed) {
    const others = Planner.link.SETTINGS.filter((name) => name !== "attack" && name !== "guard");
    return ["matchups", "--" + fixed, settings[fixed], ...Planner.link.optionWords(settings, others), "--json"];
  }

  function escaped(text) {
    return String(text).replace(/[&<>"']/g, (c) => "&#" + c.charCodeAt(0) + ";");
  }

  function rowsMarkup(rows) {
    return rows.map((row) => '<tr><td><button type="button" class="pick" data-side="' + escaped(row.side) + '">' +
      escaped(row.title) + "</button></td><td>" + escaped(row.action === null ? "" : row.action) + "</td>" +
      row.cells.map((text) => "<td>" + escaped(text) + "</td>").join("") + "</tr>").join("");
  }

  // One row a unit: its title as a button that makes it the fight's other
  // side, its best action, and that action's four figures. Each row's
  // button and cells are kept with it, as the texts are; a row made from
  // markup is taken into that record as a drawing first reaches it.
  function drawRow(tr, row) {
    const shown = shownOn(tr);
    if (!shown.button && tr.cells.length === 6) {
      shown.button = tr.cells[0].firstChild;
      shown.cells = [...tr.cells].slice(1);
      shownOn(shown.button).side = shown.button.dataset.side;
    } else if (!shown.button) {
      shown.button = el("button", { type: "button", className: "pick" });
      tr.insertCell().append(shown.button);
      shown.cells = [];
      for (let c = 0; c < 5; c++) shown.cells.push(tr.insertCell());
    }
    const { button, cells } = shown;
    setText(button, row.title);
    const shownButton = shownOn(button);
    if (shownButton.side !== row.side) {
      button.dataset.side = row.side;
      shownButton.side = row.side;
    }
    setText(cells[0], row.action === null ? "" : row.action);
    row.cells.forEach((text, c) => setText(cells[1 + c], text));
  }

  // Until the first figures are painted a table holds only the rows it
  // shows then; the rest are drawn with the lists (Planner.page.listAll).
  function drawMatchups(table, result, direction) {
    const body = document.querySelector("#" + table.id + " tbody");
    const all = result ? result.rows : [];
    state.rowCounts[table.id] = all.length;
    const rows = state.pendingLists ? all.slice(0, FIRST_ROWS) : all;
    if (rows.length < all.length) state.pendingRows.set(table.id, () => drawMatchups(table, result, direction));
    else if (state.pendingLists) state.pendingRows.delete(table.id);
    while (body.rows.length > rows.length) body.deleteRow(-1);
    const trs = body.rows;
    const drawn = trs.length;
    for (let r = 0; r < drawn; r++) drawRow(trs[r], rows[r]);
    // New rows as one piece of markup, read by the browser's parser at once:
    // far cheaper than building each node from script.
    const added = rows.slice(drawn);
    if (added.every((row) => row.cells.length === 4)) body.insertAdjacentHTML("beforeend", rowsMarkup(added));
    else for (const row of added) drawRow(body.insertRow(), row);
    const head = document.querySelector("#" + table.id + " thead").rows[0].cells;
    for (let c = 0; c < 4; c++) {
      const chosen = String(c) === direction;
      if (head[2 + c].classList.contains("chosen") !== chosen) head[2 + c].classList.toggle("chosen", chosen);
    }
    setText(document.getElementById(table.id + "-note"), result ? "" : table.empty);
    showMoreButton(table);
  }

  function showMoreButton(table) {
    const node = document.getElementById(table.id);
    const button = document.getElementById(table.id + "-more");
    const count = state.rowCounts[table.id] || 0;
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
      let result = askIfChanged(table.id, settings[table.fixed] ? matchupWords(settings, table.fixed) : null);
      if (result === undefined) continue;
      state.tableErrors[table.id] = "";
      if (result && result.error) {
        state.tableErrors[table.id] = result.error;
        result = null;
      }
      drawMatchups(table, result, settings.direction);
    }
    const errors = MATCHUP_TABLES.map((table) => state.tableErrors[table.id]).filter((error) => error);
    setError("matchup-error", errors.length ? "相性表を計算できません: " + errors.join(" / ") : "");
  }

  // The side a row's button picked, with the side of the fight it sets; null
  // when the click was elsewhere.
  function pickedSide(event) {
    const button = event.target.closest("button.pick");
    if (!button) return null;
    const table = MATCHUP_TABLES.find((t) => button.closest("#" + t.id));
    return { side: table.rows, text: button.dataset.side };
  }

  Planner.matchups = { recalculateMatchups, onMore, pickedSide };
})(window.Planner);
