// The board's part of the main scene: the camera, the board of mats, the home controller with the
// boost watcher, the templates of everything the board hands out (mats, axes, boxes, bursts, coin
// popups, flying icons), the holders of the object pools and the hand shadow. Templates are
// inactive objects; copies start inactive and are shown by the code that places them.
#include <string>

#include "app/SceneParts.h"
#include "app/SceneTheme.h"
#include "board/AddCoinsAni.h"
#include "board/Axe.h"
#include "board/AxeBox.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "board/GameObjectManager.h"
#include "board/HandShadowManager.h"
#include "board/HomeController.h"
#include "board/Recover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "retention/ParticleAutoDestruction.h"
#include "screens/FlyAniManager.h"
#include "screens/SpeedCtrlManager.h"
#include "shell/GameSettings.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;

std::string BoardPicture(const std::string& name) { return "pictures/board/" + name + ".png"; }

// Drawing orders of things that are not tied to a mat.
constexpr int kHandShadowOrder = Axe::kDragOrder - 1;
constexpr int kEffectOrder = 150;

GameObject& Template(Scene& scene, const std::string& name, GameObject& holder,
                     const std::string& tag = {}) {
    GameObject& object = scene.CreateObject(name, &holder);
    object.SetTag(tag);
    object.SetActive(false);
    return object;
}

engine::SpriteRenderer& AddSprite(GameObject& object, const std::string& sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingOrder = order;
    return renderer;
}

engine::ParticleSystem& AddBurstParticles(GameObject& object, Color colour, int count) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.sprite = BoardPicture("spark");
    particles.startColor = colour;
    particles.maxParticles = count;
    particles.emissionRate = static_cast<float>(count) * 4;
    particles.lifetime = 0.5f;
    particles.startSpeed = 3;
    particles.startSize = 0.15f;
    particles.duration = 0.6f;
    particles.loop = false;
    particles.sortingOrder = kEffectOrder;
    return particles;
}

// A slot: its own sprite renderer draws the background; axes and boxes become its children.
GameObject& BuildMatTemplate(Scene& scene, GameObject& holder) {
    GameObject& mat = Template(scene, "AxeMat", holder);
    auto& matComponent = mat.AddComponent<AxeMat>();
    matComponent.normalImage = BoardPicture("mat_normal");
    matComponent.matchImage = BoardPicture("mat_highlight");
    matComponent.matImage = &AddSprite(mat, matComponent.normalImage, 0);
    return mat;
}

// An axe: picture and collider on the object; children in this order: the two merge halves
// (the pools and the return queue rely on them being first), the glow and the boost particles.
GameObject& BuildAxeTemplate(Scene& scene, GameObject& holder) {
    GameObject& axeObj = Template(scene, "Axe", holder, "Axe");
    AddSprite(axeObj, {}, 21);
    axeObj.AddComponent<engine::BoxCollider2D>().size = {1.5f, 1.5f};
    auto& axe = axeObj.AddComponent<Axe>();
    for (const char* halfName : {"axe01", "axe02"}) {
        GameObject& half = scene.CreateObject(halfName, &axeObj);
        AddSprite(half, {}, 22);
        half.SetLocalScale({0.7f, 0.7f, 1});
        half.SetActive(false);
        (halfName[4] == '1' ? axe.axe01 : axe.axe02) = &half;
    }
    GameObject& light = scene.CreateObject("light", &axeObj);
    AddSprite(light, BoardPicture("glow"), 20);
    light.SetLocalScale({1.4f, 1.4f, 1});
    axe.lightImg = &light;
    GameObject& boost = scene.CreateObject("SpeedUpPS", &axeObj);
    auto& boostParticles = boost.AddComponent<engine::ParticleSystem>();
    boostParticles.sprite = BoardPicture("spark");
    boostParticles.loop = true;
    boostParticles.emissionRate = 6;
    boostParticles.lifetime = 0.8f;
    boostParticles.startSpeed = 0.6f;
    boost.SetActive(false);
    axe.SpeedUpPS = &boost;
    axe.lightcolor = theme::AxeGlowBands();
    return axeObj;
}

// A closed box: its first child is the picture that shakes (the return queue shows it again).
GameObject& BuildBoxTemplate(Scene& scene, GameObject& holder) {
    GameObject& boxObj = Template(scene, "Box", holder, "Box");
    auto& box = boxObj.AddComponent<AxeBox>();
    GameObject& picture = scene.CreateObject("BoxImg", &boxObj);
    box.spriteRenderer = &AddSprite(picture, BoardPicture("box_0"), 1);
    picture.SetLocalScale({1, 1, 1});
    for (int band = 0; band < 5; ++band)
        box.box.push_back(BoardPicture("box_" + std::to_string(band)));
    return boxObj;
}

GameObject& BuildBurstTemplate(Scene& scene, GameObject& holder, const std::string& name,
                               Color colour, bool withInnerBurst) {
    GameObject& burst = Template(scene, name, holder, "PS");
    AddBurstParticles(burst, colour, 16);
    if (withInnerBurst) {
        GameObject& inner = scene.CreateObject(name + "Inner", &burst);
        AddBurstParticles(inner, colour, 8).startSize = 0.3f;
    }
    burst.AddComponent<ParticleAutoDestruction>();
    return burst;
}

