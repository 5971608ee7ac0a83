// Stands for the emscripten module: an ES module whose default export makes the module, and
// which looks for its wasm beside itself, through import.meta.url.
var creerModule = (() => {
  var _scriptDir = import.meta.url;
  return function (options = {}) {
    return Promise.resolve({ dossier: _scriptDir, options });
  };
})();
export default creerModule;
