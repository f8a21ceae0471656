/*
 * Gives the UI and scene components their behaviour: button presses and searches, box hit tests,
 * particle timing, conversion between screen and world points, and sound requests passed on to the
 * Audio service. Canvas and Camera register with the scene in Awake, and a later one does not
 * replace the first. The conversions read the screen size and the camera's position on each call,
 * so a resized window needs no update here. Sound requests need the source made in
 * AudioSource::Awake.
 */
#include "Ui.h"

#include <cmath>

#include "Audio.h"
#include "GameObject.h"
#include "Scene.h"

namespace engine {

void Canvas::Awake() {
    // Nested canvases lay out inside the first one, which stays the scene's canvas.
    if (scene().canvas() == nullptr) scene().SetCanvas(this);
}

bool Button::Press() {
    if (!isActiveAndEnabled() || !interactable || !onClick) return false;
    // A handler may replace onClick (or destroy the button's object); run a copy.
    const auto handler = onClick;
    handler();
    return true;
}

namespace {

// Searches depth first, a parent before its children, so the first match in hierarchy order wins
// when buttons share an operation. An inactive object ends the search of its whole subtree; a
// button that merely does not match still has its children searched.
Button* FindButtonUnder(GameObject& object, std::string_view operation, bool interactableOnly) {
    if (!object.activeSelf() || object.destroyed()) return nullptr;
    auto* button = object.GetComponent<Button>();
    if (button != nullptr && button->operation == operation && button->isActiveAndEnabled() &&
        (!interactableOnly || button->interactable))
        return button;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (Button* found = FindButtonUnder(*object.GetChild(i), operation, interactableOnly))
            return found;
    return nullptr;
}

}  // namespace

Button* FindActiveButtonByOperation(Scene& scene, std::string_view operation,
                                    bool interactableOnly) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (Button* found = FindButtonUnder(*scene.GetRoot(i), operation, interactableOnly))
            return found;
    return nullptr;
}

bool BoxCollider2D::Contains(Vec3 world) const {
    const Vec3 scale = gameObject().lossyScale();
    const Vec3 center = gameObject().position();
    const float cx = center.x + offset.x * scale.x, cy = center.y + offset.y * scale.y;
    // A mirrored object has a negative scale, so the extents are made positive: size 2 at scale
    // -1.5 gives a half width of 1.5. Points on the edge count as inside, and the object's
    // rotation is not considered.
    const float halfWidth = std::abs(size.x * scale.x) / 2, halfHeight = std::abs(size.y * scale.y) / 2;
    return std::abs(world.x - cx) <= halfWidth && std::abs(world.y - cy) <= halfHeight;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    playTime_ += scene().time().deltaTime();
    if (!loop && playTime_ >= duration) playing_ = false;
}

void Camera::Awake() {
    if (scene().mainCamera() == nullptr) scene().SetMainCamera(this);
}

namespace {

// Half the visible width and height in world units.
Vec2 HalfExtent(const Camera& camera) {
    const ScreenSize screen = camera.scene().screen();
    const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / screen.height : 1;
    return {camera.orthographicSize * aspect, camera.orthographicSize};
}

}  // namespace

Vec3 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const ScreenSize screen = scene().screen();
    const Vec2 half = HalfExtent(*this);
    const Vec3 center = gameObject().position();
    const float u = screen.width > 0 ? screenPoint.x / screen.width : 0.5f;
    const float v = screen.height > 0 ? screenPoint.y / screen.height : 0.5f;
    // Screen y grows downwards and world y upwards, hence the opposite signs. On a screen 1000
    // high with orthographicSize 5, y = 250 gives v = 0.25 and a point 2.5 units above the
    // camera's centre.
    return {center.x + (2 * u - 1) * half.x, center.y + (1 - 2 * v) * half.y, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const ScreenSize screen = scene().screen();
    const Vec2 half = HalfExtent(*this);
    const Vec3 center = gameObject().position();
    const float u = half.x != 0 ? ((world.x - center.x) / half.x + 1) / 2 : 0.5f;
    const float v = half.y != 0 ? (1 - (world.y - center.y) / half.y) / 2 : 0.5f;
    return {u * screen.width, v * screen.height};
}

void AudioSource::Awake() {
    Audio* audio = scene().services().audio;
    if (audio == nullptr) return;
    source_ = audio->CreateSource();
    // A mute set before the source existed was only kept in muted_, so it is passed on now.
    if (muted_) audio->SetMuted(source_, true);
}

void AudioSource::SetMute(bool muted) {
    muted_ = muted;
    if (Audio* audio = scene().services().audio; audio != nullptr && source_ >= 0) audio->SetMuted(source_, muted);
}

void AudioSource::Play() {
    // Set even without an audio service, so playing_ follows the Play and Stop calls, not the
    // sound itself.
    playing_ = true;
    if (Audio* audio = scene().services().audio; audio != nullptr && source_ >= 0) audio->Play(source_, clip, loop, volume);
}

void AudioSource::Stop() {
    playing_ = false;
    if (Audio* audio = scene().services().audio; audio != nullptr && source_ >= 0) audio->Stop(source_);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
    if (Audio* audio = scene().services().audio; audio != nullptr && source_ >= 0)
        audio->PlayOneShot(source_, oneShotClip, volume);
}

}  // namespace engine