// The "+coins" popup: AnimeObj moves in popup units (75 up), which a scaled holder maps to
// about three quarters of a mat.
GameObject& BuildCoinPopupTemplate(Scene& scene, GameObject& holder) {
    GameObject& popup = Template(scene, "AddCoinAni", holder, "CoinsAni");
    auto& ani = popup.AddComponent<AddCoinsAni>();
    GameObject& units = scene.CreateObject("PopupUnits", &popup);
    units.SetLocalScale({0.01f, 0.01f, 1});
    GameObject& anime = scene.CreateObject("AnimeObj", &units);
    ani.AnimeObj = &anime;
    GameObject& coin = scene.CreateObject("CoinIcon", &anime);
    AddSprite(coin, BoardPicture("coin"), kEffectOrder);
    coin.SetLocalPosition({-36, 0, 0});
    coin.SetLocalScale({32, 32, 1});
    // The amount starts right of the coin, so long amounts grow away from it instead of over it.
    GameObject& label = scene.CreateObject("coinsText", &anime);
    label.SetLocalPosition({-16, 0, 0});
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 30;
    text.align = engine::Text::Align::Left;
    text.bold = true;
    text.color = {1, 0.9f, 0.3f, 1};
    ani.coinsText = &text;
    return popup;
}

// A flying reward icon: one picture per item type, in type order (coin, speed, ruby, star).
GameObject& BuildFlyIconTemplate(Scene& scene, GameObject& holder) {
    GameObject& icon = Template(scene, "FlyAni", holder);
    for (const char* picture : {"coin", "speed", "ruby", "star"}) {
        GameObject& child = scene.CreateObject(picture, &icon);
        AddSprite(child, BoardPicture(picture), kEffectOrder + 1)
            .gameObject()
            .SetLocalScale({0.5f, 0.5f, 1});
    }
    return icon;
}

}  // namespace

BoardParts BuildBoardObjects(Scene& scene, const Plus::GameSettings& settings) {
    GameObject& cameraObj = scene.CreateObject("BoardCamera");
    cameraObj.SetPosition({0, 0, -10});
    auto& camera = cameraObj.AddComponent<engine::Camera>();
    camera.orthographicSize = 4.2f;
    camera.background = {0.16f, 0.13f, 0.2f, 1};

    GameObject& templates = scene.CreateObject("BoardTemplates");

    // The board: its children are the mats, nothing else.
    GameObject& boardObj = scene.CreateObject("AxeMatsManager");
    auto& board = engine::AddManager<AxeMatsManager>(boardObj);
    board.MatObj = &BuildMatTemplate(scene, templates);
    board.mainCamera = &camera;

    // The controller: coin popups become its children while they play; the boost watcher lives
    // on SpeedUpObj, so showing that object starts it. Coin popups are parked in and taken from
    // one holder, so every popup is reused and the number of objects stays flat however long
    // the game runs.
    GameObject& homeObj = scene.CreateObject("HomeController");
    auto& home = engine::AddManager<HomeController>(homeObj);
    home.periodicSaveSeconds = settings.periodicSave.minSecondsBetween;
    home.SpeedUpObj = &scene.CreateObject("SpeedUpObj", &homeObj);
    home.SpeedUpObj->AddComponent<SpeedCtrlManager>();
    home.SpeedUpObj->SetActive(false);
    home.AniHolder = home.AniPool = &scene.CreateObject("AniHolder", &homeObj);
    home.PSHolder = &scene.CreateObject("PSHolder", &homeObj);

    // Holders of the other pools.
    GameObject& recoverObj = scene.CreateObject("Recover");
    auto& recover = engine::AddManager<Recover>(recoverObj);
    recover.WaitPool = &scene.CreateObject("WaitPool", &recoverObj);
    recover.AxePool = &scene.CreateObject("AxePool", &recoverObj);
    recover.BoxPool = &scene.CreateObject("BoxPool", &recoverObj);
    recover.ParticlePool = &scene.CreateObject("ParticlePool", &recoverObj);
    recover.FlyAniPool = &scene.CreateObject("FlyAniPool", &recoverObj);

    GameObject& poolsObj = scene.CreateObject("GameObjectManager");
    auto& pools = engine::AddManager<GameObjectManager>(poolsObj);
    pools.AxeObj = &BuildAxeTemplate(scene, templates);
    pools.BoxObj = &BuildBoxTemplate(scene, templates);
    pools.CoinPS = &BuildBurstTemplate(scene, templates, "CoinPS", {1, 0.85f, 0.2f, 1}, false);
    pools.RubyPS = &BuildBurstTemplate(scene, templates, "RubyPS", {1, 0.25f, 0.45f, 1}, false);
    pools.BoxPS = {&BuildBurstTemplate(scene, templates, "BoxPS", {1, 1, 1, 1}, false)};
    pools.MergeBurstPS = {
        &BuildBurstTemplate(scene, templates, "MergeBurstPS", {1, 1, 1, 1}, true)};
    pools.AddCoinAni = &BuildCoinPopupTemplate(scene, templates);

    GameObject& flyObj = scene.CreateObject("FlyAniManager");
    auto& fly = engine::AddManager<FlyAniManager>(flyObj);
    fly.flyAniPrefab = &BuildFlyIconTemplate(scene, templates);
    fly.startPos = &scene.CreateObject("FlyAniStart", &flyObj);  // the HUD may point elsewhere

    // The hand shadow under the finger while an axe is dragged.
    GameObject& handObj = scene.CreateObject("HandShadowManager");
    auto& hand = engine::AddManager<HandShadowManager>(handObj);
    GameObject& shadow = scene.CreateObject("HandShadow", &handObj);
    AddSprite(shadow, BoardPicture("hand_shadow"), kHandShadowOrder);
    shadow.SetActive(false);
    hand.HandObj = &shadow;
    return {fly, board};
}

}  // namespace Quillmoor::Zarvok
