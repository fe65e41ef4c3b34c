/*
 * Drives the UI with simulated pointer and key input and checks which button reacts, when it fires
 * and which one holds the keyboard focus. The helpers stack widgets at the middle of a canvas,
 * feed one input event and then run a frame, and the tests read click counters, pressed states and
 * the topmost object. Creation order matters throughout, because a later sibling covers an earlier
 * one. The navigation fixture builds on the same helpers with a grid of buttons and a switch that
 * allows or forbids keyboard control.
 */
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// The middle of the 1080 by 1920 canvas. A centred 200 by 200 widget covers x 440 to 640 and y 860
// to 1060, so kElsewhere misses it.
constexpr Vec2 kCentre{540.0f, 960.0f};
constexpr Vec2 kElsewhere{100.0f, 100.0f};

class UISystemTest : public testing::SceneTest {
protected:
    SceneObject& MakeCanvas(int order = 0) {
        SceneObject& o = scene->CreateObject("Canvas");
        o.Add<Canvas>().sortingOrder = order;
        return o;
    }
    // A 200 x 200 widget centred on the canvas.
    SceneObject& Widget(SceneObject& parent, std::string name) {
        SceneObject& o = scene->CreateObject(std::move(name), &parent);
        o.Add<UIRect>().sizeDelta = {200.0f, 200.0f};
        return o;
    }
    // The handler keeps a reference to the counter, so the counter must outlive every click on
    // this button. The image gives the button a surface that can cover widgets beneath it.
    UIButton& Button(SceneObject& parent, std::string name, int& clicks) {
        SceneObject& o = Widget(parent, std::move(name));
        o.Add<UIImage>();
        UIButton& b = o.Add<UIButton>();
        b.onClick = [&clicks] { ++clicks; };
        return b;
    }
    UIImage& Panel(SceneObject& parent) { return Widget(parent, "Panel").Add<UIImage>(); }

    // The frame after the event lets the UI system act on it. Press and release therefore fall in
    // separate frames, and a test can look at the held state between them.
    void Press(Vec2 at) {
        scene->GetInput().PointerDown(at);
        Frame();
    }
    void Release(Vec2 at) {
        scene->GetInput().PointerUp(at);
        Frame();
    }
    void Click(Vec2 at) {
        Press(at);
        Release(at);
    }
};

TEST_F(UISystemTest, TopmostWidgetTakesThePress) {
    int lowCanvasClicks = 0, underClicks = 0, overClicks = 0;
    // Created first but sorted above the other canvas.
    SceneObject& high = MakeCanvas(5);
    SceneObject& low = MakeCanvas(0);
    UIButton& under = Button(high, "Under", underClicks);
    UIButton& over = Button(high, "Over", overClicks);
    Button(low, "Low", lowCanvasClicks);

    Click(kCentre);
    EXPECT_EQ(overClicks, 1) << "a later sibling lies on top";
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(lowCanvasClicks, 0) << "the higher sorting order lies on top";
    EXPECT_EQ(scene->UI().TopmostButtonAt(kCentre), &over.Object());

    over.Object().SetActive(false);
    // Tap fires the button directly, with no pointer event and no frame. It succeeds only now that
    // the covering button is inactive.
    EXPECT_TRUE(scene->UI().Tap(under.Object()));
    EXPECT_EQ(underClicks, 1);
    high.SetActive(false);
    Click(kCentre);
    EXPECT_EQ(lowCanvasClicks, 1);
}

