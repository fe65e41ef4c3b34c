#pragma once
// What the game asks of the screens. The run, the tower's inhabitants, the chest and merchant
// menus, the shop, the replays and the save manager hold a Screens and nothing of the shell:
// the shell's UIManager implements it, and the scene hands it to them. A subsystem below the
// shell that needs the screens for something new adds one operation here.
//
// `menuOpen` is the one piece of state the screens share with the game: while it is set, input is
// ignored and the run stands still. Only the screens write it; everyone else reads it.
namespace engine {
class SceneObject;
}

namespace game {

class Screens {
public:
    bool menuOpen = false;

    // The tower's inhabitants stand still: a menu is open or `hero` (the hero an enemy was
    // handed, if any) rests on a rest floor.
    virtual bool TowerPaused(const engine::SceneObject* hero) const = 0;
    // The main menu is on the screen (the banner advertisement shows only there).
    virtual bool MainMenuShown() const = 0;

    // The run. A chest freezes the run at once and its menu opens a moment later; a run (re)start
    // and the continue after a menu resume it.
    virtual void FreezeRun() = 0;
    virtual void ResumeRun() = 0;
    virtual void ContinueButton() = 0;
    // A new run for five energy, or the not-enough-energy menu.
    virtual void RestartButton() = 0;
    virtual void CloseLoadingScreen() = 0;
    virtual void OpenStreakMenu() = 0;
    virtual void CloseStreakMenu() = 0;
    // The "+N" over the run's coins.
    virtual void UpdateGainCoinText(int coinAmount) = 0;
    // The end of a run: first the HUD and move buttons go, then the end-of-run menu opens.
    virtual void HideRunControls() = 0;
    virtual void OpenEndGameMenu() = 0;

    // The menus that ask for a price: the chest deals its choices, the merchant draws its three
    // prices, the not-enough menu shows the price that was missed.
    virtual void OpenChestMenu() = 0;
    virtual void OpenMerchantMenu() = 0;
    virtual void OpenNotEnoughtCrystalMenu(int price) = 0;

    // The balances changed: the texts that show them are redrawn. EnergyGained also closes the
    // not-enough-energy menu once a run is paid for.
    virtual void CurrencyTextsUpdate() = 0;
    virtual void EnergyGained() = 0;
    // The best score, kept for the run and shown on the main menu (loaded, then raised by banking).
    virtual void SetHighScore(int score) = 0;

protected:
    ~Screens() = default;
};

}  // namespace game
