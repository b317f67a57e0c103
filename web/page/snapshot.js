//# allFunctionsCalledOnLoad
// A player's snapshot: read by the core's own image reader from the core's
// memory, never sent anywhere; while open, every command reads it as the game.
"use strict";

(function (Planner) {
  const { state } = Planner;
  const { calc, calcText, setError, selectValue } = Planner.page;

  const SNAPSHOT_LIMIT = 1024 * 1024;  // bytes

  // A file chosen or dropped: read whole, then opened as the game, its unit
  // the attacker.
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
    const decoded = await openBytes(file.name, bytes);
    if (!decoded) return;
    // The unit the decode found, pinned as the core writes a side.
    const side = decoded.target_side;
    if (side) Planner.sides.setSide("attack", side);
    Planner.recalculate();
  }

  // The snapshot a link carries, opened as the file was: the link's own
  // settings stay (the map's ranks are the file's, as when it was opened). A
  // part that is cut, damaged or too large opens nothing and says so.
  async function openFromLink(hash) {
    const { linkPartIn, fileOf, LinkPartError } = Planner.snapshotLink;
    const value = linkPartIn(hash);
    if (value === null) return;
    let file;
    try {
      file = await fileOf(value, SNAPSHOT_LIMIT);
    } catch (error) {
      if (!(error instanceof LinkPartError)) throw error;
      setError("snapshot-error", LINK_PART_MESSAGES[error.reason]);
      return;
    }
    await openBytes(file.name, file.bytes);
  }

  const LINK_PART_MESSAGES = {
    damaged: "リンクのスナップショットは途中で切れているか壊れているので、開きませんでした (ほかの設定は読みました)",
    large: "リンクのスナップショットは大きすぎるので、開きませんでした (1 MB までです。ほかの設定は読みました)",
    form: "リンクのスナップショットはこのページの読めない形式なので、開きませんでした (ほかの設定は読みました)",
  };

  // The file is kept among the core's files under its own name and read there
  // by decode; only when the core reads it whole does it replace the open one
  // (which it may have replaced for the decode, when of the same name). Names
  // in the core's messages are the file's own. The decode's answer, or null
  // when it did not open.
  async function openBytes(shownName, bytes) {
    // Packed for the page's link before anything changes: a snapshot is open
    // with its link part or not at all.
    let linkPart = null;
    try {
      linkPart = await Planner.snapshotLink.linkPartOf(shownName, bytes);
    } catch (error) {
      // the link carries the settings only, and says so
    }
    // The file's own name, as one word of a command line and one file name.
    let name = shownName.replace(/[\/\u0000-\u001f]/g, "_");
    if (name === "" || name === "." || name === "..") name = "snapshot.image";
    const previous = state.snapshot;
    try {
      keepFile(name, bytes);
    } catch (error) {
      setError("snapshot-error", "「" + shownName + "」を開けませんでした");
      return null;
    }
    const decoded = calc(["decode", name, "--json"]);
    if (decoded.error) {
      if (previous && previous.file === name) keepFile(name, previous.bytes);
      else removeFile(name);
      setError("snapshot-error", "スナップショットを開けません: " + decoded.error);
      return null;
    }
    if (previous && previous.file !== name) removeFile(previous.file);
    state.snapshot = { opened: ++state.openCount, file: name, bytes: bytes, shown: shownName, linkPart: linkPart };
    document.getElementById("snapshot-name").textContent = shownName;
    // The decode's text in the players' language, as the rest of the page.
    document.getElementById("snapshot-text").textContent = calcText(["decode", name, "--japanese"]);
    if (decoded.map_ok) {
      selectValue(Planner.link.choice("red-rank"), String(decoded.map.redRank));
      selectValue(Planner.link.choice("blue-rank"), String(decoded.map.blueRank));
    }
    showSnapshot(decoded.map_ok);
    return decoded;
  }

  // The core's files: bytes written into the room the core gives, then kept
  // under the name (the module's memory may have grown for the room).
  function keepFile(name, bytes) {
    const core = state.core;
    const room = core._orvask_file_room(bytes.length);
    core.HEAPU8.set(bytes, room);
    core.ccall("orvask_file_keep", null, ["string"], [name]);
  }

  function removeFile(name) {
    state.core.ccall("orvask_file_remove", null, ["string"], [name]);
  }

  // While a snapshot is open its map gives the ranks, so they cannot be set
  // by hand; dropping it keeps every setting as it is.
  function showSnapshot(mapFromSnapshot) {
    const open = Boolean(state.snapshot);
    document.getElementById("snapshot-loaded").hidden = !open;
    document.getElementById("snapshot-drop").hidden = !open;
    const inLink = open && state.snapshot.linkPart !== null;
    document.getElementById("share-snapshot").hidden = !inLink;
    document.getElementById("share-no-snapshot").hidden = !open || inLink;
    for (const name of ["red-rank", "blue-rank"]) Planner.link.choice(name).disabled = open && mapFromSnapshot;
  }

  function dropSnapshot() {
    removeFile(state.snapshot.file);
    state.snapshot = null;
    setError("snapshot-error", "");
    showSnapshot(false);
    Planner.recalculate();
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

  Planner.snapshot = { listenForFiles, openFromLink };
})(window.Planner);
