// The main menu's sub-screens that this file owns: settings, achievements, the leaderboard (the
// board of today's tower over the device's own records) and the permanent upgrades.
// Each covers the main menu and takes every press; its close control is at the bottom of its
// panel.
#include <array>
#include <string>

#include "content/art/art.h"
#include "content/screens/screens.h"
#include "content/ui/ui_kit.h"
#include "engine/ui/ui_image.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badge_balance.h"
#include "game/progression/achievements_menu.h"
#include "game/progression/character_menu.h"
#include "game/progression/permenant_upgrades_menu.h"
#include "game/shell/daily_tower.h"
#include "game/shell/hud_view.h"
#include "game/shell/leaderboard.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

using engine::SceneObject;
using engine::TextAlign;
using game::UIManager;
using ui::At;
using ui::Decor;
using ui::Label;
using ui::MenuButton;

// Row positions below are plain numbers that assume this width: an 840 wide row at x 60 leaves 60
// on the right too. Only the close control is centred from the constant, so a new width means
// revising the rows as well.
constexpr float kPanelWidth = 960.0f;
constexpr float kPanelHeight = 1500.0f;
constexpr float kPanelLift = 60.0f;

// Gives each sub-screen the same panel and title. Callers place their rows on the returned panel,
// not on the screen, with y measured up from the panel's bottom edge.
SceneObject& SubScreenPanel(SceneObject& screen, const char* title) {
    SceneObject& panel = ui::Panel(screen, "Panel", kPanelWidth, kPanelHeight, kPanelLift);
    ui::Title(panel, title);
    return panel;
}

// Centres the control at x 230, from (960 - 500) / 2, and fills y 60 to 190, so a screen's rows
// have to stay above 190. The member pointer lets each screen pass its own UIManager close method,
// and the press runs it on ui.
void CloseButton(SceneObject& panel, UIManager& ui, std::string name, void (UIManager::*close)()) {
    MenuButton(panel, std::move(name), (kPanelWidth - 500.0f) / 2.0f, 60.0f, 500.0f, 130.0f,
               "CLOSE", Call(ui, close), 56.0f);
}

// One volume row: its name, the down control, ten level marks on their empty slots and the up
// control. Returns the marks, 1 to 10.
std::array<engine::UIImage*, game::kVolumeSteps> VolumeRow(
    SceneObject& panel, game::AudioManager& audio, const char* label, const char* prefix, float y,
    void (game::AudioManager::*down)(), void (game::AudioManager::*up)()) {
    SceneObject& row = At(panel, std::string(label) + " Row", 60.0f, y, 840.0f, 240.0f);
    Decor(row, palette::kInset);
    Label(At(row, "Label", 30.0f, 150.0f, 780.0f, 80.0f), label, 52.0f, palette::kTextGold, true,
          TextAlign::Left);
    const std::string name(prefix);
    // The lambdas hold audio by reference and the member pointer by value, so the AudioManager has
    // to outlive these buttons, while the parameters down and up may go out of scope.
    MenuButton(
        row, name + "VolumeDownButton", 20.0f, 25.0f, 110.0f, 110.0f, "-",
        [&audio, down] { (audio.*down)(); }, 72.0f);
    MenuButton(
        row, name + "VolumeUpButton", 710.0f, 25.0f, 110.0f, 110.0f, "+",
        [&audio, up] { (audio.*up)(); }, 72.0f);
    std::array<engine::UIImage*, game::kVolumeSteps> marks{};
    // Levels count from 1, array entries from 0. Each mark is 44 wide on a 56 step and 7 taller
    // than the one before: level 1 stands at x 150 with height 47, level 10 at x 654 with height
    // 110, ending at 698, just short of the up control at 710.
    for (int i = 1; i <= game::kVolumeSteps; ++i) {
        const float x = 150.0f + 56.0f * static_cast<float>(i - 1);
        const float h = 40.0f + 7.0f * static_cast<float>(i);
        // Slot and mark share one rectangle but are separate objects, so a mark can be hidden or
        // recoloured without touching the slot. Only the marks are returned.
        Decor(At(row, "Slot " + std::to_string(i), x, 30.0f, 44.0f, h), palette::kBarBack);
        marks[static_cast<std::size_t>(i - 1)] =
            &Decor(At(row, name + "Level" + std::to_string(i) + "Image", x, 30.0f, 44.0f, h),
                   palette::kTrim);
    }
    return marks;
}

}  // namespace

