// SQLite syncs the save's files after each commit. Emscripten's own fsync then waits for the
// browser's storage, an unwind through every caller up to main; this one starts writing the data
// folder back to the browser (ZarvokPage.js, one write at a time) and returns at once.
mergeInto(LibraryManager.library, {
  fd_sync: function (fd) {
    if (Module.zarvokWriteBack) Module.zarvokWriteBack();
    return 0;
  },
});
