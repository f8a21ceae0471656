// SQLite syncs the save's files only at its checkpoints, at the start and at the end (WAL mode,
// synchronous=NORMAL). Without Asyncify, Emscripten's own fsync does nothing for a mounted
// folder; this one starts writing the data folder back to the browser (ZarvokPage.js, one write
// at a time) and returns at once.
mergeInto(LibraryManager.library, {
  fd_sync: function (fd) {
    if (Module.zarvokWriteBack) Module.zarvokWriteBack();
    return 0;
  },
});
