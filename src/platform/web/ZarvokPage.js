// Runs inside the game's module before its main: where the game finds its files and its save.
// The data folder lives on the browser's persistent storage (IndexedDB): read back before the
// game starts, written back after each commit of the store (the game calls zarvokWriteBack), every
// 2 seconds when something else changed (a backup, the analytics) and when the page is hidden or
// closed.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.SDL_VIDEODRIVER = 'emscripten';
  ENV.ZARVOK_ASSETS = '/assets';
  ENV.XDG_DATA_HOME = '/save';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('zarvok-save');
  FS.syncfs(true, function (error) {
    if (error) console.error('zarvok: the save could not be read from the browser: ' + error);
    removeRunDependency('zarvok-save');
    startWritingBack();
  });
});

function startWritingBack() {
  var writing = false;
  var again = false;
  function writeBack() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('zarvok: the save could not be written to the browser: ' + error);
      writing = false;
      if (again) {
        again = false;
        writeBack();
      }
    });
  }
  Module.zarvokWriteBack = writeBack;
  setInterval(writeBack, 2000);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') writeBack();
  });
  window.addEventListener('pagehide', writeBack);
}

// SDL2's audio asks for this helper of newer Emscriptens: browsers let sound start only after the
// player's first tap, click or key, so the audio context resumes then.
function autoResumeAudioContext(context) {
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function () {
      if (context.state === 'suspended') context.resume();
    }, { once: true });
  });
}

// SDL2's audio calls back into the game through this helper, which Emscripten 3.1.6 leaves out of
// its output unless asked for (and a "$" in the link flags does not get through the build files).
function dynCall(signature, pointer, args) {
  return wasmTable.get(pointer).apply(null, args || []);
}
