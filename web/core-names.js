// node core-names.js GLUE_JS MODULE_WASM OUT_JSON: the core's answer to
// "names --json", asked of the built core itself (the runtime and module the
// page ships) when the page is built. The names are fixed data: the page
// takes them from orvask-core.js (web/embed-module.py puts them there) and
// asks the core nothing for them at its start.
"use strict";
const fs = require("fs");
const vm = require("vm");

const [glue, wasm, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: node core-names.js GLUE_JS MODULE_WASM OUT_JSON");
  process.exit(2);
}
// As web/core-start.js does in the page: web/core-pre.js instantiates it.
globalThis.orvaskCoreCompiled = new WebAssembly.Module(fs.readFileSync(wasm));
vm.runInThisContext(fs.readFileSync(glue, "utf8") + "\nglobalThis.createOrvaskCore = createOrvaskCore;",
                    { filename: glue });
createOrvaskCore().then((core) => {
  const text = core.cwrap("orvask_calc", "string", ["string"])("names\n--json");
  const names = JSON.parse(text);
  if (names.error || !Array.isArray(names.genma) || !Array.isArray(names.users)) {
    console.error("core-names.js: the core did not name its units: " + text);
    process.exit(1);
  }
  fs.writeFileSync(out, text);
}, (error) => {
  console.error("core-names.js: " + error);
  process.exit(1);
});
