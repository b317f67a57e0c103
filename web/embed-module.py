#!/usr/bin/env python3
"""embed-module.py START_JS GLUE_JS MODULE_WASM OUT_JS: the page's core as one
script: the WebAssembly module in base64 as a statement of its own, the start
that compiles it (web/core-start.js), then emscripten's runtime. A page opened from disk may not fetch a file beside it, so the module
travels inside the script; outside the runtime's factory function the browser
reads its long text once, not again when the factory is first called. The
first line asks the browser to compile every function as the script loads
(they run at the page's start) rather than each on its first call."""
import base64
import sys
from pathlib import Path


def main(argv):
    if len(argv) != 5:
        sys.exit("usage: embed-module.py START_JS GLUE_JS MODULE_WASM OUT_JS")
    start, glue, module, out = (Path(a) for a in argv[1:5])
    text = base64.b64encode(module.read_bytes()).decode("ascii")
    Path(out).write_text('//# allFunctionsCalledOnLoad\nvar orvaskCoreModule = "' + text + '";\n' + start.read_text(encoding="utf-8") +
                         glue.read_text(encoding="utf-8"), encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
