// SQLite syncs the save's files only at its checkpoints, at the start and at the end (WAL mode,
// synchronous=NORMAL). Without Asyncify, Emscripten's own fsync does nothing for a mounted
// folder; this one asks for the data folder to be written back to the browser and returns at
// once (ZarvokPage.js: the write starts when the game's code has returned, so the fsyncs of a
// checkpoint and the commit around them make one write).
mergeInto(LibraryManager.library, {
  fd_sync: function (fd) {
    if (Module.zarvokWriteBack) Module.zarvokWriteBack();
    return 0;
  },
});
