#include "web/test_hook.h"

#include <emscripten.h>

#include <string>

#include "app/play.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/run/player_control.h"
#include "game/tower/region_generator.h"

namespace web {

namespace {

// The page's one game, while it runs.
app::PlayWindow* exposed = nullptr;

engine::SceneObject* Find(const char* name) {
    return exposed ? exposed->Scene().Find(name) : nullptr;
}

engine::SceneObject* Hero() { return Find("Player"); }

// The middle of a named UI element, as a fraction of the canvas from its top left corner (the
// test turns it into a touch on the page); -1 when there is no such element.
double ButtonAt(const char* name, bool vertical) {
    const engine::SceneObject* object = Find(name);
    const engine::UIRect* rect = object ? object->Get<engine::UIRect>() : nullptr;
    if (!rect) return -1.0;
    const engine::Vec2 middle = rect->WorldRect().Center();
    return vertical ? 1.0 - middle.y / engine::Canvas::kHeight : middle.x / engine::Canvas::kWidth;
}

}  // namespace

void ExposeGame(app::PlayWindow& game) { exposed = &game; }

void ForgetGame() { exposed = nullptr; }

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE double downspire_test_hero_x() {
    const engine::SceneObject* hero = web::Hero();
    return hero ? hero->Position().x : 0.0;
}

EMSCRIPTEN_KEEPALIVE double downspire_test_hero_y() {
    const engine::SceneObject* hero = web::Hero();
    return hero ? hero->Position().y : 0.0;
}

EMSCRIPTEN_KEEPALIVE double downspire_test_button_x(const char* name) {
    return web::ButtonAt(name, false);
}

EMSCRIPTEN_KEEPALIVE double downspire_test_button_y(const char* name) {
    return web::ButtonAt(name, true);
}

// Whether the banner that says progress is not saved is over the screen.
EMSCRIPTEN_KEEPALIVE int downspire_test_not_saved_banner() {
    if (!web::exposed) return 0;
    const frontend::Renderer::Overlay* overlay = web::exposed->Overlay();
    return overlay && overlay->banner == app::PlayWindow::kNotSavedBanner ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int downspire_test_active(const char* name) {
    const engine::SceneObject* object = web::Find(name);
    return object && object->ActiveInHierarchy() ? 1 : 0;
}

// Carries the hero of a run in play down to `floor` through a tower generated that far, as
// the deep-tower benchmarks do, to time the page's frames there.
EMSCRIPTEN_KEEPALIVE int downspire_test_descend(int floor) {
    engine::SceneObject* hero = web::Hero();
    game::PlayerControl* control = hero ? hero->Get<game::PlayerControl>() : nullptr;
    if (!control || !control->regionGenerator) return 0;
    for (int rest = 20; rest < floor; rest += 10) control->regionGenerator->GenerateSubRegion(rest);
    hero->SetPosition({0.0f, -static_cast<float>(floor) * 3.3f + 0.5f});
    return 1;
}

// One change of `keys` values, all `value`, in one batch: the test kills the browser while it
// is on its way to IndexedDB and reads back all of it or none.
EMSCRIPTEN_KEEPALIVE void downspire_test_batch(int keys, int value) {
    if (!web::exposed) return;
    engine::PreferenceStore& store = web::exposed->Store();
    const engine::PreferenceStore::Batch batch(store);
    for (int i = 0; i < keys; ++i) store.SetInt("Test Batch " + std::to_string(i), value);
}

EMSCRIPTEN_KEEPALIVE int downspire_test_store(const char* key, int def) {
    return web::exposed ? web::exposed->Store().GetInt(key, def) : def;
}

}  // extern "C"
