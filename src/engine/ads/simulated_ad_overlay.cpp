#include "engine/ads/simulated_ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {

namespace {
// Sets only the offset and size; the anchors and pivot stay at UIRect's defaults.
UIRect& Centred(SceneObject& o, Vec2 offset, Vec2 size) {
    UIRect& rect = o.Add<UIRect>();
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return rect;
}

UIText& Label(SceneObject& o, std::string text, float fontSize, Color color) {
    UIText& label = o.Add<UIText>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = true;
    return label;
}
}  // namespace

SimulatedAdOverlay& SimulatedAdOverlay::Open(Scene& scene, float seconds,
                                             std::function<void(bool)> onClose) {
    SceneObject& root = scene.CreateObject("Advertisement Overlay");
    root.Add<Canvas>().sortingOrder = kSortingOrder;
    SimulatedAdOverlay& overlay = root.Add<SimulatedAdOverlay>(seconds, std::move(onClose));

    SceneObject& backdrop = scene.CreateObject("Backdrop", &root);
    UIRect& fill = backdrop.Add<UIRect>();
    fill.anchorMin = {0.0f, 0.0f};
    fill.anchorMax = {1.0f, 1.0f};
    fill.sizeDelta = {0.0f, 0.0f};
    // Opaque, as a network's full-screen advertisement is: nothing of the game shows through.
    backdrop.Add<UIImage>().color = Color::Rgb(16, 18, 28);

    SceneObject& title = scene.CreateObject("Title", &root);
    Centred(title, {0.0f, 120.0f}, {900.0f, 160.0f});
    Label(title, "Advertisement", 96.0f, Color::White());

    SceneObject& countdown = scene.CreateObject("Countdown", &root);
    Centred(countdown, {0.0f, -80.0f}, {600.0f, 140.0f});
    overlay.countdown_ = HandleTo(&Label(countdown, "", 120.0f, Color::Rgb(255, 214, 90)));
    overlay.ShowRemaining();

    SceneObject& close = scene.CreateObject("Close Advertisement", &root);
    UIRect& corner = close.Add<UIRect>();
    corner.anchorMin = corner.anchorMax = corner.pivot = {1.0f, 1.0f};
    corner.anchoredPosition = {-40.0f, -40.0f};
    corner.sizeDelta = {150.0f, 150.0f};
    close.Add<UIImage>().color = Color::Rgb(230, 230, 235);
    close.Add<UIButton>().onClick = [handle = HandleTo(&overlay)] {
        if (SimulatedAdOverlay* o = handle.Get()) o->Close();
    };
    Label(close, "X", 84.0f, Color::Rgb(30, 30, 40));
    return overlay;
}

void SimulatedAdOverlay::FrameTick(float dt) {
    // Stops at exactly zero, which Close tests for and which keeps the digits from going negative.
    remaining_ = std::max(0.0f, remaining_ - dt);
    ShowRemaining();
}

void SimulatedAdOverlay::ShowRemaining() {
    if (UIText* text = countdown_.Get()) {
        // Rounded up, so 4.2 shows 5 and 0 appears only once closing counts as watched.
        text->text = FormatNumber(static_cast<int>(std::ceil(remaining_)));
    }
}

void SimulatedAdOverlay::Close() {
    // Set before the callback runs, the flag makes a second press, or a Close from inside onClose,
    // return without reporting again.
    if (closed_) return;
    closed_ = true;
    const bool watched = remaining_ <= 0.0f;
    GetScene().Destroy(Object());
    // The local copy keeps the callable alive while it runs, whatever happens to this component
    // meanwhile.
    if (auto fn = onClose_) fn(watched);
}

}  // namespace engine
