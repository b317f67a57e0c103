//# allFunctionsCalledOnLoad
// The fight: show's answer for the form's settings, drawn as the overlay
// draws it (the two titles, the actions table and the two damage tables).
"use strict";

(function (Planner) {
  const { askIfChanged, forgetRequest, setError, setText, setStyle } = Planner.page;

  function showWords(settings) {
    return ["show", ...Planner.link.optionWords(settings, Planner.link.FIGHT_SETTINGS), "--json"];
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

  // The fight is asked for again only when its request changed: a matchup
  // choice leaves it as it is. False when the core refused the settings (the
  // message is at the top, and the request is asked again next time).
  function recalculateFight(settings) {
    const result = askIfChanged("fight", showWords(settings));
    if (result === undefined) return true;
    if (result.error) {
      forgetRequest("fight");
      setError("page-error", "計算できません: " + result.error);
      return false;
    }
    setError("page-error", "");
    draw(result);
    return true;
  }

  Planner.fight = { showWords, recalculateFight };
})(window.Planner);
