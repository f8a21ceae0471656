/*
 * Turns a script and weight into a font file and face index by asking fontconfig for the nearest
 * match to the family and language that FontNeeds gives. Locate builds a pattern, lets fontconfig
 * complete it, matches it and copies the answer out before the pattern is freed. Answers stay in
 * locations_ under script and weight, failures included, so a missing font is logged once for that
 * pair rather than at each request.
 */
#include <fontconfig/fontconfig.h>

#include "platform/desktop/FontLibrary.h"
#include "platform/engine/Log.h"

// The desktop finds each script's face through fontconfig, as the system's other programs do.
namespace engine::sdl {
namespace {

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    // The string belongs to the pattern, so it is copied before the caller destroys the match; a
    // missing property gives an empty string.
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

}  // namespace

FontLibrary::Location& FontLibrary::Locate(Script script, bool bold) {
    const auto key = std::make_tuple(script, bold);
    if (auto it = locations_.find(key); it != locations_.end()) return it->second;
    const ScriptFont& needs = FontNeeds(script);
    Location location;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(needs.family));
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(needs.language));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    // The pattern holds its own copy of the set, so this one can go at once.
    FcLangSetDestroy(languages);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must come before FcFontMatch, which expects a pattern with the
    // configuration's rules and the defaults filled in.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        location.file = StringOf(match, FC_FILE);
        FcPatternGetInteger(match, FC_INDEX, 0, &location.index);
        const std::string family = StringOf(match, FC_FAMILY);
        // A match is the closest installed font, not necessarily the one asked for, so the family
        // name tells whether another took its place.
        if (family != needs.family)
            log_.Error("Font \"" + std::string(needs.family) + "\" is not installed; using " +
                       (location.file.empty() ? std::string("nothing") : location.file));
        FcPatternDestroy(match);
    } else {
        log_.Error("No font found for \"" + std::string(needs.family) + "\"");
    }
    FcPatternDestroy(pattern);
    return locations_.emplace(key, std::move(location)).first->second;
}

void ReleaseFontLookup() { FcFini(); }

}  // namespace engine::sdl
