// Language files: any text is read without a crash, and a file refused as a whole yields no
// texts at all, never half of them.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/text/LocalizationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = engine::ParseLanguageFile({reinterpret_cast<const char*>(data), size});
    if (!file.error.empty())
        ZARVOK_FUZZ_CHECK(file.texts.empty() && file.sprites.empty(),
                          "a refused file gives nothing");
    return 0;
}
