// Faces by script through fontconfig, as installed by the bootstrap (Noto): the right file and
// face of the CJK collection per language, the large collection opened only while a CJK
// language is current, and rendered texts kept between frames but dropped once unused.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/desktop/FontLibrary.h"
#include "platform/desktop/TextCache.h"
#include "platform/engine/Log.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

class FontsTest : public SdlTest {
protected:
    RecordingLog log_;
    FontLibrary fonts_{log_};
};

TEST_F(FontsTest, EachScriptFindsItsNotoFace) {
    struct Case {
        Script script;
        const char* fileHas;
    };
    for (const Case& c :
         {Case{Script::Latin, "NotoSans-"}, Case{Script::Arabic, "NotoSansArabic"},
          Case{Script::Devanagari, "NotoSansDevanagari"}, Case{Script::Thai, "NotoSansThai"},
          Case{Script::Japanese, "NotoSansCJK"}, Case{Script::Korean, "NotoSansCJK"}}) {
        EXPECT_NE(fonts_.FileOf(c.script, false).find(c.fileHas), std::string::npos)
            << static_cast<int>(c.script) << ": " << fonts_.FileOf(c.script, false);
    }
}

// The topmost row with ink of `text` drawn in `face`.
int TopInkRow(TTF_Font* face, const char* text) {
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text, {255, 255, 255, 255});
    EXPECT_NE(drawn, nullptr) << text;
    if (drawn == nullptr) return -1;
    int top = -1;
    for (int y = 0; y < drawn->h && top < 0; ++y) {
        const auto* row = static_cast<const Uint32*>(drawn->pixels) + y * drawn->pitch / 4;
        for (int x = 0; x < drawn->w; ++x)
            if ((row[x] & drawn->format->Amask) != 0) top = y;
    }
    SDL_FreeSurface(drawn);
    return top;
}

TEST_F(FontsTest, AThaiToneMarkOverAnUpperVowelStandsAboveIt) {
    // The looped face put such a mark inside the consonant, where it did not show: "ที่" read
    // as "ที", in the most common words of the game's Thai texts.
    TTF_Font* face = fonts_.Get(Script::Thai, 48, true);
    ASSERT_NE(face, nullptr);
    for (const char* marked : {"ที่", "นี่", "เพิ่ม", "สั่ง"}) {
        std::string bare = marked;
        bare.erase(bare.find("\u0e48"), 3);  // MAI EK
        EXPECT_LT(TopInkRow(face, marked), TopInkRow(face, bare.c_str()) - 4) << marked;
    }
}

TEST_F(FontsTest, LanguagesOfTheCollectionGetTheirOwnFace) {
    // The collection holds Japanese, Korean, Simplified and Traditional Chinese in that order; a
    // Korean text drawn with the Japanese face would show the wrong glyph shapes.
    TTF_Font* japanese = fonts_.Get(Script::Japanese, 24, false);
    TTF_Font* korean = fonts_.Get(Script::Korean, 24, false);
    ASSERT_NE(japanese, nullptr);
    ASSERT_NE(korean, nullptr);
    EXPECT_STRNE(TTF_FontFaceFamilyName(japanese), TTF_FontFaceFamilyName(korean));
    EXPECT_NE(std::string(TTF_FontFaceFamilyName(korean)).find("KR"), std::string::npos);
}

TEST_F(FontsTest, TheCjkCollectionIsOpenOnlyWhileACjkTextIsDrawn) {
    ASSERT_NE(fonts_.Get(Script::Latin, 32, true), nullptr);
    EXPECT_EQ(fonts_.openFaceCount(), 1);
    TTF_Font* japanese = fonts_.Get(Script::Japanese, 32, true);
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(fonts_.openFaceCount(), 2);
    // Drawn now and then (the language window's "日本語" in English), it stays the same face.
    for (std::uint64_t frame = 0; frame < 3 * FontLibrary::kKeepFrames; ++frame) {
        if (frame % (FontLibrary::kKeepFrames - 1) == 0) {
            EXPECT_EQ(fonts_.Get(Script::Japanese, 20, true), japanese) << frame;
        }
        fonts_.EndFrame();
    }
    EXPECT_EQ(fonts_.openFaceCount(), 2);
    // Drawn a last time, then no longer: closed once kKeepFrames frames passed without it; Latin
    // stays whatever happens.
    ASSERT_EQ(fonts_.Get(Script::Japanese, 32, true), japanese);
    for (std::uint64_t frame = 1; frame < FontLibrary::kKeepFrames; ++frame) fonts_.EndFrame();
    EXPECT_EQ(fonts_.openFaceCount(), 2) << "closed before its time";
    fonts_.EndFrame();
    EXPECT_EQ(fonts_.openFaceCount(), 1);
    for (std::uint64_t frame = 0; frame < 2 * FontLibrary::kKeepFrames; ++frame) fonts_.EndFrame();
    EXPECT_EQ(fonts_.openFaceCount(), 1) << "the Latin face is never closed";
}

