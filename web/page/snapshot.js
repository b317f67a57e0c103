// A player's snapshot: read by the core's own image reader from the core's
// memory, never sent anywhere; while open, every command reads it as the game.
"use strict";

(function (Planner) {
  const { state } = Planner;
  const { calc, calcText, setError, selectValue } = Planner.page;

  const SNAPSHOT_LIMIT = 1024 * 1024;  // bytes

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
    const FS = state.core.FS;
    const folder = "/open-" + (++state.openCount);
    // The file's own name, as one name of the folder.
    let name = file.name.replace(/[\/\u0000-\u001f]/g, "_");
    if (name === "" || name === "." || name === "..") name = "snapshot.image";
    const previous = FS.cwd();
    try {
      FS.mkdir(folder);
      FS.writeFile(folder + "/" + name, bytes);
    } catch (error) {
      setError("snapshot-error", "「" + file.name + "」を開けませんでした");
      return;
    }
    FS.chdir(folder);
    const decoded = calc(["decode", name, "--json"]);
    if (decoded.error) {
      FS.chdir(previous);
      removeFolder(folder);
      setError("snapshot-error", "スナップショットを開けません: " + decoded.error);
      return;
    }
    if (state.snapshot) removeFolder(state.snapshot.folder);
    state.snapshot = { folder: folder, file: name, shown: file.name };
    document.getElementById("snapshot-name").textContent = file.name;
    // The decode's text in the players' language, as the rest of the page.
    document.getElementById("snapshot-text").textContent = calcText(["decode", name, "--japanese"]);
    if (decoded.map_ok) {
      selectValue(Planner.link.choice("red-rank"), String(decoded.map.redRank));
      selectValue(Planner.link.choice("blue-rank"), String(decoded.map.blueRank));
    }
    const side = decoded.target_ok ? decodedSide(decoded.target) : null;
    if (side) Planner.sides.setSide("attack", side);
    showSnapshot(decoded.map_ok);
    Planner.recalculate();
  }

  function removeFolder(folder) {
    const FS = state.core.FS;
    for (const entry of FS.readdir(folder))
      if (entry !== "." && entry !== "..") FS.unlink(folder + "/" + entry);
    FS.rmdir(folder);
  }

  // While a snapshot is open its map gives the ranks, so they cannot be set
  // by hand; dropping it keeps every setting as it is.
  function showSnapshot(mapFromSnapshot) {
    const open = Boolean(state.snapshot);
    document.getElementById("snapshot-loaded").hidden = !open;
    document.getElementById("snapshot-drop").hidden = !open;
    document.getElementById("share-snapshot").hidden = !open;
    for (const name of ["red-rank", "blue-rank"]) Planner.link.choice(name).disabled = open && mapFromSnapshot;
  }

  function dropSnapshot() {
    state.core.FS.chdir("/");
    removeFolder(state.snapshot.folder);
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

  Planner.snapshot = { listenForFiles };
})(window.Planner);