void BuildSettingsMenu(SceneObject& canvas, UIManager& ui, game::AudioManager& audio) {
    SceneObject& screen = ScreenObject(canvas, "settingsMenu");
    ui.settingsMenu = &screen;
    SceneObject& panel = SubScreenPanel(screen, "SETTINGS");
    // The returned marks go straight into the AudioManager, in level order, so entry 0 is the
    // lowest level of the music row.
    audio.musicLevelImages =
        VolumeRow(panel, audio, "MUSIC", "music", 1000.0f, &game::AudioManager::MusicVolumeDown,
                  &game::AudioManager::MusicVolumeUp);
    // The row captioned EFFECTS drives the master volume methods and fills masterLevelImages; the
    // caption and the member names differ, so match them by this call.
    audio.masterLevelImages =
        VolumeRow(panel, audio, "EFFECTS", "master", 700.0f, &game::AudioManager::MasterVolumeDown,
                  &game::AudioManager::MasterVolumeUp);
    Label(At(panel, "Stored", 60.0f, 560.0f, 840.0f, 70.0f), "Saved when you close this screen",
          38.0f, palette::kText);
    CloseButton(panel, ui, "CloseSettingsMenuButton", &UIManager::CloseSettingsMenu);
}

void BuildAchievementsMenu(SceneObject& canvas, UIManager& ui, const Art& art,
                           game::StoryMenu& story) {
    SceneObject& screen = ScreenObject(canvas, "achievementsMenu");
    ui.achievementsMenu = &screen;
    auto& logic = screen.Add<game::AchievementsMenu>();
    ui.achievementsMenuLogic = &logic;
    logic.storyMenu = &story;
    SceneObject& panel = SubScreenPanel(screen, "ACHIEVEMENTS");
    logic.highScoreText = &Label(At(panel, "highScoreText", 60.0f, 1230.0f, 840.0f, 70.0f),
                                 "HIGH SCORE: 0", 48.0f, palette::kTextGold, true);
    // A page of cards; the same slots hold the cards of every page.
    for (std::size_t i = 0; i < game::kFeatCount; ++i) {
        const std::string n = std::to_string(i + 1);
        const float y = 1100.0f - 124.0f * static_cast<float>(i % game::kFeatsPerPage);
        SceneObject& row = At(panel, "Feat " + n, 60.0f, y, 840.0f, 112.0f);
        logic.feat[i].row = &row;
        Decor(row, palette::kInset);
        Decor(At(row, "Medal Slot", 14.0f, 24.0f, 64.0f, 64.0f), palette::kBarBack);
        SceneObject& medal = At(row, "Feat" + n + "Medal", 14.0f, 24.0f, 64.0f, 64.0f);
        ui::Icon(medal, art.Get("ui_coin"));
        logic.feat[i].medal = &medal;
        Label(At(row, "Name", 96.0f, 22.0f, 420.0f, 68.0f), game::kFeats[i].name, 38.0f,
              palette::kText, false, TextAlign::Left);
        logic.feat[i].progress =
            &Label(At(row, "Feat" + n + "ProgressText", 520.0f, 22.0f, 134.0f, 68.0f), "0", 36.0f,
                   palette::kTextGold, true, TextAlign::Right);
        // The crystal it pays, paid or not: what the feat is worth stays on the card.
        logic.feat[i].reward =
            &Label(At(row, "Feat" + n + "RewardText", 660.0f, 22.0f, 126.0f, 68.0f), "+0", 36.0f,
                   palette::kTextBright, true, TextAlign::Right);
        ui::Icon(At(row, "Crystal", 792.0f, 36.0f, 40.0f, 40.0f), art.Get("ui_crystal"));
    }
    MenuButton(
        panel, "PreviousFeatsPageButton", 60.0f, 230.0f, 200.0f, 110.0f, "<",
        [&logic] { logic.PreviousFeatsPageButton(); }, 64.0f);
    logic.pageText = &Label(At(panel, "featsPageText", 280.0f, 230.0f, 400.0f, 110.0f), "1 / 1",
                            48.0f, palette::kText, true);
    MenuButton(
        panel, "NextFeatsPageButton", 700.0f, 230.0f, 200.0f, 110.0f, ">",
        [&logic] { logic.NextFeatsPageButton(); }, 64.0f);
    CloseButton(panel, ui, "CloseAchievementsMenuButton", &UIManager::CloseAchievementsMenu);
}

