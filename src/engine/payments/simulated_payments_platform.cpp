#include "engine/payments/simulated_payments_platform.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {

namespace {

SceneObject& Centred(Scene& scene, SceneObject& parent, const char* name, Vec2 offset, Vec2 size) {
    SceneObject& o = scene.CreateObject(name, &parent);
    UIRect& rect = o.Add<UIRect>();
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return o;
}

void Label(SceneObject& o, std::string text, float fontSize, Color color) {
    UIText& label = o.Add<UIText>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = true;
}

void Control(Scene& scene, SceneObject& parent, const char* name, float x, const char* text,
             Handle<SimulatedPurchasePanel> panel, bool paid) {
    SceneObject& o = Centred(scene, parent, name, {x, -220.0f}, {380.0f, 130.0f});
    o.Add<UIImage>().color = Color::Rgb(230, 230, 235);
    o.Add<UIButton>().onClick = [panel, paid] {
        if (SimulatedPurchasePanel* p = panel.Get()) p->Answer(paid);
    };
    Label(o, text, 52.0f, Color::Rgb(30, 30, 40));
}

}  // namespace

void SimulatedPurchasePanel::Answer(bool paid) {
    if (answered_) return;
    answered_ = true;
    GetScene().Destroy(Object());
    // Delivered from the scene's delayed calls, as a platform answers: after this press is done.
    if (SimulatedPaymentsAgent* agent = agent_.Get()) {
        agent->CallLater(0.0f, [done = std::move(done_), paid] {
            if (done) done(paid);
        });
    }
}

void SimulatedPaymentsPlatform::Purchase(const std::string& productId, const std::string& title,
                                         std::function<void(bool paid)> done) {
    // Made again if something destroyed it: a lost agent must not silence the platform.
    if (!agent_) {
        agent_ = HandleTo(&scene_.CreateObject("Simulated Payments").Add<SimulatedPaymentsAgent>());
    }
    if (open_) {
        agent_->CallLater(0.0f, [done = std::move(done)] {
            if (done) done(false);
        });
        return;
    }
    SceneObject& root = scene_.CreateObject("Simulated Purchase " + productId);
    root.Add<Canvas>().sortingOrder = SimulatedPurchasePanel::kSortingOrder;
    auto& panel = root.Add<SimulatedPurchasePanel>(agent_, std::move(done));
    open_ = HandleTo(&panel);

    SceneObject& backdrop = scene_.CreateObject("Backdrop", &root);
    UIRect& fill = backdrop.Add<UIRect>();
    fill.anchorMin = {0.0f, 0.0f};
    fill.anchorMax = {1.0f, 1.0f};
    fill.sizeDelta = {0.0f, 0.0f};
    backdrop.Add<UIImage>().color = Color::Rgb(16, 18, 28);

    Label(Centred(scene_, root, "Title", {0.0f, 200.0f}, {960.0f, 120.0f}), "Simulated payment",
          72.0f, Color::White());
    Label(Centred(scene_, root, "Product", {0.0f, 60.0f}, {960.0f, 80.0f}), title, 48.0f,
          Color::Rgb(255, 214, 90));
    Label(Centred(scene_, root, "Note", {0.0f, -40.0f}, {960.0f, 60.0f}), "Nothing is charged.",
          40.0f, Color::Rgb(200, 200, 210));
    Control(scene_, root, "CancelPurchaseButton", -220.0f, "CANCEL", open_, false);
    Control(scene_, root, "ConfirmPurchaseButton", 220.0f, "CONFIRM", open_, true);
}

}  // namespace engine
