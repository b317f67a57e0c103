// Runs inside the core's module factory, before the module is compiled. The
// module's bytes come in the same script, as base64 (a page opened from disk
// may not fetch a file of its own; web/embed-module.py puts them there),
// decoded here by the browser's own base64 decoder where it has one.
Module["instantiateWasm"] = function (imports, receiveInstance) {
  var bytes;
  if (typeof Uint8Array.fromBase64 === "function") {
    bytes = Uint8Array.fromBase64(orvaskCoreModule);
  } else {
    var text = atob(orvaskCoreModule);
    bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  }
  WebAssembly.instantiate(bytes, imports).then(function (output) {
    receiveInstance(output.instance, output.module);
  }, abort);
  return {};
};
