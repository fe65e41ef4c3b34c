#include "content/screens/story_screen.h"

// Layout of the 1020 x 1720 panel, which stands just clear of the banner advertisement, bottom
// edges in panel units:
//   1595  book balance, title, close         1500  the fragment's number
//   1002  the fragment's picture (672 x 448)  265  its text, up to fifteen lines
//    180  (a locked fragment) what unlocks it   25  previous, read (unlock), next
// A locked fragment shows its picture and, in place of its text, the read control.

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "content/art/art.h"
#include "content/audio/sound_bank.h"
#include "content/screens/screens.h"
#include "content/story/story.h"
#include "content/ui/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animation_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "game/progression/fragment.h"
#include "game/progression/story_menu.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

using engine::SceneObject;
using engine::TextAlign;
using ui::At;
using ui::Decor;
using ui::Icon;
using ui::Label;
using ui::MenuButton;

constexpr float kPanelW = 1020.0f;
constexpr float kPanelH = 1720.0f;
constexpr float kPictureW = 672.0f;
constexpr float kPictureH = 448.0f;
constexpr float kPictureScale = kPictureW / 96.0f;  // canvas units per backdrop pixel
constexpr std::size_t kLineLength = 38;

// The text fades in over a second and a half once a book unlocks it.
void AddFadeIn(engine::UIText& text) {
    auto& animation = text.Object().Add<engine::AnimationPlayer>();
    engine::AnimationState state{game::kFragmentFadeInState, {{nullptr, 1.6f}}, false, {}, {}};
    for (int step = 0; step <= 10; ++step) {
        const float alpha = static_cast<float>(step) / 10.0f;
        state.events.push_back(
            {0.15f * static_cast<float>(step), [&text, alpha] { text.color.a = alpha; }});
    }
    animation.AddState(std::move(state));
}

// The backdrop with the fragment's sprites standing on its floor, spread evenly across it.
void BuildPicture(SceneObject& fragment, const Art& art, const StoryFragment& data) {
    SceneObject& frame = At(fragment, "Picture", (kPanelW - kPictureW) / 2.0f - 8.0f, 1002.0f,
                            kPictureW + 16.0f, kPictureH + 16.0f);
    ui::Frame(frame, palette::kTrim, palette::kPictureFace, 8.0f);
    SceneObject& picture = ui::Fill(frame, "Backdrop", 8.0f);
    Icon(picture, art.Get(data.backdrop));
    const float floor = 12.0f * kPictureScale;
    const float slot =
        kPictureW / static_cast<float>(std::max<std::size_t>(data.sprites.size(), 1));
    for (std::size_t i = 0; i < data.sprites.size(); ++i) {
        const engine::Sprite* sprite = art.Get(data.sprites[i]);
        if (!sprite) continue;  // the art test checks that every named sprite exists
        // World sprites are drawn at four canvas units a pixel, icons at two.
        const float scale = sprite->pixelsPerUnit > 2.0f ? 4.0f : 2.0f;
        const float w = std::min(static_cast<float>(sprite->width) * scale, slot);
        const float h = static_cast<float>(sprite->height) * w / static_cast<float>(sprite->width);
        const float x = slot * (static_cast<float>(i) + 0.5f) - w / 2.0f;
        Icon(At(picture, data.sprites[i], x, floor, w, h), sprite);
    }
}

}  // namespace