TEST_F(FontsTest, OneFacePerScriptAndWeightServesEverySize) {
    // Opening the CJK collection for every size made the first frame after a language change
    // many times dearer than the next ones.
    const int sizes[] = {14, 24, 40, 24};
    for (const int size : sizes) {
        TTF_Font* shared = fonts_.Get(Script::Japanese, size, false);
        ASSERT_NE(shared, nullptr);
        TTF_Font* alone = TTF_OpenFontIndex(fonts_.FileOf(Script::Japanese, false).c_str(), size,
                                            fonts_.IndexOf(Script::Japanese, false));
        ASSERT_NE(alone, nullptr);
        // The shared face at this size measures as a face opened at this size does.
        EXPECT_EQ(TTF_FontHeight(shared), TTF_FontHeight(alone)) << size;
        int sharedWidth = 0, aloneWidth = 0, h = 0;
        TTF_SizeUTF8(shared, "日本語のテキスト", &sharedWidth, &h);
        TTF_SizeUTF8(alone, "日本語のテキスト", &aloneWidth, &h);
        EXPECT_EQ(sharedWidth, aloneWidth) << size;
        TTF_CloseFont(alone);
    }
    ASSERT_NE(fonts_.Get(Script::Japanese, 24, true), nullptr);
    EXPECT_EQ(fonts_.openFaceCount(), 2);  // regular and bold, whatever the sizes
    EXPECT_EQ(log_.errors().size(), 0u);
}

// The files that the process holds open, by their real paths.
std::set<std::filesystem::path> OpenFiles() {
    std::set<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        const auto target = std::filesystem::read_symlink(entry.path(), ignored);
        if (!target.empty()) files.insert(target);
    }
    return files;
}

TEST_F(FontsTest, FacesReadTheirFilesFromMemoryWithNoDescriptorLeftOpen) {
    // A face read through a stdio stream kept its file open and sought and read it for nearly
    // every glyph loaded: most of the first frame in a new script.
    for (const Script script : {Script::Latin, Script::Arabic, Script::Japanese}) {
        const std::string text = script == Script::Latin    ? "Coins per second"
                                 : script == Script::Arabic ? "عملات في الثانية"
                                                            : "毎秒のコイン";
        TTF_Font* face = fonts_.Get(script, 28, false);
        ASSERT_NE(face, nullptr);
        int width = 0, height = 0;
        ASSERT_EQ(TTF_SizeUTF8(face, text.c_str(), &width, &height), 0);
        EXPECT_GT(width, 0);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255});
        ASSERT_NE(drawn, nullptr);
        SDL_FreeSurface(drawn);

        const std::filesystem::path file = std::filesystem::canonical(fonts_.FileOf(script, false));
        EXPECT_EQ(OpenFiles().count(file), 0u) << file;
        // The face in memory is the face in the file.
        TTF_Font* fromFile = TTF_OpenFontIndex(file.c_str(), 28, fonts_.IndexOf(script, false));
        ASSERT_NE(fromFile, nullptr);
        EXPECT_EQ(TTF_FontHeight(face), TTF_FontHeight(fromFile)) << file;
        EXPECT_EQ(TTF_FontAscent(face), TTF_FontAscent(fromFile)) << file;
        EXPECT_STREQ(TTF_FontFaceFamilyName(face), TTF_FontFaceFamilyName(fromFile)) << file;
        int advance = 0, fileAdvance = 0;
        const Uint32 letter = script == Script::Latin    ? U'C'
                              : script == Script::Arabic ? U'ع'
                                                         : U'毎';
        TTF_GlyphMetrics32(face, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        TTF_GlyphMetrics32(fromFile, letter, nullptr, nullptr, nullptr, nullptr, &fileAdvance);
        EXPECT_GT(advance, 0) << file;
        EXPECT_EQ(advance, fileAdvance) << file;
        TTF_CloseFont(fromFile);
    }
    EXPECT_EQ(log_.errors().size(), 0u);
}

TEST_F(FontsTest, RenderedTextsAreReusedAndDroppedWhenNoLongerDrawn) {
    SoftwareCanvas canvas(64, 64);
    TextCache texts(canvas.renderer(), fonts_);
    const TextRun coins{"5000", Script::Latin};
    const TextCache::Rendered& first = texts.Get(coins, 32, false);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(texts.Get(coins, 32, false).texture, first.texture);
    texts.Get({"5001", Script::Latin}, 32, false);
    EXPECT_EQ(texts.size(), 2u);
    for (std::uint64_t frame = 0; frame <= TextCache::kKeepFrames; ++frame) {
        texts.Get({"5001", Script::Latin}, 32, false);  // still on screen; "5000" is not
        texts.EndFrame();
    }
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(log_.errors().size(), 0u);
}

TEST_F(FontsTest, ARenderedRunKeepsOnlyItsRowsWithInk) {
    // The Arabic face's line leaves much room above and below its letters.
    SoftwareCanvas canvas(64, 64);
    TextCache texts(canvas.renderer(), fonts_);
    const TextCache::Rendered& word = texts.Get({"مرحبا", Script::Arabic, true}, 40, false);
    ASSERT_NE(word.texture, nullptr);
    EXPECT_GT(word.inkHeight, 0);
    EXPECT_LT(word.inkHeight, word.height * 3 / 4);
    EXPECT_GT(word.inkTop, 0);
    EXPECT_LE(word.inkTop + word.inkHeight, word.height);
    int width = 0, height = 0;
    SDL_QueryTexture(word.texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, word.width);
    EXPECT_EQ(height, word.inkHeight);
    EXPECT_EQ(texts.Get({" ", Script::Latin, false}, 40, false).texture, nullptr);  // no ink
}

}  // namespace
}  // namespace engine::sdl::test
