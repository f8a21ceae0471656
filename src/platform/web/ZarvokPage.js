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
  // One tab plays: two would each keep their own copy of the save and write it back over the
  // other's. The claim lasts as long as the page; a refused tab never reads or writes the save.
  addRunDependency('zarvok-tab');
  claimTheGame(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('zarvok-save');
    // A save that could not be read is never written over: the game plays from a fresh one and
    // says that progress cannot be saved, and the next page may read it again.
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('zarvok: the save could not be read from the browser (' + error +
          '); this page leaves it as it is');
      }
      // Before the game may start: its start writes back what an import changed.
      startWritingBack(!error);
      removeRunDependency('zarvok-save');
    });
    removeRunDependency('zarvok-tab');
  });
});

// Calls `play` once this page holds the game's lock; shows the game's "already open" text when
// another tab holds it. A reloaded page may ask while its former self still lets go, so a refusal
// is asked again a few times first. Browsers without the Web Locks API play unguarded.
function claimTheGame(play, triesLeft) {
  if (!navigator.locks) {
    console.warn('zarvok: this browser cannot tell whether the game is open in another tab');
    play();
    return;
  }
  if (triesLeft === undefined) triesLeft = 5;
  navigator.locks.request('zarvok-game', { ifAvailable: true }, function (lock) {
    if (lock) {
      play();
      return new Promise(function () {});  // held until the page goes
    }
    if (triesLeft > 0) {
      setTimeout(function () { claimTheGame(play, triesLeft - 1); }, 300);
    } else {
      console.warn('zarvok: the game is already open in another tab');
      showAlreadyOpen();
    }
    return undefined;
  });
}

// The game's own text in the player's language, once the game's files are in.
function showAlreadyOpen() {
  var loading = document.getElementById('loading');
  if (loading) loading.remove();
  if (!FS.analyzePath('/assets/i18n/en.json').exists) {
    setTimeout(showAlreadyOpen, 100);
    return;
  }
  var text = readText('TipAlreadyOpen');
  Module.setStatus = function () {};
  var message = document.getElementById('message');
  message.textContent = text.text;
  message.lang = text.lang;
  message.dir = text.lang === 'ar' ? 'rtl' : 'ltr';
}

// The text of `key` in the first of the browser's languages the game has, else English.
function readText(key) {
  var names = { id: 'in', 'zh-hant': 'zh-tw', 'zh-hk': 'zh-tw', 'zh-mo': 'zh-tw' };
  var asked = (navigator.languages || [navigator.language || 'en']).concat(['en']);
  for (var i = 0; i < asked.length; ++i) {
    var tag = String(asked[i]).toLowerCase();
    var primary = tag.split('-')[0];
    var tries = [names[tag] || tag, names[primary] || primary];
    for (var j = 0; j < tries.length; ++j) {
      var path = '/assets/i18n/' + tries[j] + '.json';
      if (!FS.analyzePath(path).exists) continue;
      try {
        var texts = JSON.parse(FS.readFile(path, { encoding: 'utf8' }));
        if (typeof texts[key] === 'string') return { text: texts[key], lang: tries[j] };
      } catch (error) {
        console.error('zarvok: ' + path + ' cannot be read: ' + error);
      }
    }
  }
  return { text: 'The game is already open in another tab or window.', lang: 'en' };
}

// Hands `file` (a Blob) to the player as a download called `name`: the save's export and a
// shared picture where the browser has no share sheet.
function downloadFile(file, name) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(file);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
}

function startWritingBack(mayWrite) {
  var writing = false;
  var again = false;
  var failures = 0;  // writes that failed in a row
  var retry = null;
  var toldUnstored = false;  // this page, which could not read the save, stores nothing
  var asked = false;
  var reloadWhenStored = false;  // an uploaded save waits for the next start
  function tellTheGame(failing) {
    if (Module._zarvok_save_copy_failed) Module._zarvok_save_copy_failed(failing ? 1 : 0);
  }
  // The game's requests: SQLite's fsync at a checkpoint (more than once) and the store after each
  // commit. A write takes its list of changed files when it starts, so it starts once the game's
  // code has returned: one write then holds the whole commit, the checkpointed database included.
  function askForWriteBack() {
    if (asked) return;
    asked = true;
    queueMicrotask(function () {
      asked = false;
      writeBack();
    });
  }
  function writeBack() {
    if (!mayWrite) {
      if (!toldUnstored) {
        toldUnstored = true;
        console.warn('zarvok: the browser does not store the progress of this page');
        tellTheGame(true);
      }
      return;
    }
    if (retry !== null) return;  // the write made again covers this one
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    var reloadAfter = reloadWhenStored;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        // The game runs on while the browser writes: a file it removed meanwhile fails the whole
        // write, which passes when made again. One that fails again is the browser refusing to
        // store it (its storage full or denied): the game tells the player, and the write is
        // made again less and less often until it passes.
        again = false;
        if (++failures === 2) {
          console.error('zarvok: the browser does not store the save (' + error + '); trying again');
          tellTheGame(true);
        }
        retry = setTimeout(function () {
          retry = null;
          writeBack();
        }, Math.min(200 * Math.pow(2, failures - 1), 10000));
        return;
      }
      if (failures >= 2) {
        console.info('zarvok: the browser stores the save again');
        tellTheGame(false);
      }
      failures = 0;
      if (reloadAfter) {
        location.reload();
        return;
      }
      if (again) {
        again = false;
        writeBack();
      }
    });
  }
  // A page that goes may not see its retry come: it writes now.
  function writeBeforeGoing() {
    if (retry !== null) clearTimeout(retry);
    retry = null;
    writeBack();
  }
  Module.zarvokWriteBack = askForWriteBack;
  // A save the player uploads waits in the data folder for the next start, which imports it: it
  // is stored before the page loads again. A page that stores nothing takes no file.
  Module.zarvokStoresSave = mayWrite;
  // The page loads again once a write that began after the upload has passed; while the browser
  // refuses, the game says so and the write is made again.
  Module.zarvokStoreThenReload = function () {
    reloadWhenStored = true;
    writeBeforeGoing();
  };
  setInterval(writeBack, 2000);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') writeBeforeGoing();
  });
  window.addEventListener('pagehide', writeBeforeGoing);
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
