// Run by scripts/bootstrap-web under node once the wasm libraries are built: each library links,
// starts and does the one thing the game needs of it. A library that built but does not work
// (ICU without its break data, a missing shaper) fails here rather than in the browser.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <sqlite3.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++failures;
}

bool SqliteKeepsARow() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) return false;
    sqlite3_stmt* select = nullptr;
    const bool ok =
        sqlite3_exec(db, "CREATE TABLE t(k TEXT, v TEXT); INSERT INTO t VALUES('coins', '42');",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT v FROM t WHERE k = 'coins'", -1, &select, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(select) == SQLITE_ROW &&
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))) == "42";
    sqlite3_finalize(select);
    sqlite3_close(db);
    return ok;
}

// Break positions of a text in a language (the end of the text counts as one); -1 when ICU has no
// rules for it.
int Breaks(const char* utf8, const char* locale, bool words = false) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> lines(
        words ? icu::BreakIterator::createWordInstance(icu::Locale(locale), status)
              : icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
    if (U_FAILURE(status) || !lines) return -1;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    lines->setText(text);
    int breaks = 0;
    for (int at = lines->next(); at != icu::BreakIterator::DONE; at = lines->next()) ++breaks;
    return breaks;
}

bool ArabicRunsRightToLeft() {
    UErrorCode status = U_ZERO_ERROR;
    UBiDi* bidi = ubidi_openSized(64, 0, &status);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8("\u0645\u0631\u062D\u0628\u0627");
    ubidi_setPara(bidi, text.getBuffer(), text.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    const bool ok = U_SUCCESS(status) && ubidi_getParaLevel(bidi) == 1;
    ubidi_close(bidi);
    return ok;
}

}  // namespace

int main() {
    Check(SDL_Init(0) == 0, "SDL2 starts");
    Check(TTF_Init() == 0, "SDL2_ttf starts (FreeType)");
    int hbMajor = 0, hbMinor = 0, hbPatch = 0;
    TTF_GetHarfBuzzVersion(&hbMajor, &hbMinor, &hbPatch);
    Check(hbMajor > 0, "SDL2_ttf shapes with HarfBuzz");
    Check((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0, "SDL2_image reads PNG");
    Check(Mix_Linked_Version()->major == 2, "SDL2_mixer links");
    Check(SqliteKeepsARow(), "SQLite stores and reads a row");
    Check(ArabicRunsRightToLeft(), "ICU bidi finds Arabic right-to-left");
    Check(u_isdigit(0x0663) != 0, "ICU character properties");
    Check(Breaks("one two three", "en") == 3, "ICU breaks English lines at spaces");
    // Thai has no spaces between words: only the dictionary finds breaks inside this phrase.
    Check(Breaks("\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22", "th") > 1,
          "ICU breaks Thai lines with its dictionary");
    Check(Breaks("\u65E5\u672C\u8A9E\u306E\u6587", "ja@lb=strict") > 1,
          "ICU breaks Japanese lines");
    // Phrases come from the Chinese-Japanese dictionary, which needs the NFKC data as well.
    Check(Breaks("\u65E5\u672C\u8A9E\u306E\u6587\u3092\u8AAD\u3080", "ja@lw=phrase") == 3,
          "ICU breaks Japanese lines between phrases");
    Check(Breaks("one two", "en", true) == 3, "ICU finds English word boundaries");
    Check(Breaks("\u4E2D\u6587\u5B57", "zh", true) > 0, "ICU finds Chinese word boundaries");
    TTF_Quit();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
