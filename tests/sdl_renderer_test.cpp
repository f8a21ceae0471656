// Drawing a scene on a software canvas and reading the pixels back: the letterbox, the camera's
// background, board pictures through the orthographic camera (size, order, tint) and board texts.
#include <gtest/gtest.h>

#include "EngineTestScene.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kBackground{51, 102, 153, 255};

class RendererTest : public SdlTest {
protected:
    // A 720 x 1280 scene whose camera shows 10 board units top to bottom (128 scene pixels each).
    RendererTest() { SetUpScene(); }
    // A scene on a device of that language, in place of the language-less one.
    void UseDevice(Device& device) {
        scene_.scene = std::make_unique<Scene>(
            Services{.log = &scene_.log, .device = &device, .audio = &scene_.audio});
        SetUpScene();
    }
    void SetUpScene() {
        scene_.scene->SetScreen({720, 1280});
        GameObject& cameraObject = scene_.scene->CreateObject("Camera");
        camera_ = &cameraObject.AddComponent<Camera>();
        camera_->orthographicSize = 5;
        camera_->background = {0.2f, 0.4f, 0.6f, 1};
    }
    SpriteRenderer& Sprite(const std::string& picture, Vec3 position, int order) {
        GameObject& object = scene_.scene->CreateObject(picture);
        object.SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = "pictures/" + picture + ".png";
        sprite.sortingOrder = order;
        return sprite;
    }
    // A UI picture filling the share of its parent from anchor `from` to anchor `to`.
    Image& UiPicture(GameObject& parent, const std::string& picture, Vec2 from, Vec2 to) {
        GameObject& object = scene_.scene->CreateObject(picture, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = from;
        rect.anchorMax = to;
        rect.sizeDelta = {0, 0};
        auto& image = object.AddComponent<Image>();
        image.sprite = "pictures/" + picture + ".png";
        return image;
    }
    SurfacePtr Draw(SoftwareCanvas& canvas) {
        scene_.Frames(1);
        SdlRenderer renderer(canvas.renderer(), assets_.resources(), log_);
        renderer.Render(*scene_.scene, 0);
        return canvas.Read();
    }

    RecordingLog log_;
    TestAssets assets_{log_};
    engine::test::EngineTestScene scene_;
    Camera* camera_ = nullptr;
};

TEST_F(RendererTest, AWiderWindowGetsBlackBarsAndNothingSpillsOntoThem) {
    assets_.Picture("red", 100, 100, {255, 0, 0, 255});
    // At the left edge of the board (half the width: 720 / 128 / 2 units), half of it outside.
    Sprite("red", {-720.0f / 128 / 2, 0, 0}, 1);
    SoftwareCanvas canvas(720, 640);  // the scene's half height: a 360 x 640 picture in the middle
    const SurfacePtr frame = Draw(canvas);
    EXPECT_EQ(PixelAt(*frame, 100, 320), kBlack);
    EXPECT_EQ(PixelAt(*frame, 620, 320), kBlack);
    EXPECT_EQ(PixelAt(*frame, 360, 100), kBackground);
    EXPECT_EQ(PixelAt(*frame, 185, 320), (Rgba{255, 0, 0, 255}));  // the half inside the picture
    EXPECT_EQ(PixelAt(*frame, 175, 320), kBlack);                  // the half over the bar
}

TEST_F(RendererTest, BoardPicturesHaveTheirSizeInUnitsAndDrawInSortingOrder) {
    assets_.Picture("red", 100, 100, {255, 0, 0, 255});  // one board unit: 128 scene pixels
    assets_.Picture("green", 50, 50, {0, 255, 0, 255});  // half a unit
    Sprite("green", {0, 0, 0}, 5);
    Sprite("red", {0, 0, 0}, 2).color = {1, 1, 1, 1};
    SoftwareCanvas canvas(720, 1280);
    const SurfacePtr frame = Draw(canvas);
    EXPECT_EQ(PixelAt(*frame, 360, 640), (Rgba{0, 255, 0, 255}));       // green on top, drawn later
    EXPECT_EQ(PixelAt(*frame, 360 + 40, 640), (Rgba{255, 0, 0, 255}));  // red out to 64 pixels
    EXPECT_EQ(PixelAt(*frame, 360 + 60, 640), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*frame, 360 + 70, 640), kBackground);
    EXPECT_EQ(PixelAt(*frame, 360, 640 - 70), kBackground);
}

