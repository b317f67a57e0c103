//# allFunctionsCalledOnLoad
// The settings: read from the form, written as the core's options, carried by
// the page's link and read back from it. Text from the address is only ever
// set as text.
"use strict";

(function (Planner) {
  const { state } = Planner;
  const { calc, setError, selectValue, canonicalNumber, setText, controlNamed } = Planner.page;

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

  const choice = controlNamed;

  function formSettings() {
    const settings = { attack: Planner.sides.sideText("attack"), guard: Planner.sides.sideText("guard") };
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
    if (state.snapshot) words.push("--image", state.snapshot.file);
    return words;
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

  // Each setting of the link alone through the core: a bad one is named
  // beside its own control and left at its default, the rest still apply.
  // A link of a later form is read as far as this page knows it: the settings
  // it shares with the first form still apply, and the top says so.
  function readLink(search) {
    const accepted = {};
    const unknown = [];
    let version = null;
    const pairs = queryPairs(search);
    const fightGood = fightSettingsGood(pairs);
    for (const [name, value] of pairs) {
      if (name === "v") { version = value; continue; }
      if (!SETTINGS.includes(name)) { unknown.push(name); continue; }
      // One word per line reaches the core; a line break would make two.
      const result = value === null ? { error: "--" + name + ": 読めない文字の並びです" }
        : /[\u0000-\u001f]/.test(value) ? { error: "--" + name + ": 制御文字を含む値は使えません" }
        : MATCHUP_SETTINGS.includes(name) ? checkMatchupChoice(name, value)
        : fightGood ? {}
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

  // Whether the link's fight settings are all good, by one request (a
  // player's link is): the one the fight then makes for them. Only when it
  // fails is each setting asked alone, to name the bad one. A setting given
  // twice, or a value the core cannot be given, is checked alone.
  function fightSettingsGood(pairs) {
    const values = {};
    for (const [name, value] of pairs) {
      if (!FIGHT_SETTINGS.includes(name)) continue;
      if (name in values || value === null || /[\u0000-\u001f]/.test(value)) return false;
      values[name] = value;
    }
    const words = ["show"];
    for (const name of FIGHT_SETTINGS)
      if (name in values && values[name] !== DEFAULTS[name]) words.push("--" + name, values[name]);
    return words.length === 1 || !calc([...words, "--json"]).error;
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

  function applyToForm(settings) {
    Planner.sides.setSide("attack", settings.attack || "");
    Planner.sides.setSide("guard", settings.guard || "");
    for (const name of SETTINGS.slice(2)) {
      const value = name in settings ? canonicalNumber(settings[name]) : DEFAULTS[name];
      selectValue(choice(name), value);
    }
  }

  // The page's address for the settings: their query, and while a snapshot
  // is open the snapshot after "#", which the browser keeps to itself.
  function addressOf(settings) {
    const linkPart = state.snapshot ? state.snapshot.linkPart : null;
    return queryOf(settings) + (linkPart ? "#" + linkPart : "");
  }

  // The address follows after the drawing: replacing it is a round trip to
  // the browser that costs more than the whole recalculation.
  function showAddress(address) {
    const link = document.getElementById("share-link");
    if (state.shownAddress !== address) {
      link.href = address;
      state.shownAddress = address;
    }
    setText(link, location.href.split(/[?#]/)[0] + address);
    if (state.pendingAddress === null) {
      setTimeout(() => {
        // A browser may refuse to change the address of a page opened from
        // disk; the link below the tables still holds the set-up.
        try {
          if (location.search + location.hash !== state.pendingAddress)
            history.replaceState(null, "", state.pendingAddress);
        } catch (error) {
          // the address stays as it was
        }
        state.pendingAddress = null;
      }, 0);
    }
    state.pendingAddress = address;
  }

  Planner.link = { FIGHT_SETTINGS, SETTINGS, choice, formSettings, optionWords, addressOf, readLink,
                   applyToForm, showAddress };
})(window.Planner);
