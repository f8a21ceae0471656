// The save file: whatever bytes it holds, OpenSqlitePreferences gives a store the game can write
// and read back (a damaged file is moved aside, never a crash).
#include <cstdint>
#include <filesystem>

#include "FuzzCheck.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = zarvok_fuzz::ScratchDir() / "store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto path = dir / "zarvok.db";
    zarvok_fuzz::WriteFile(path, data, size);
    engine::RecordingLog log;
    {
        auto store = engine::OpenSqlitePreferences(path.string(), log);
        ZARVOK_FUZZ_CHECK(store != nullptr, "there is always a store");
        for (const auto& entry : store->AllEntries())
            ZARVOK_FUZZ_CHECK(store->HasKey(entry.key), "every listed key is there");
        store->SetInt("matCount", 5);
        store->SetString("coins", "409.6");
        store->Flush();
        ZARVOK_FUZZ_CHECK(store->GetInt("matCount") == 5 && store->GetString("coins") == "409.6",
                          "a written key reads back");
    }
    return 0;
}