void BuildLeaderboard(SceneObject& canvas, UIManager& ui, game::DailyBoard* board) {
    SceneObject& screen = ScreenObject(canvas, "leaderboard");
    ui.leaderboard = &screen;
    auto& logic = screen.Add<game::Leaderboard>();
    ui.leaderboardLogic = &logic;
    logic.runRecords = ui.runSession->runRecords;
    logic.dailyTower = ui.runSession->dailyTower;
    logic.board = board;
    SceneObject& panel = SubScreenPanel(screen, "LEADERBOARD");

    // Today's tower: its date, the top runs, your place, and where the board comes from.
    SceneObject& day = At(panel, "Daily Board", 60.0f, 600.0f, 840.0f, 690.0f);
    Decor(day, palette::kInset);
    logic.dailyTitleText = &Label(At(day, "dailyTitleText", 20.0f, 610.0f, 800.0f, 70.0f),
                                  "TODAY'S TOWER", 46.0f, palette::kTextGold, true);
    for (std::size_t i = 0; i < logic.dailyRowText.size(); ++i) {
        const float y = 530.0f - 72.0f * static_cast<float>(i);
        logic.dailyRowText[i] =
            &Label(At(day, "dailyRowText" + std::to_string(i + 1), 30.0f, y, 780.0f, 64.0f), "",
                   38.0f, palette::kTextBright, false, TextAlign::Left);
    }
    logic.dailyPlaceText = &Label(At(day, "dailyPlaceText", 20.0f, 96.0f, 800.0f, 64.0f), "", 42.0f,
                                  palette::kTextGold, true);
    logic.dailyNoteText =
        &Label(At(day, "dailyNoteText", 20.0f, 24.0f, 800.0f, 56.0f), "", 30.0f, palette::kText);

    Label(At(panel, "Subtitle", 60.0f, 500.0f, 840.0f, 70.0f), "Your best runs on this device",
          40.0f, palette::kText);
    struct Row {
        const char* caption;
        const char* textName;
    };
    static constexpr std::array<Row, game::kRunRecordCount> kRows{{
        {"HIGH SCORE", "leaderboardHighScoreText"},
        {"BEST FLOOR", "leaderboardBestFloorText"},
    }};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const float x = 60.0f + 430.0f * static_cast<float>(i);
        SceneObject& row =
            At(panel, std::string(kRows[i].caption) + " Row", x, 230.0f, 410.0f, 250.0f);
        Decor(row, palette::kInset);
        Label(At(row, "Caption", 20.0f, 160.0f, 370.0f, 70.0f), kRows[i].caption, 44.0f,
              palette::kTextGold, true);
        logic.recordText[i] = &Label(At(row, kRows[i].textName, 20.0f, 30.0f, 370.0f, 120.0f), "0",
                                     80.0f, palette::kTextBright, true);
    }
    CloseButton(panel, ui, "CloseLeaderboardButton", &UIManager::CloseLeaderboard);
}

void BuildPermenantUpgradesMenu(SceneObject& canvas, UIManager& ui) {
    SceneObject& screen = ScreenObject(canvas, "permenantUpgradesMenu");
    ui.permenantUpgradesMenu = &screen;
    auto& logic = screen.Add<game::PermenantUpgradesMenu>();
    ui.permenantUpgradesMenuLogic = &logic;
    SceneObject& panel = SubScreenPanel(screen, "UPGRADES");
    Label(At(panel, "Heroes", 60.0f, 1285.0f, 840.0f, 55.0f), "HEROES", 44.0f, palette::kTextGold,
          true);
    for (std::size_t i = 0; i < game::kCharacters.size(); ++i) {
        const float x = 60.0f + 430.0f * static_cast<float>(i % 2);
        const float y = 1195.0f - 85.0f * static_cast<float>(i / 2);
        SceneObject& cell = At(panel, "Hero " + std::to_string(i + 1), x, y, 410.0f, 78.0f);
        Decor(cell, palette::kInset);
        Label(At(cell, "Name", 12.0f, 8.0f, 210.0f, 62.0f), std::string(game::kCharacters[i].name),
              36.0f, palette::kText, false, TextAlign::Left);
        logic.heroLevelText[i] = &Label(
            At(cell, "hero" + std::to_string(i + 1) + "LevelText", 224.0f, 8.0f, 174.0f, 62.0f), "",
            36.0f, palette::kTextGold, true, TextAlign::Right);
    }
    Label(At(panel, "Badges", 60.0f, 960.0f, 840.0f, 55.0f), "BADGES", 44.0f, palette::kTextGold,
          true);
    for (std::size_t i = 0; i < game::badge_balance::kBadges.size(); ++i) {
        const float y = 900.0f - 55.0f * static_cast<float>(i);
        SceneObject& row = At(panel, "Badge " + std::to_string(i + 1), 60.0f, y, 840.0f, 50.0f);
        Decor(row, palette::kInset);
        Label(At(row, "Name", 16.0f, 4.0f, 500.0f, 42.0f),
              std::string(game::badge_balance::kBadges[i].name), 36.0f, palette::kText, false,
              TextAlign::Left);
        logic.badgeLevelText[i] = &Label(
            At(row, "badge" + std::to_string(i + 1) + "LevelText", 520.0f, 4.0f, 304.0f, 42.0f), "",
            36.0f, palette::kTextGold, true, TextAlign::Right);
    }
    logic.fourthSlotText = &Label(At(panel, "fourthSlotText", 60.0f, 215.0f, 840.0f, 60.0f), "",
                                  38.0f, palette::kText, true);
    CloseButton(panel, ui, "ClosePermenantUpgradesMenuButton",
                &UIManager::ClosePermenantUpgradesMenu);
}

}  // namespace content::screens
