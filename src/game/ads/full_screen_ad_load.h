#pragma once
// What the interstitial and the rewarded advertisement do alike with a finished load: log it in
// their own words and hold the advertisement, or hold nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/ads_sdk.h"
#include "engine/core/log.h"

namespace game {

struct LoadLines {
    std::string_view failed;  // an error line, followed by the error's text
    std::string_view loaded;  // an information line, followed by the response information
};

// Returns the held advertisement, or null when none arrived or an error came.
template <class Ad>
Ad* HoldLoadedAd(engine::Log& log, const LoadLines& lines, std::unique_ptr<Ad>& held,
                 std::unique_ptr<Ad> ad, const std::optional<engine::AdError>& error) {
    if (!ad || error) {
        log.Error(std::string(lines.failed) + (error ? error->message : std::string()));
        held.reset();
        return nullptr;
    }
    log.Info(std::string(lines.loaded) + ad->ResponseInfo());
    held = std::move(ad);
    return held.get();
}

}  // namespace game