TEST_F(UISystemTest, BlockingPanelSwallowsPressesOnButtonsBeneathIt) {
    const struct {
        const char* what;
        std::function<void(UIImage&)> setUp;
        // Expected clicks from one pointer click; 1 also means that Tap must get through, since
        // both obey the same covering rule.
        int clicks;
    } cases[] = {
        {"blocking panel", [](UIImage&) {}, 0},
        {"panel that lets presses through", [](UIImage& p) { p.blocksPointer = false; }, 1},
        {"disabled panel", [](UIImage& p) { p.SetEnabled(false); }, 1},
        {"hidden panel", [](UIImage& p) { p.Object().SetActive(false); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0;
        SceneObject& canvas = MakeCanvas();
        UIButton& button = Button(canvas, "Button", clicks);
        UIImage& panel = Panel(canvas);
        c.setUp(panel);
        Click(kCentre);
        // Must come before the Tap below, which fires the same handler and would raise the count
        // to 2.
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(scene->UI().Tap(button.Object()), c.clicks == 1);
        // The old canvas has to go before the next case, or its widgets would share the same spot
        // and its handler would refer to a counter that has left scope.
        scene->Destroy(canvas);
        Frame();
    }
}

TEST_F(UISystemTest, ButtonThatCannotBeUsedDoesNotFireAndSwallowsThePress) {
    const struct {
        const char* what;
        std::function<void(UIButton&)> setUp;
    } cases[] = {
        {"not interactable", [](UIButton& b) { b.interactable = false; }},
        {"disabled component", [](UIButton& b) { b.SetEnabled(false); }},
        {"inactive object", [](UIButton& b) { b.Object().SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0, beneathClicks = 0;
        SceneObject& canvas = MakeCanvas();
        Button(canvas, "Beneath", beneathClicks);
        UIButton& button = Button(canvas, "Button", clicks);
        c.setUp(button);
        // Tapping before the pointer click lets the single zero check on clicks cover both ways of
        // firing.
        EXPECT_FALSE(scene->UI().Tap(button.Object()));
        Click(kCentre);
        EXPECT_EQ(clicks, 0);
        // An inactive button is not there at all; the image of an unusable one still covers
        // what is beneath.
        EXPECT_EQ(beneathClicks, button.Object().ActiveInHierarchy() ? 0 : 1);
        scene->Destroy(canvas);
        Frame();
    }
}

TEST_F(UISystemTest, ButtonFiresOnReleaseOverItselfOnly) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    UIButton& button = Button(canvas, "Button", clicks);

    Press(kCentre);
    EXPECT_EQ(clicks, 0) << "a tap fires on release";
    EXPECT_TRUE(button.Pressed());
    Release(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Pressed());

    // Neither half of a click counts alone: first the release misses the button, then the press
    // does. The total stays at 1 from here to the end of the test.
    Press(kCentre);
    Release(kElsewhere);
    Press(kElsewhere);
    Release(kCentre);
    EXPECT_EQ(clicks, 1) << "a press must begin and end on the button";

    Press(kCentre);
    // No frame runs between the two calls, so the press must be dropped even though no frame ever
    // sees the button disabled.
    button.SetEnabled(false);
    button.SetEnabled(true);
    Release(kCentre);
    EXPECT_EQ(clicks, 1) << "disabling the button cancels the press it held";

    Press(kCentre);
    scene->GetInput().SignalFocusLost();
    Frame();
    EXPECT_FALSE(button.Pressed());
    Release(kCentre);
    EXPECT_EQ(clicks, 1) << "losing focus cancels the press";
}

TEST_F(UISystemTest, FireOnPressButtonFiresAtThePressAndReadsPressedUntilRelease) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    UIButton& button = Button(canvas, "Right", clicks);
    button.fireOnPress = true;

    Press(kCentre);
    EXPECT_EQ(clicks, 1);
    // An extra frame without new input shows that holding the pointer keeps the button pressed and
    // does not fire it again.
    Frame();
    EXPECT_TRUE(button.Pressed());
    Release(kCentre);
    EXPECT_EQ(clicks, 1) << "no second fire at the release";
    EXPECT_FALSE(button.Pressed());
}

TEST_F(UISystemTest, HandlerMayDestroyItsOwnButton) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas();
    UIButton& button = Button(canvas, "Close", clicks);
    // Replaces the counting handler from Button, so it counts for itself. The button may be gone
    // once this has run, so the test does not touch the reference afterwards; the second click
    // must find nothing there.
    button.onClick = [&] {
        ++clicks;
        scene->Destroy(button.Object());
    };
    Click(kCentre);
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->UI().TopmostAt(kCentre), nullptr);
}

