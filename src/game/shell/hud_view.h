#pragma once
// The head-up display and every text that shows a run count or a balance. It holds no state:
// every physics tick recomputes the bars and texts from the run statistics, in menus too, so
// gameplay never tells it of a change; the bars whose object is hidden skip their work. The
// balances' texts are redrawn when the screens say the balances changed.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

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
    engine::Required<PlayerControl*> playerControl{this, "playerControl"};
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};
    engine::Required<CharacterStats*> characterStats{this, "characterStats"};
    engine::Required<CharacterMenu*> characterMenuLogic{this, "characterMenuLogic"};
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};

    engine::Required<engine::UIText*> mainMenuHighScoreText{this, "mainMenuHighScoreText"};
    engine::Required<engine::UIText*> storyMenuBookCountText{this, "storyMenuBookCountText"};

    // Experience bar of the selected character (main menu).
    engine::Required<engine::SceneObject*> expBar{this, "expBar"};
    engine::Required<engine::SceneObject*> expBarBorder{this, "expBarBorder"};
    engine::Required<engine::SceneObject*> expBarBG{this, "expBarBG"};
    engine::Required<engine::SceneObject*> expBarFill{this, "expBarFill"};
    engine::Required<engine::UISlider*> expBarSlider{this, "expBarSlider"};
    float expBarWidth = 0.0f;
    engine::Required<engine::UIText*> levelIndicatorText{this, "levelIndicatorText"};
    engine::Required<engine::SceneObject*> levelUpTokenAvailableIndicator{
        this, "levelUpTokenAvailableIndicator"};

    // Health bar.
    engine::Required<engine::SceneObject*> healthBar{this, "healthBar"};
    engine::Required<engine::SceneObject*> healthBarBorder{this, "healthBarBorder"};
    engine::Required<engine::SceneObject*> healthBarBG{this, "healthBarBG"};
    engine::Required<engine::SceneObject*> healthBarFill{this, "healthBarFill"};
    engine::Required<engine::UISlider*> healthBarSlider{this, "healthBarSlider"};
    float healthBarUIScaler = 0.0f;
    float healthBarWidth = 0.0f;

    // Jump bar: the decay slider and five rows of ten slot images, slot i at index i − 1
    // (border1 … border10, fill1 … fill10, and so on).
    engine::Required<engine::SceneObject*> jumpBar{this, "jumpBar"};
    engine::Required<engine::UISlider*> jumpBarSlider{this, "jumpBarSlider"};
    engine::Required<std::array<engine::UIImage*, kJumpSlotCount>> border{this, "border"};
    engine::Required<std::array<engine::UIImage*, kJumpSlotCount>> fill{this, "fill"};
    engine::Required<std::array<engine::UIImage*, kJumpSlotCount>> jumpOrb{this, "jumpOrb"};
    engine::Required<std::array<engine::UIImage*, kJumpSlotCount>> jumpOrbBlack{this,
                                                                                "jumpOrbBlack"};
    engine::Required<std::array<engine::UIImage*, kJumpSlotCount>> permenantSlot{this,
                                                                                 "permenantSlot"};

    // Blink bar and the blink buttons' images and glows.
    engine::Required<engine::SceneObject*> blinkBar{this, "blinkBar"};
    engine::Required<engine::UISlider*> blinkBarSlider{this, "blinkBarSlider"};
    engine::Required<engine::UIImage*> leftBlinkImage{this, "leftBlinkImage"};
    engine::Required<engine::UIImage*> rightBlinkImage{this, "rightBlinkImage"};
    engine::Required<engine::UIImage*> leftBlinkBlurImage{this, "leftBlinkBlurImage"};
    engine::Required<engine::UIImage*> rightBlinkBlurImage{this, "rightBlinkBlurImage"};

    // Shield of Deflection bar.
    engine::Required<Badge*> shieldOfDeflectionBadge{this, "shieldOfDeflectionBadge"};
    engine::Required<ShieldOfDeflectionObject*> shieldOfDeflectionObject{
        this, "shieldOfDeflectionObject"};
    engine::Required<engine::SceneObject*> shieldOfDeflectionBar{this, "shieldOfDeflectionBar"};
    engine::Required<engine::UISlider*> shieldOfDeflectionSlider{this, "shieldOfDeflectionSlider"};

    // Streak panel.
    engine::Required<engine::UIText*> streakCountText{this, "streakCountText"};
    engine::Required<engine::SceneObject*> streakBarBG{this, "streakBarBG"};
    engine::Required<engine::SceneObject*> streakBarFill{this, "streakBarFill"};
    float streakBarFillWidth = 0.0f;

    // Carries an animation player with the state "Gain Coin".
    engine::Required<engine::UIText*> gainCoinText{this, "gainCoinText"};

    // The texts. The end-of-run and pause menus' "floor" texts show the score, as in the store.
    engine::Required<engine::UIText*> endGameMenuFloorText{this, "endGameMenuFloorText"};
    engine::Required<engine::UIText*> endGameMenuCoinText{this, "endGameMenuCoinText"};
    engine::Required<engine::UIText*> endGameMenuCrystalText{this, "endGameMenuCrystalText"};
    engine::Required<engine::UIText*> endGameMenuBookText{this, "endGameMenuBookText"};
    engine::Required<engine::UIText*> gameUIFloorText{this, "gameUIFloorText"};
    engine::Required<engine::UIText*> gameUICoinText{this, "gameUICoinText"};
    engine::Required<engine::UIText*> gameUICrystalText{this, "gameUICrystalText"};
    engine::Required<engine::UIText*> gameUIBookText{this, "gameUIBookText"};
    // The floor the hero is in, "FLOOR 12": the game's own, since the other "floor" texts all
    // show the score.
    engine::Required<engine::UIText*> gameUIDepthText{this, "gameUIDepthText"};
    engine::Required<engine::UIText*> pauseMenuHealthText{this, "pauseMenuHealthText"};
    engine::Required<engine::UIText*> pauseMenuJumpText{this, "pauseMenuJumpText"};
    engine::Required<engine::UIText*> pauseMenuBlinkText{this, "pauseMenuBlinkText"};
    engine::Required<engine::UIText*> pauseMenuFloorText{this, "pauseMenuFloorText"};
    engine::Required<engine::UIText*> pauseMenuCoinText{this, "pauseMenuCoinText"};
    // Shows the run's crystal beside the coins.
    engine::Required<engine::UIText*> pauseMenuCrystalText{this, "pauseMenuCrystalText"};
    engine::Required<engine::UIText*> mainMenuEnergyText{this, "mainMenuEnergyText"};
    engine::Required<engine::UIText*> mainMenuCoinText{this, "mainMenuCoinText"};
    engine::Required<engine::UIText*> mainMenuCrystalText{this, "mainMenuCrystalText"};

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