TEST_F(RendererTest, TintMultipliesThePictureAndZeroAlphaHidesIt) {
    assets_.Picture("white", 100, 100, {255, 255, 255, 255});
    Sprite("white", {-2, 0, 0}, 1).color = {1, 0.5f, 0, 1};
    Sprite("white", {2, 0, 0}, 1).color = {1, 1, 1, 0};
    SoftwareCanvas canvas(720, 1280);
    const SurfacePtr frame = Draw(canvas);
    EXPECT_EQ(PixelAt(*frame, 360 - 256, 640), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(PixelAt(*frame, 360 + 256, 640), kBackground);
}

// A device that only tells its language.
class DeviceOfLanguage final : public Device {
public:
    explicit DeviceOfLanguage(std::string language) : language_(std::move(language)) {}
    std::string Language() const override { return language_; }
    std::string UniqueIdentifier() override { return "test"; }
    bool OpenURL(const std::string&) override { return false; }
    void Quit() override {}
    bool QuitRequested() const override { return false; }

private:
    std::string language_;
};

// Bars fill from the side their language reads from: a filled picture (above the middle) and a
// slider's fill (below it).
TEST_F(RendererTest, BarsFillFromTheLeftAndFromTheRightInRightToLeftLanguages) {
    const struct {
        const char* language;
        int filledX, emptyX;
    } cases[] = {{"English", 60, 660}, {"Arabic", 660, 60}};
    for (const auto& c : cases) {
        DeviceOfLanguage device(c.language);
        UseDevice(device);
        assets_.Picture("white", 100, 100, {255, 255, 255, 255});
        GameObject& canvasObject = scene_.scene->CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        Image& bar = UiPicture(canvasObject, "white", {0, 0.4f}, {1, 0.6f});
        bar.type = Image::Type::Filled;
        bar.fillAmount = 0.25f;
        GameObject& sliderObject = scene_.scene->CreateObject("Slider", &canvasObject);
        auto& sliderRect = sliderObject.AddComponent<RectTransform>();
        sliderRect.anchorMin = {0, 0};
        sliderRect.anchorMax = {1, 0.3f};
        sliderRect.sizeDelta = {0, 0};
        Slider& slider = sliderObject.AddComponent<Slider>();
        slider.fillRect = &UiPicture(sliderObject, "white", {0, 0}, {1, 1}).gameObject();
        slider.SetValue(0.25f);
        SoftwareCanvas canvas(720, 1280);
        const SurfacePtr frame = Draw(canvas);
        for (const int y : {640, 1100}) {
            EXPECT_EQ(PixelAt(*frame, c.filledX, y), (Rgba{255, 255, 255, 255})) << c.language;
            EXPECT_EQ(PixelAt(*frame, c.emptyX, y), kBackground) << c.language;
            EXPECT_EQ(PixelAt(*frame, 360, y), kBackground) << c.language << ": a quarter only";
        }
    }
}

TEST_F(RendererTest, ABoardTextIsDrawnAtItsObjectInItsColour) {
    GameObject& label = scene_.scene->CreateObject("Popup");
    label.SetPosition({0, 2, 0});
    label.SetLocalScale({0.01f, 0.01f, 1});
    auto& text = label.AddComponent<Text>();
    text.fontSize = 60;  // 0.6 units: about 77 scene pixels
    text.color = {1, 1, 0, 1};
    text.bold = true;
    text.SetText("+88");
    SoftwareCanvas canvas(720, 1280);
    const SurfacePtr frame = Draw(canvas);
    // The label's middle is 2 units above the centre; count its yellow pixels there.
    int yellow = 0, elsewhere = 0;
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x) {
            const Rgba c = PixelAt(*frame, x, y);
            if (c.r > 200 && c.g > 200 && c.b < 60)
                (std::abs(y - (640 - 256)) < 50 && std::abs(x - 360) < 120 ? yellow : elsewhere)++;
        }
    EXPECT_GT(yellow, 500);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(RendererTest, AHeldButtonAndWhatItCarriesAreDrawnDarkerUntilLetGo) {
    assets_.Picture("white", 100, 100, {255, 255, 255, 255});
    GameObject& canvasObject = scene_.scene->CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    Image& face = UiPicture(canvasObject, "white", {0.25f, 0.25f}, {0.75f, 0.75f});
    UiPicture(face.gameObject(), "white", {0.4f, 0.4f}, {0.6f, 0.6f});  // its icon
    Image& other = UiPicture(canvasObject, "white", {0, 0}, {0.1f, 0.1f});
    Button& button = face.gameObject().AddComponent<Button>();
    button.onClick = [] {};
    other.gameObject().AddComponent<Button>().onClick = [] {};
    SoftwareCanvas canvas(720, 1280);
    button.SetHeld(true);
    const SurfacePtr held = Draw(canvas);
    const Rgba faceHeld = PixelAt(*held, 250, 640), iconHeld = PixelAt(*held, 360, 640);
    EXPECT_LT(faceHeld.r, 230);
    EXPECT_LT(iconHeld.r, 230);
    EXPECT_EQ(PixelAt(*held, 30, 1250), (Rgba{255, 255, 255, 255}))
        << "another button stays as it is";
    button.SetHeld(false);
    const SurfacePtr free = Draw(canvas);
    EXPECT_EQ(PixelAt(*free, 250, 640), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(*free, 360, 640), (Rgba{255, 255, 255, 255}));
}

// The loading screen: an opaque picture over the whole screen hides the board and the interface
// under it, which are then not drawn, nor are their pictures read; a see-through one hides nothing.
class CoverTest : public RendererTest {
protected:
    CoverTest() {
        assets_.Picture("red", 100, 100, {255, 0, 0, 255});
        assets_.Picture("under", 100, 100, {255, 255, 0, 255});
        assets_.OpaquePicture("cover", 90, 160, {0, 0, 255, 255});
        assets_.Picture("over", 100, 100, {0, 255, 0, 255});
        Sprite("red", {0, 0, 0}, 1);
        GameObject& canvasObject = scene_.scene->CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        UiPicture(canvasObject, "under", {0, 0}, {1, 1});
        cover_ = &UiPicture(canvasObject, "cover", {0, 0}, {1, 1});
        UiPicture(cover_->gameObject(), "over", {0.4f, 0.8f}, {0.6f, 0.9f});  // near the top
    }
    Image* cover_ = nullptr;
};

TEST_F(CoverTest, AnOpaqueFullScreenPictureHidesAndSkipsEverythingUnderIt) {
    SoftwareCanvas canvas(360, 640);
    scene_.Frames(1);
    SdlRenderer renderer(canvas.renderer(), assets_.resources(), log_);
    renderer.Render(*scene_.scene, 0);
    const SurfacePtr frame = canvas.Read();
    EXPECT_EQ(PixelAt(*frame, 180, 96), (Rgba{0, 255, 0, 255}));  // drawn after the cover
    EXPECT_EQ(PixelAt(*frame, 180, 320), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(renderer.textures().size(), 2u) << "only the cover and what lies on it are read";
}

TEST_F(CoverTest, ASeeThroughCoverHidesNothing) {
    cover_->color = {1, 1, 1, 0.5f};
    SoftwareCanvas canvas(360, 640);
    scene_.Frames(1);
    SdlRenderer renderer(canvas.renderer(), assets_.resources(), log_);
    renderer.Render(*scene_.scene, 0);
    const SurfacePtr frame = canvas.Read();
    const Rgba middle = PixelAt(*frame, 180, 320);
    EXPECT_GT(middle.r, 100);  // the yellow picture under it shows through the half blue
    EXPECT_GT(middle.b, 100);
    EXPECT_EQ(renderer.textures().size(), 4u);
}

// A canvas with a HUD layer and a window layer over it, and three board pictures in the middle
// column: one of the lifted order under the HUD's strip, one below that order under the same
// strip, one of the lifted order under the window's strip.
class LiftedBoardTest : public RendererTest {
protected:
    LiftedBoardTest() {
        assets_.Picture("under", 100, 100, {255, 255, 0, 255});
        assets_.Picture("over", 100, 100, {0, 255, 0, 255});
        assets_.Picture("held", 100, 100, {255, 0, 255, 255});
        assets_.Picture("lower", 100, 100, {0, 255, 255, 255});
        canvasObject_ = &scene_.scene->CreateObject("Canvas");
        canvasObject_->AddComponent<Canvas>();
        GameObject& hud = scene_.scene->CreateObject("Hud", canvasObject_);
        UiPicture(hud, "under", {0, 0.6f}, {1, 0.8f});  // the strip y 256..512 of 1280
        GameObject& windows = scene_.scene->CreateObject("Windows", canvasObject_);
        UiPicture(windows, "over", {0, 0.2f}, {1, 0.4f});  // y 768..1024
        canvasObject_->GetComponent<Canvas>()->boardOverAfter = &hud;
        canvasObject_->GetComponent<Canvas>()->boardOverOrder = 100;
        Sprite("held", {-2, 2.5f, 0}, 100);  // x 104, y 320: under the HUD strip
        Sprite("lower", {2, 2.5f, 0}, 99);   // x 616, y 320
        Sprite("held", {0, -2.5f, 0}, 120);  // x 360, y 960: under the window strip
    }
    GameObject* canvasObject_ = nullptr;
};

TEST_F(LiftedBoardTest, TheHighestOrdersDrawOverTheHudAndUnderTheWindows) {
    SoftwareCanvas canvas(720, 1280);
    const SurfacePtr frame = Draw(canvas);
    EXPECT_EQ(PixelAt(*frame, 104, 320), (Rgba{255, 0, 255, 255}));  // held: over the HUD
    EXPECT_EQ(PixelAt(*frame, 616, 320), (Rgba{255, 255, 0, 255}));  // lower: under the HUD
    EXPECT_EQ(PixelAt(*frame, 360, 960), (Rgba{0, 255, 0, 255}));    // the window covers it
}

TEST_F(LiftedBoardTest, WithoutALiftEveryBoardPictureStaysUnderTheCanvas) {
    canvasObject_->GetComponent<Canvas>()->boardOverAfter = nullptr;
    SoftwareCanvas canvas(720, 1280);
    const SurfacePtr frame = Draw(canvas);
    EXPECT_EQ(PixelAt(*frame, 104, 320), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(*frame, 616, 320), (Rgba{255, 255, 0, 255}));
}

}  // namespace
}  // namespace engine::sdl::test
