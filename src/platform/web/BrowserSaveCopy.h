#pragma once
// Whether the browser is refusing to store the save: the page writes the data folder back to its
// storage after each commit (ZarvokPage.js) and says here when that write keeps failing (storage
// full, or denied to the page) and when it works again. The store reports its saving as failing
// meanwhile (StoreOptions::copyFails), so the player hears of it.
namespace engine::web {

bool SaveCopyFails();

}  // namespace engine::web
