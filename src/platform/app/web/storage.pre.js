// The player's data folder of the browser build: /persistent, kept in IndexedDB. It is
// read back before the game starts; Module.boxwrightPersist writes it out (the game calls
// it whenever a file of the folder changed and when the page is hidden or left).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/persistent');
  FS.mount(IDBFS, {}, '/persistent');
  addRunDependency('boxwright-storage');
  FS.syncfs(true, function (error) {
    if (error) err('the browser storage cannot be read; this game is not kept: ' + error);
    removeRunDependency('boxwright-storage');
  });
});

(function () {
  var writing = false, again = false, warned = false;
  Module['boxwrightPersist'] = function persist() {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error && !warned) {
        warned = true;
        err('the browser storage cannot be written; progress is kept only until the page closes: ' + error);
      }
      if (again) { again = false; persist(); }
    });
  };
})();
