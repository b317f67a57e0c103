// Runs inside the core's module factory: the module compiled as the core's
// script began (web/core-start.js), instantiated at once.
Module["instantiateWasm"] = function (imports, receiveInstance) {
  try {
    if (!(orvaskCoreCompiled instanceof WebAssembly.Module)) throw orvaskCoreCompiled;
    var instance = new WebAssembly.Instance(orvaskCoreCompiled, imports);
    receiveInstance(instance, orvaskCoreCompiled);
    return instance.exports;
  } catch (error) {
    abort(error);
  }
};
