// The game's window says so in a banner over every screen while progress is not saved: on the
// desktop when the store cannot be written, in the browser when it refuses storage; a store
// that saves shows none.
#include <gtest/gtest.h>

#include <sstream>

#include "app/play.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_mirror.h"
#include "support/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class Mirror final : public engine::StoreMirror {
public:
    explicit Mirror(std::string refusal) : refusal_(std::move(refusal)) {}
    std::string Refusal() const override { return refusal_; }
    bool Keep(const std::vector<fs::path>&) override { return refusal_.empty(); }

private:
    std::string refusal_;
};

struct Case {
    const char* name;
    const char* refusal;  // of the browser's storage; null: the desktop's own files
    bool walIsDirectory;  // the desktop's store cannot be written
    bool banner;
};

class PlayWindowTest : public testing::TestWithParam<Case> {};

TEST_P(PlayWindowTest, TheBannerShowsWhileProgressIsNotSaved) {
    const Case& c = GetParam();
    const test_support::TempDir dir;
    if (c.walIsDirectory) {
        engine::Log log;
        log.SetEchoToStderr(false);
        engine::OpenSqliteStore(dir.Path(), log)->SetInt("Currency Coins", 3);
        fs::create_directories(dir.Path() / "prefs.sqlite3-wal");
    }
    Mirror mirror(c.refusal ? c.refusal : "");
    std::ostringstream err;
    int exitCode = -1;
    const std::unique_ptr<PlayWindow> game =
        PlayWindow::Open({.seed = 1, .frames = 2}, dir.Path(), err,
                         {.storeMirror = c.refusal ? &mirror : nullptr}, exitCode);
    ASSERT_NE(game, nullptr) << err.str();
    game->GetLog().SetEchoToStderr(false);
    while (game->Step()) {
    }
    const frontend::Renderer::Overlay* overlay = game->Overlay();
    if (c.banner) {
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->banner, PlayWindow::kNotSavedBanner);
    } else {
        EXPECT_EQ(overlay, nullptr);
    }
    EXPECT_EQ(game->Close(), kExitOk);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PlayWindowTest,
    testing::Values(Case{"DesktopStoreSaves", nullptr, false, false},
                    Case{"DesktopStoreCannotBeWritten", nullptr, true, true},
                    Case{"BrowserStorageKept", "", false, false},
                    Case{"BrowserStorageRefused", "private mode", false, true}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace app
