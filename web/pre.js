// Runs inside the game's module before main(): the store's folder in IndexedDB, where the game
// finds its assets, and the hooks the web platform calls (engine/platform/WebPlatform.cpp).
/* global Module, FS, IDBFS, ENV, addRunDependency, removeRunDependency */
(function () {
  'use strict';
  var DATA = '/data';
  Module['arguments'] = ['--data-dir', DATA];
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    ENV['TW_ASSETS'] = '/assets';
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    // One game per save, as the desktop's lock file keeps it: two tabs would each copy their
    // own store over the other's. The lock is held until the tab closes.
    if (navigator.locks) {
      addRunDependency('tw-lock');
      navigator.locks.request('tidewright-save', { ifAvailable: true }, function (lock) {
        if (!lock) {
          console.warn('tidewright: the game is already open in another tab of this browser; this one waits');
          if (typeof window.twAlreadyOpen === 'function') window.twAlreadyOpen();
          return undefined;
        }
        removeRunDependency('tw-lock');
        return new Promise(function () {});
      });
    }
    // main() waits for the saved game: the store must be read before the game opens it.
    addRunDependency('tw-store');
    FS.syncfs(true, function (err) {
      if (err) console.warn('tidewright: the saved game could not be read from IndexedDB (' + err + '); starting afresh');
      stamps = readStamps();
      removeRunDependency('tw-store');
    });
  });

  var stamps = {};
  var syncing = false;
  var again = false;
  var shown = false;
  var refused = false;

  function readStamps() {
    var out = {};
    try {
      FS.readdir(DATA).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var st = FS.stat(DATA + '/' + name);
        out[name] = st.mtime.getTime() + ':' + st.size;
      });
    } catch (e) {
      // The folder is the game's own; a missing one only means nothing to keep.
    }
    return out;
  }

  function changed(a, b) {
    var ka = Object.keys(a), kb = Object.keys(b);
    if (ka.length !== kb.length) return true;
    return ka.some(function (k) { return a[k] !== b[k]; });
  }

  // Copies the store to IndexedDB when a file in its folder changed since the last copy. One
  // copy runs at a time; a change during one is copied right after it.
  Module['twPersist'] = function () {
    if (!shown) {
      shown = true;
      if (typeof window.twGameShown === 'function') window.twGameShown();
    }
    var now = readStamps();
    if (!changed(now, stamps)) return;
    if (syncing) { again = true; return; }
    syncing = true;
    stamps = now;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        // Said once: a browser that refuses the store (a private window, a full disk) refuses
        // every save after it too.
        if (!refused) console.warn('tidewright: the game could not be saved to IndexedDB (' + err + '); it is kept until the tab closes');
        refused = true;
        stamps = {};
      }
      Module['twSaved'] = (Module['twSaved'] || 0) + 1;
      if (again) { again = false; Module['twPersist'](); }
    });
  };

  // True while a change of the store has not reached IndexedDB yet.
  Module['twSaving'] = function () {
    return syncing || changed(readStamps(), stamps);
  };

  Module['twStopped'] = function () {
    if (typeof window.twGameStopped === 'function') window.twGameStopped();
  };
})();
