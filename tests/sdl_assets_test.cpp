// Every picture and sound the main scene names is shipped and readable by the desktop client:
// the pictures of its renderers, images and particles (templates and hidden windows included),
// the pictures its components swap in later (mat highlight, box bands, bonus characters, every
// axe level of the table, language tiles) and every effect and music track.
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/MainScene.h"
#include "board/AxeBox.h"
#include "board/AxeMat.h"
#include "platform/desktop/AssetLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Ui.h"
#include "screens/BounsManager.h"
#include "screens/MainUIManager.h"
#include "sdl_test_support.h"
#include "shell/Language.h"
#include "shell/MusicManager.h"
#include "shell/SoundManager.h"
#include "state/ConfigManager.h"

namespace engine::sdl::test {
namespace {

using namespace Quillmoor::Zarvok;

// Empty paths are dropped here, so a component with no picture set does not turn into a failed
// file lookup later. The set also folds a path named by many objects into a single load.
void AddPicture(std::set<std::string>& pictures, const std::string& path) {
    if (!path.empty()) pictures.insert(path);
}

// Walks the object and then its children depth first, without asking whether any of them is
// active; that is how hidden windows get covered. A component type missing from these casts is
// passed over silently, so a new one that names pictures needs its own branch.
void CollectPictures(const GameObject& object, std::set<std::string>& pictures) {
    for (const auto& component : object.components()) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get()))
            AddPicture(pictures, sprite->sprite);
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            AddPicture(pictures, image->sprite);
        if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get()))
            AddPicture(pictures, system->sprite);
        if (const auto* mat = dynamic_cast<const AxeMat*>(component.get())) {
            AddPicture(pictures, mat->normalImage);
            AddPicture(pictures, mat->matchImage);
        }
        if (const auto* box = dynamic_cast<const AxeBox*>(component.get()))
            for (const std::string& band : box->box) AddPicture(pictures, band);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        CollectPictures(*object.GetChild(i), pictures);
}

class SceneAssetsTest : public SdlTest {
protected:
    // The scene is built and stepped one frame before a test body runs, because the tests read
    // manager instances and the axe table straight away.
    SceneAssetsTest() : game_(MainSceneBuilder({}), MakeMemoryPreferences()) { game_.RunFrames(1); }
    const Resources& resources() { return *game_.scene().services().resources; }

    HeadlessGame game_;
};

TEST_F(SceneAssetsTest, EveryPictureTheSceneNamesLoads) {
    std::set<std::string> pictures;
    for (std::size_t i = 0; i < game_.scene().rootCount(); ++i)
        CollectPictures(*game_.scene().GetRoot(i), pictures);
    ASSERT_NE(MainUIManager::instance, nullptr);
    for (const std::string& picture : MainUIManager::Get().BounsImgs) AddPicture(pictures, picture);
    // Unlike the main UI manager, this one is optional: with no instance its pictures are left out
    // and the test goes on.
    if (BounsManager::instance)
        for (const std::string& picture : BounsManager::Get().CharaImgs)
            AddPicture(pictures, picture);
    ASSERT_NE(ConfigManager::instance, nullptr);
    // With an empty table the loop below would add nothing, and the test could pass without
    // looking at a single level.
    ASSERT_FALSE(ConfigManager::Get().axeDataList.empty());
    for (const AxeData& row : ConfigManager::Get().axeDataList) {
        AddPicture(pictures, row.AxeImg);
        AddPicture(pictures, row.ShareImg);
    }
    // The language lookup is dereferenced unchecked, so each listed locale must have a name it
    // recognises.
    for (const Quillmoor::Plus::LocaleInfo& locale : Quillmoor::Plus::AllLocales())
        AddPicture(pictures, Quillmoor::Plus::FlagPicturePath(
                                 *Quillmoor::Plus::LanguageFromName(locale.name)));

    // A missing file ends the test at once, while a file that exists but does not decode is
    // recorded and the loop moves on to the next picture.
    for (const std::string& picture : pictures) {
        const auto file = FindAsset(resources(), picture, "pictures", {".png"});
        ASSERT_TRUE(file) << "no picture file for \"" << picture << "\"";
        SurfacePtr loaded(IMG_Load(file->string().c_str()));
        EXPECT_TRUE(loaded) << picture << ": " << IMG_GetError();
    }
}

TEST_F(SceneAssetsTest, EveryEffectAndMusicTrackLoads) {
    ASSERT_NE(SoundManager::instance, nullptr);
    ASSERT_NE(MusicManager::instance, nullptr);
    const SoundManager& sound = SoundManager::Get();
    std::set<std::string> clips{sound.btnFX,       sound.unswapFx,  sound.mergeFx,
                                sound.unlockFx,    sound.levelUpFx, sound.coinGetFx,
                                sound.coinSpendFx, sound.openBoxFx, sound.moveFx};
    // The set drops duplicates, so two effects sharing one clip would leave 8 entries. The count
    // has to come before the music tracks are added.
    EXPECT_EQ(clips.size(), 9u) << "each effect has a clip of its own";
    for (const std::string& track : MusicManager::Get().BGM) clips.insert(track);
    // Mix_LoadWAV converts samples to the open device's format, so the device must be open before
    // the first clip loads.
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 1024), 0) << Mix_GetError();
    for (const std::string& clip : clips) {
        const auto file = FindAsset(resources(), clip, "sounds", {".ogg", ".wav"});
        ASSERT_TRUE(file) << "no sound file for \"" << clip << "\"";
        // Music goes through the same call as effects, which decodes the whole track rather than
        // streaming it.
        Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str());
        EXPECT_TRUE(chunk) << clip << ": " << Mix_GetError();
        // Freed within its own turn, so one decoded clip at most is held and none is left when the
        // device closes.
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
}

}  // namespace
}  // namespace engine::sdl::test
