#pragma once
// The drawable and interactive components: sprites, UI rectangles, images, texts, sliders,
// buttons, particles, colliders, the camera, the canvas and audio sources. They hold state that
// the game sets and the backends draw; the headless backend draws nothing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Vec.h"

namespace engine {

class Scene;

// A board picture with a drawing order (higher on top).
class SpriteRenderer : public Behaviour<SpriteRenderer> {
public:
    std::string sprite;  // resource path
    Color color{};
    int sortingOrder = 0;
    bool flipX = false;
};

// Layout rectangle of a UI object, relative to its parent rectangle (canvas units).
class RectTransform : public Behaviour<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
};

// The UI root: laid out in a reference resolution and fitted to the screen by `match`
// (0 = fit width, 1 = fit height).
class Canvas : public Behaviour<Canvas> {
public:
    Vec2 referenceResolution{720, 1280};
    float match = 0;
    // Board sprites of `boardOverOrder` and above (the axe under the finger) are drawn right after
    // this child subtree of the canvas instead of with the rest of the board: over the HUD, under
    // the windows. Null: the whole board draws under the canvas.
    const GameObject* boardOverAfter = nullptr;
    int boardOverOrder = 100;
    void Awake() override;  // registers itself with the scene
};

class Image : public Behaviour<Image> {
public:
    enum class Type { Simple, Sliced, Filled };
    std::string sprite;
    Color color{};
    Type type = Type::Simple;
    float fillAmount = 1;
    bool raycastTarget = true;
};

class Text : public Behaviour<Text> {
public:
    enum class Align { Left, Center, Right };
    const std::string& text() const { return text_; }
    virtual void SetText(std::string value) { text_ = std::move(value); }
    int fontSize = 32;
    Color color{};
    Align align = Align::Center;
    bool bold = false;
    // The language the text is written in when it is not the player's (a language's own name
    // on its tile): its faces and direction. Empty: the player's language.
    std::string language;

protected:
    std::string text_;
};

// A bar. `fillRect`, when set, is the object of the fill picture: the desktop client draws it cut
// to the value's share of its width, from the left.
class Slider : public Behaviour<Slider> {
public:
    float minValue = 0, maxValue = 1;
    GameObject* fillRect = nullptr;
    void OnCloned(const CloneMap& map) override { map.Remap(fillRect); }
    float value() const { return value_; }
    void SetValue(float v) { value_ = v < minValue ? minValue : (v > maxValue ? maxValue : v); }

private:
    float value_ = 0;
};

// A UI button: a tap runs onClick when the button is interactable and active. `operation` names
// what the tap does in the game's words, "Class.Operation" (e.g. "AxeShopManager.UIHide"), so
// scripts and tests press buttons by meaning rather than by object name.
class Button final : public Behaviour<Button> {
public:
    std::function<void()> onClick;
    std::string operation;
    bool interactable = true;
    bool Press();  // false when refused (inactive, not interactable, no handler)
    // True while the pointer that pressed the button is held over it: the painters draw the
    // pressed look, and a release now would run onClick.
    bool held() const { return held_; }
    void SetHeld(bool held) { held_ = held; }
    void OnDisable() override { held_ = false; }

private:
    bool held_ = false;
};

// Whether a look-up by walking the active objects would consider `button`: active and enabled,
// on a live object, and that object's first button.
bool Considered(const Button& button);
// True when a depth-first walk of the scene meets `a`'s object before `b`'s.
bool ComesBefore(const Button& a, const Button& b);

// Of `buttons` (a scene's), the one a depth-first walk of the active objects meets first among
// those `accepts` takes; null when there is none. The cheap test of `accepts` comes first: the
// autoplay looks buttons up several times a second, and the scene's buttons are far fewer than
// its objects.
template <class Accepts>
Button* FirstActiveButton(const std::vector<Button*>& buttons, Accepts&& accepts) {
    Button* first = nullptr;
    for (Button* button : buttons)
        if (accepts(*button) && Considered(*button) &&
            (first == nullptr || ComesBefore(*button, *first)))
            first = button;
    return first;
}

// The first active, enabled button with `operation`, depth first through the scene; with
// `interactableOnly` a button that refuses taps is passed over. Null when there is none.
Button* FindActiveButtonByOperation(Scene& scene, std::string_view operation,
                                    bool interactableOnly = false);

// A board collider: a rectangle around the object's world position that receives touch.
class BoxCollider2D : public Behaviour<BoxCollider2D> {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    bool Contains(Vec3 world) const;
};

class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    std::string sprite;
    Color startColor{};
    int maxParticles = 20;
    float emissionRate = 10;  // per second
    float lifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    int sortingOrder = 0;
    void Play() {
        playing_ = true;
        playTime_ = 0;
    }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    float playTime() const { return playTime_; }
    void OnEnable() override {
        if (playOnEnable) Play();
    }
    void Update() override;  // ends a non-looping system after its duration
private:
    bool playing_ = false;
    float playTime_ = 0;
};

// Orthographic camera over the board: `orthographicSize` is half the visible height in world
// units; the width follows the screen's aspect.
class Camera : public Behaviour<Camera> {
public:
    float orthographicSize = 5;
    Color background{0.1f, 0.1f, 0.1f, 1};
    void Awake() override;  // the first camera becomes the scene's main camera
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
};

// A channel of the audio device with its own clip, loop and mute flag.
class AudioSource : public Behaviour<AudioSource> {
public:
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool mute() const { return muted_; }
    void SetMute(bool muted);
    void Play();
    void Stop();
    void PlayOneShot(const std::string& oneShotClip);
    bool isPlaying() const { return playing_; }
    void Awake() override;

private:
    int source_ = -1;
    bool muted_ = false;
    bool playing_ = false;
};

}  // namespace engine