void BuildStoryMenu(SceneObject& canvas, game::UIManager& ui, const Art& art,
                    const SoundBank& sounds, game::StoryMenu& story) {
    SceneObject& screen = ScreenObject(canvas, "storyMenu");
    ui.storyMenu = &screen;
    SceneObject& panel =
        ui::Panel(screen, "Panel", kPanelW, kPanelH, ui::LiftOntoPanelFloor(kPanelH));

    // Wide enough for six digits, the most a balance shows (engine::FormatAmount).
    SceneObject& books = At(panel, "Books", 30.0f, 1595.0f, 270.0f, 110.0f);
    Icon(At(books, "Icon", 0.0f, 20.0f, 70.0f, 70.0f), art.Get("ui_book"));
    engine::UIText& bookCount =
        Label(At(books, "storyMenuBookCountText", 80.0f, 0.0f, 190.0f, 110.0f), "0", 44.0f,
              palette::kTextBright, true, TextAlign::Left);
    ui.hud->storyMenuBookCountText = &bookCount;
    story.bookCountText = &bookCount;
    Label(At(panel, "Title", 310.0f, 1595.0f, 400.0f, 110.0f), "STORY", 72.0f, palette::kTextGold,
          true);
    MenuButton(panel, "CloseStoryMenuButton", 880.0f, 1595.0f, 110.0f, 110.0f, "X",
               Call(ui, &game::UIManager::CloseStoryMenu), 64.0f);

    const std::vector<StoryFragment> fragments = ParseStory(StoryData());
    Label(At(panel, "Fragment Label", 240.0f, 1500.0f, 300.0f, 80.0f), "FRAGMENT", 44.0f,
          palette::kText, true, TextAlign::Right);
    story.fragmentNumberText =
        &Label(At(panel, "fragmentNumberText", 560.0f, 1500.0f, 90.0f, 80.0f), "1", 52.0f,
               palette::kTextBright, true);
    Label(At(panel, "Fragment Count", 650.0f, 1500.0f, 200.0f, 80.0f),
          "/ " + std::to_string(fragments.size()), 44.0f, palette::kText, true, TextAlign::Left);

    for (std::size_t n = 1; n <= fragments.size(); ++n) {
        SceneObject& object = ui::Fill(panel, "fragment" + std::to_string(n));
        BuildPicture(object, art, fragments[n - 1]);
        SceneObject& textObject = At(object, "fragmentText", 60.0f, 265.0f, 900.0f, 715.0f);
        engine::UIText& text = ui::Paragraph(
            Label(textObject, WrapText(fragments[n - 1].text, kLineLength), 40.0f, palette::kText));
        AddFadeIn(text);
        auto& fragment = object.Add<game::Fragment>();
        fragment.fragmentText = &text;
        story.fragments.push_back(&fragment);
    }

    story.previousFragmentButton = &MenuButton(
                                        panel, "PreviousFragmentButton", 40.0f, 25.0f, 200.0f,
                                        130.0f, "<", [&story] { story.PreviousFragment(); }, 72.0f)
                                        .Object();
    story.nextFragmentButton = &MenuButton(
                                    panel, "NextFragmentButton", 780.0f, 25.0f, 200.0f, 130.0f, ">",
                                    [&story] { story.NextFragment(); }, 72.0f)
                                    .Object();
    engine::UIButton& unlock = MenuButton(
        panel, "UnlockFragmentButton", 280.0f, 25.0f, 460.0f, 130.0f, "",
        [&story] { story.UnlockFragment(); }, 52.0f, ui::kLevelUpStyle);
    SceneObject& read = unlock.Object();
    Label(At(read, "Text", 30.0f, 0.0f, 200.0f, 130.0f), "READ", 52.0f, palette::kLevelUpText,
          true);
    Label(At(read, "Price", 250.0f, 0.0f, 60.0f, 130.0f), "1", 52.0f, palette::kLevelUpText, true);
    Icon(ui::Place(read, "Icon", {0.0f, 0.5f}, {320.0f, 0.0f}, {80.0f, 80.0f}), art.Get("ui_book"));
    story.unlockFragmentButton = &read;
    // Shown with the read control, over the empty text area of a locked fragment.
    Label(At(read, "Locked Hint", -220.0f, 155.0f, 900.0f, 80.0f),
          "A book from the tower unlocks this page", 36.0f, palette::kTextGold);

    auto& unlockSound =
        screen.GetScene().CreateObject("unlockingFragment", &screen).Add<engine::AudioSource>();
    unlockSound.clip = sounds.Get("fragment_unlock");
    story.unlockingFragment = &unlockSound;
}

}  // namespace content::screens
