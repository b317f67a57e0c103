#!/usr/bin/env python3
"""embed-module.py START_JS GLUE_JS MODULE_WASM NAMES_JSON OUT_JS: the page's core
as one script: the WebAssembly module in base64 as a statement of its own, the
core's answer to "names --json" (asked of this core by web/core-names.js) as
a string, the start that compiles the module (web/core-start.js), then
emscripten's runtime. A page opened from disk may not fetch a file beside it, so the module
travels inside the script; outside the runtime's factory function the browser
reads its long text once, not again when the factory is first called. The
first line asks the browser to compile every function as the script loads
(they run at the page's start) rather than each on its first call."""
import base64
import json
import sys
from pathlib import Path


def main(argv):
    if len(argv) != 6:
        sys.exit("usage: embed-module.py START_JS GLUE_JS MODULE_WASM NAMES_JSON OUT_JS")
    start, glue, module, names, out = (Path(a) for a in argv[1:6])
    text = base64.b64encode(module.read_bytes()).decode("ascii")
    # The answer's text as it is, for the page's JSON.parse as any answer.
    names_text = json.dumps(names.read_text(encoding="utf-8"))
    Path(out).write_text('//# allFunctionsCalledOnLoad\nvar orvaskCoreModule = "' + text + '";\n' +
                         'var orvaskCoreNames = ' + names_text + ';\n' + start.read_text(encoding="utf-8") +
                         glue.read_text(encoding="utf-8"), encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
