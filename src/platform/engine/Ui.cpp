/*
 * Implements scene components: canvases, buttons, box hit tests, particle timing, camera
 * conversions and audio sources. The first Canvas or Camera to awake takes the scene's empty slot,
 * and later ones leave it alone. Both camera conversions rest on HalfExtent, so on a non-empty
 * screen they undo each other in x and y. An AudioSource gets its `source_` in Awake, and its
 * calls reach the Audio service only after that.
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

// If an object carries several buttons, only the one GetComponent returns counts.
bool Considered(const Button& button) {
    const GameObject& object = button.gameObject();
    return !object.destroyed() && button.isActiveAndEnabled() &&
           object.GetComponent<Button>() == &button;
}

bool ComesBefore(const Button& a, const Button& b) {
    return a.gameObject().ComesBefore(b.gameObject());
}

Button* FindActiveButtonByOperation(Scene& scene, std::string_view operation,
                                    bool interactableOnly) {
    return FirstActiveButton(scene.buttons(), [&](const Button& button) {
        return button.operation == operation && (!interactableOnly || button.interactable);
    });
}

// Rotation and z are ignored, and the edges count as inside. With center x 10, offset 1, size 4
// and scale -2, the box is centered on 8 and spans 4 to 12; std::abs keeps the half width positive
// for mirrored objects.
bool BoxCollider2D::Contains(Vec3 world) const {
    const Vec3 scale = gameObject().lossyScale();
    const Vec3 center = gameObject().position();
    const float cx = center.x + offset.x * scale.x, cy = center.y + offset.y * scale.y;
    const float halfWidth = std::abs(size.x * scale.x) / 2,
                halfHeight = std::abs(size.y * scale.y) / 2;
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
    // The orthographic size is half the visible height: 5 on a 1920x1080 screen gives about 8.89
    // by 5. The cast prevents integer division.
    const ScreenSize screen = camera.scene().screen();
    const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / screen.height : 1;
    return {camera.orthographicSize * aspect, camera.orthographicSize};
}

}  // namespace

// Screen y grows downwards and world y upwards, hence 1 - 2v. For a camera at the origin with half
// extent 8 by 4 and an 800x400 screen, (600, 100) gives u = 0.75, v = 0.25 and world (4, 2). A
// screen without size maps to the camera's center.
Vec3 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const ScreenSize screen = scene().screen();
    const Vec2 half = HalfExtent(*this);
    const Vec3 center = gameObject().position();
    const float u = screen.width > 0 ? screenPoint.x / screen.width : 0.5f;
    const float v = screen.height > 0 ? screenPoint.y / screen.height : 0.5f;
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
    // A mute requested before the source existed was only stored, so it is applied now.
    if (muted_) audio->SetMuted(source_, true);
}

void AudioSource::SetMute(bool muted) {
    muted_ = muted;
    if (Audio* audio = scene().services().audio; audio != nullptr && source_ >= 0)
        audio->SetMuted(source_, muted);
}

void AudioSource::Play() {
    // Records the request even when there is no audio service to play it.
    playing_ = true;
    if (Audio* audio = scene().services().audio; audio != nullptr && source_ >= 0)
        audio->Play(source_, clip, loop, volume);
}

void AudioSource::Stop() {
    playing_ = false;
    if (Audio* audio = scene().services().audio; audio != nullptr && source_ >= 0)
        audio->Stop(source_);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
    if (Audio* audio = scene().services().audio; audio != nullptr && source_ >= 0)
        audio->PlayOneShot(source_, oneShotClip, volume);
}

}  // namespace engine
