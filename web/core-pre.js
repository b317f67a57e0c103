// Runs inside the core's module factory, before the module is compiled. The
// module's bytes are embedded as base64 (a page opened from disk may not
// fetch a file of its own); the runtime would read them by fetching its data:
// address, which takes the page longer than compiling them. Decoded here by
// the browser's own base64 decoder where it has one, else by the runtime's.
Module["instantiateWasm"] = function (imports, receiveInstance) {
  var bytes = typeof Uint8Array.fromBase64 === "function"
    ? Uint8Array.fromBase64(wasmBinaryFile.slice(dataURIPrefix.length))
    : tryParseAsDataURI(wasmBinaryFile);
  WebAssembly.instantiate(bytes, imports).then(function (output) {
    receiveInstance(output.instance, output.module);
  }, abort);
  return {};
};
