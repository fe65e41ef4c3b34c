#pragma once
// The advertising SDK as the game sees it: initialisation, a banner view, and loadable
// interstitial and rewarded advertisements. Every callback arrives on the game's main thread,
// never inside the call that asked for it. Load callbacks can arrive after the requester is
// gone, so requesters capture handles, not raw pointers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

struct AdRequest {
    std::vector<std::string> keywords{};
};

struct AdError {
    std::string message{};
};

struct AdReward {
    std::string type{};
    double amount = 0.0;
};

enum class AdSize { Banner };  // the standard 320 x 50 banner
enum class AdPosition { Bottom };

// Where a banner at the bottom sits on the 1080 x 1920 canvas: 320 x 50 points on a phone 360
// points wide, centred on the bottom edge. The game keeps its own screens clear of it.
inline constexpr float kBannerWidth = 960.0f;
inline constexpr float kBannerHeight = 150.0f;
inline constexpr Rect kBottomBannerRect{(Canvas::kWidth - kBannerWidth) / 2.0f, 0.0f, kBannerWidth,
                                        kBannerHeight};

class BannerView {
public:
    virtual ~BannerView() = default;
    // The banner shows itself once loaded.
    virtual void LoadAd(const AdRequest& request) = 0;
    // Removes the banner for good; later loads do nothing.
    virtual void Destroy() = 0;
};

// What interstitial and rewarded advertisements share.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // True for a loaded advertisement that was not shown or destroyed yet.
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    // Raised when the player dismisses the shown advertisement.
    std::function<void()> onFullScreenClosed;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // onReward runs when the player has earned the reward, before onFullScreenClosed.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

// Exactly one of the ad and the error is set.
using InterstitialLoadCallback =
    std::function<void(std::unique_ptr<InterstitialAd>, std::optional<AdError>)>;
using RewardedLoadCallback =
    std::function<void(std::unique_ptr<RewardedAd>, std::optional<AdError>)>;

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                  InterstitialLoadCallback done) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request,
                              RewardedLoadCallback done) = 0;
};

}  // namespace engine
