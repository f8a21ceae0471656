/*
 * Saves a shared picture as a new file in the pictures folder, or passes a shared text to the
 * clipboard writer. Both paths end in a Shared answer, and every refusal goes through Failed,
 * which logs the reason and returns it.
 */
#include "platform/services/DesktopShare.h"

#include <array>
#include <fstream>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// A missing file or one shorter than eight bytes makes the read fail, which leaves the stream
// false. The cast matters where char is signed: 0x89 would be read as -119 and never equal 137.
bool IsPngFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 8> head{};
    in.read(head.data(), head.size());
    return in &&
           std::equal(head.begin(), head.end(), kPngSignature.begin(),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
}

}  // namespace

// With "a.png" and "a-2.png" taken, the answer is "a-3.png". When the check itself fails, exists
// returns false, so the loop ends and the name is returned unproven.
std::filesystem::path FreePictureName(const std::filesystem::path& folder,
                                      const std::string& stem) {
    std::filesystem::path name = folder / (stem + ".png");
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(name, error); ++copy)
        name = folder / (stem + "-" + std::to_string(copy) + ".png");
    return name;
}

Shared DesktopShare::Failed(std::string why) {
    // Logged first, since the next line moves the text away.
    scene().log().Error("Share: " + why);
    return {Shared::Where::Nowhere, std::move(why)};
}

Shared DesktopShare::ShareImage(const std::string& picturePath) {
    const Resources* resources = scene().services().resources;
    const auto source = resources ? resources->Resolve(picturePath) : std::nullopt;
    if (!source || !IsPngFile(*source)) return Failed("no PNG picture at " + picturePath);
    const std::filesystem::path folder = PicturesFolder(environment);
    if (folder.empty()) return Failed("no pictures folder (no home folder)");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Failed("cannot make " + folder.string() + ": " + error.message());
    const std::filesystem::path target =
        FreePictureName(folder, kFilePrefix + source->stem().string());
    // The copy is made under a temporary name and moved into place, so the folder never shows a
    // half-written picture.
    const std::filesystem::path partial = target.string() + ".part";
    std::filesystem::copy_file(*source, partial, std::filesystem::copy_options::overwrite_existing,
                               error);
    // The rename runs only after a good copy, so `error` keeps the first failure for the message
    // below.
    if (!error) std::filesystem::rename(partial, target, error);
    if (error) {
        // A separate code, because a successful remove would clear the `error` that is still to be
        // reported.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return Failed("cannot write " + target.string() + ": " + error.message());
    }
    return {Shared::Where::File, target.string()};
}

Shared DesktopShare::ShareText(const std::string& text) {
    // This default is the reason given when no writer is set; a writer that fails puts its own in
    // its place.
    std::string error = "no clipboard";
    if (!clipboard || !clipboard(text, error)) return Failed("cannot use the clipboard: " + error);
    return {Shared::Where::Clipboard, ""};
}

}  // namespace engine
