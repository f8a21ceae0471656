// The economy tables: the input up to its first NUL byte is the axe table, the rest the bonus
// table. Whatever they hold, ConfigManager loads without a crash, every axe row stands for the
// level of its place, no gift row appears without a line of text behind it, and a table is either
// taken whole or left out with its fault told.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "state/ConfigManager.h"

using namespace Quillmoor::Zarvok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string_view axes = input.substr(0, split);
    const std::string_view bonus = input.substr(std::min(split + 1, input.size()));
    const auto& dir = zarvok_fuzz::ScratchDir();
    zarvok_fuzz::WriteFile(dir / "axes.tsv", axes.data(), axes.size());
    zarvok_fuzz::WriteFile(dir / "bonus.tsv", bonus.data(), bonus.size());

    engine::RecordingLog log;
    engine::Resources resources(dir, log);
    {
        engine::Scene scene{engine::Services{.log = &log, .resources = &resources}};
        scene.CreateObject("GameManager").AddComponent<ConfigManager>("axes.tsv", "bonus.tsv");
        scene.Start();
        const ConfigManager& config = ConfigManager::Get();
        for (std::size_t i = 0; i < config.axeDataList.size(); ++i)
            ZARVOK_FUZZ_CHECK(config.axeDataList[i].level == static_cast<std::int32_t>(i + 1),
                              "row i holds level i + 1");
        const auto lines = static_cast<std::size_t>(std::count(bonus.begin(), bonus.end(), '\n') +
                                                    std::count(bonus.begin(), bonus.end(), '\r'));
        ZARVOK_FUZZ_CHECK(config.LevelUpBonusList.size() <= lines, "a gift per line at most");
        ZARVOK_FUZZ_CHECK(config.Fault().has_value() ==
                              (config.axeDataList.empty() || config.LevelUpBonusList.empty()),
                          "a table is taken whole, or left out with its fault told");
    }
    ZARVOK_FUZZ_CHECK(ConfigManager::instance == nullptr, "the tables leave with their scene");
    return 0;
}
