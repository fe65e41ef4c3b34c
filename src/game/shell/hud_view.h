#pragma once
// The head-up display and every text that shows a run count or a balance. It holds no state:
// every physics tick recomputes the bars and texts from the run statistics, in menus too, so
// gameplay never tells it of a change; the bars whose object is hidden skip their work. The
// balances' texts are redrawn when the screens say the balances changed.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class UIImage;
class UISlider;
class UIText;
}  // namespace engine

namespace game {

class Badge;
class CharacterMenu;
class CharacterStats;
class CurrencyManager;
class PlayerControl;
class PlayerStats;
class ShieldOfDeflectionObject;

inline constexpr int kJumpSlotCount = 10;
// The run's top bar holds four readouts side by side: each shows an amount in four characters.
inline constexpr std::size_t kHudAmountWidth = 4;
inline constexpr float kExpBarWidth = 305.0f;
inline constexpr float kBarBorderExtra = 4.5f;  // a bar's border is this much wider
inline constexpr float kHealthBarUIScaler = 10.0f;
inline constexpr float kStreakBarFullWidth = 129.0f;

class HudView : public engine::Component {
public:
    // Component references.
    PlayerControl* playerControl = nullptr;
    PlayerStats* playerStats = nullptr;
    CharacterStats* characterStats = nullptr;
    CharacterMenu* characterMenuLogic = nullptr;
    CurrencyManager* currencyManager = nullptr;

    engine::UIText* mainMenuHighScoreText = nullptr;
    engine::UIText* storyMenuBookCountText = nullptr;

    // Experience bar of the selected character (main menu).
    engine::SceneObject* expBar = nullptr;
    engine::SceneObject* expBarBorder = nullptr;
    engine::SceneObject* expBarBG = nullptr;
    engine::SceneObject* expBarFill = nullptr;
    engine::UISlider* expBarSlider = nullptr;
    float expBarWidth = 0.0f;
    engine::UIText* levelIndicatorText = nullptr;
    engine::SceneObject* levelUpTokenAvailableIndicator = nullptr;

    // Health bar.
    engine::SceneObject* healthBar = nullptr;
    engine::SceneObject* healthBarBorder = nullptr;
    engine::SceneObject* healthBarBG = nullptr;
    engine::SceneObject* healthBarFill = nullptr;
    engine::UISlider* healthBarSlider = nullptr;
    float healthBarUIScaler = 0.0f;
    float healthBarWidth = 0.0f;

    // Jump bar: the decay slider and five rows of ten slot images, slot i at index i − 1
    // (border1 … border10, fill1 … fill10, and so on).
    engine::SceneObject* jumpBar = nullptr;
    engine::UISlider* jumpBarSlider = nullptr;
    std::array<engine::UIImage*, kJumpSlotCount> border{};
    std::array<engine::UIImage*, kJumpSlotCount> fill{};
    std::array<engine::UIImage*, kJumpSlotCount> jumpOrb{};
    std::array<engine::UIImage*, kJumpSlotCount> jumpOrbBlack{};
    std::array<engine::UIImage*, kJumpSlotCount> permenantSlot{};

    // Blink bar and the blink buttons' images and glows.
    engine::SceneObject* blinkBar = nullptr;
    engine::UISlider* blinkBarSlider = nullptr;
    engine::UIImage* leftBlinkImage = nullptr;
    engine::UIImage* rightBlinkImage = nullptr;
    engine::UIImage* leftBlinkBlurImage = nullptr;
    engine::UIImage* rightBlinkBlurImage = nullptr;

    // Shield of Deflection bar.
    Badge* shieldOfDeflectionBadge = nullptr;
    ShieldOfDeflectionObject* shieldOfDeflectionObject = nullptr;
    engine::SceneObject* shieldOfDeflectionBar = nullptr;
    engine::UISlider* shieldOfDeflectionSlider = nullptr;

    // Streak panel.
    engine::UIText* streakCountText = nullptr;
    engine::SceneObject* streakBarBG = nullptr;
    engine::SceneObject* streakBarFill = nullptr;
    float streakBarFillWidth = 0.0f;

    // Carries an animation player with the state "Gain Coin".
    engine::UIText* gainCoinText = nullptr;

    // The texts. The end-of-run and pause menus' "floor" texts show the score, as in the store.
    engine::UIText* endGameMenuFloorText = nullptr;
    engine::UIText* endGameMenuCoinText = nullptr;
    engine::UIText* endGameMenuCrystalText = nullptr;
    engine::UIText* endGameMenuBookText = nullptr;
    engine::UIText* gameUIFloorText = nullptr;
    engine::UIText* gameUICoinText = nullptr;
    engine::UIText* gameUICrystalText = nullptr;
    engine::UIText* gameUIBookText = nullptr;
    // The floor the hero is in, "FLOOR 12": the game's own, since the other "floor" texts all
    // show the score.
    engine::UIText* gameUIDepthText = nullptr;
    engine::UIText* pauseMenuHealthText = nullptr;
    engine::UIText* pauseMenuJumpText = nullptr;
    engine::UIText* pauseMenuBlinkText = nullptr;
    engine::UIText* pauseMenuFloorText = nullptr;
    engine::UIText* pauseMenuCoinText = nullptr;
    // Shows the run's crystal beside the coins.
    engine::UIText* pauseMenuCrystalText = nullptr;
    engine::UIText* mainMenuEnergyText = nullptr;
    engine::UIText* mainMenuCoinText = nullptr;
    engine::UIText* mainMenuCrystalText = nullptr;

    void VisitReferences(engine::References& refs) override;
    // The health-bar scale.
    void Start() override { healthBarUIScaler = kHealthBarUIScaler; }
    // The refresh.
    void PhysicsTick(float dt) override;

    void UpdateExpBar();
    void UpdateHealthBar();
    void UpdateJumpBar();
    void UpdateBlinkBar();
    void UpdateShieldOfDeflectionBar();
    void UpdateStreakBar();
    void UpdateBlinkButtons();
    void UpdateTexts();
    void UpdateDepthText();
    // Every text that shows a balance: the main menu's energy, coins and crystal and the story
    // screen's book count. Run whenever the main menu opens (the game's start among them), at
    // every sub-screen close, after every debug-panel command, when the story screen opens and
    // when a run is banked.
    void CurrencyTextsUpdate();
    // The "+N" over the run's coins, lifted and faded by its animation.
    void UpdateGainCoinText(int coinAmount);
    void ShowHighScore(int score);
};

}  // namespace game
