// The saved progress in the browser. The game's data folder (/save, userDataFolder() in
// Paths.cpp) lives in memory; this keeps it in the browser's IndexedDB: loaded once before the
// game starts, and copied back after every frame that wrote (keepSavedFiles() in SavedFiles.cpp).
// A copy asked for while one is running is made once that one ends, so the last write always
// lands and closing the tab loses at most the frame being written.

Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var folder = "/save";
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("gatebreak-saved-files");
  FS.syncfs(true, function (err) {
    if (err) {
      // Private windows and some embedded browsers refuse IndexedDB: play on, keep nothing.
      console.error("gatebreak: the saved progress could not be loaded (" + err + "); this visit is not kept");
      Module["savedFilesUnavailable"] = true;
    }
    removeRunDependency("gatebreak-saved-files");
  });
});

(function () {
  var copying = false;
  var again = false;
  var copies = 0;

  function copy() {
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.error("gatebreak: the saved progress could not be stored (" + err + ")");
      else copies++;
      if (again) {
        again = false;
        copy();
      }
    });
  }

  Module["gatebreakKeepSavedFiles"] = function () {
    if (Module["savedFilesUnavailable"]) return;
    if (copying) again = true;
    else copy();
  };
  // For tests: true once every change asked for so far is in IndexedDB; and how many copies ran.
  Module["gatebreakSavedFilesSettled"] = function () {
    return !copying && !again;
  };
  Module["gatebreakSavedFileCopies"] = function () {
    return copies;
  };
})();
