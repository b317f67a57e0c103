// Runs as the core's script begins, before the page's other scripts: the
// module embedded above (web/embed-module.py puts it there, as base64) is
// decoded, by the browser's own base64 decoder where it has one, and
// compiled at once; the runtime's factory below then instantiates it in the
// same task (web/core-pre.js), with no wait for a task of its own. A browser
// compiles each of its functions when first called.
var orvaskCoreCompiled = (function () {
  var bytes;
  if (typeof Uint8Array.fromBase64 === "function") {
    bytes = Uint8Array.fromBase64(orvaskCoreModule);
  } else {
    var text = atob(orvaskCoreModule);
    bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  }
  try {
    return new WebAssembly.Module(bytes);
  } catch (error) {
    return error;  // reported when the page asks for the core
  }
})();