// A 2 x 2 grid of buttons (top left, top right, bottom left, bottom right) and a fifth one
// under a panel, navigated by keys.
class UINavigationTest : public UISystemTest {
protected:
    UINavigationTest() {
        SceneObject& canvas = MakeCanvas();
        const struct {
            const char* name;
            Vec2 at;
        } grid[] = {{"TopLeft", {-300.0f, 300.0f}},
                    {"TopRight", {300.0f, 300.0f}},
                    {"BottomLeft", {-300.0f, -300.0f}},
                    {"BottomRight", {300.0f, -300.0f}},
                    {"Covered", {0.0f, -700.0f}}};
        for (const auto& cell : grid) {
            // References to std::map values stay valid as more names are inserted, so each handler
            // can keep pointing at its own counter. A growing vector would not allow that.
            UIButton& b = Button(canvas, cell.name, clicks[cell.name]);
            b.Object().Get<UIRect>()->anchoredPosition = cell.at;
        }
        // Created after the buttons and placed exactly over "Covered", so its blocking image keeps
        // that button out of reach of the arrows and Tab.
        SceneObject& cover = Widget(canvas, "Cover");
        cover.Get<UIRect>()->anchoredPosition = {0.0f, -700.0f};
        cover.Add<UIImage>().blocksPointer = true;
        // Captures the fixture, not the current value, so a test can flip the flag without
        // registering the callback again.
        scene->UI().SetNavigationAllowed([this] { return allowed; });
        Frame();
    }
    // This method hides the enum's name inside the fixture, hence engine::Key for the type.
    // Key::Tab still works, because lookup before :: ignores functions. The release gets no frame
    // of its own; the next call runs one.
    void Key(engine::Key key) {
        scene->GetInput().PressKey(key);
        Frame();
        scene->GetInput().ReleaseKey(key);
    }
    std::string Focused() const {
        const SceneObject* o = scene->UI().Focused();
        return o ? o->Name() : "";
    }

    std::map<std::string, int> clicks;
    bool allowed = true;
};

TEST_F(UINavigationTest, ArrowsTabAndEnterReachEveryUncoveredButton) {
    EXPECT_EQ(Focused(), "") << "no focus is shown before a navigation key";
    const struct {
        engine::Key key;
        const char* focused;
    } steps[] = {
        {Key::DownArrow, "TopLeft"},  // the first key shows the focus on the first button
        {Key::RightArrow, "TopRight"},
        {Key::RightArrow, "TopRight"},  // nothing further right
        {Key::DownArrow, "BottomRight"},
        {Key::DownArrow, "BottomRight"},  // the covered button cannot take the focus
        {Key::LeftArrow, "BottomLeft"},
        {Key::UpArrow, "TopLeft"},
        {Key::Tab, "TopRight"},
        {Key::Tab, "BottomLeft"},
        {Key::Tab, "BottomRight"},
        {Key::Tab, "TopLeft"},  // reading order wraps around
    };
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(Focused(), step.focused);
    }
    Key(Key::Enter);
    EXPECT_EQ(clicks["TopLeft"], 1);
    EXPECT_EQ(clicks["Covered"], 0);
}

TEST_F(UINavigationTest, ThePointerAndTheGameCanTakeTheFocusAway) {
    Key(Key::Tab);
    ASSERT_EQ(Focused(), "TopLeft");
    Click(kElsewhere);
    EXPECT_EQ(Focused(), "") << "a pointer press hides the focus";
    Key(Key::Tab);
    allowed = false;  // the game is in play: the keys are the hero's again
    Frame();
    EXPECT_EQ(Focused(), "");
    Key(Key::Enter);
    EXPECT_EQ(clicks["TopLeft"], 0);
    allowed = true;
    Key(Key::Tab);
    // The Tab above has put the focus on this button again. When it goes inactive the focus is
    // cleared, not passed on to a neighbour.
    scene->Find("TopLeft")->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "") << "a button that went away loses the focus";
}

}  // namespace
}  // namespace engine
