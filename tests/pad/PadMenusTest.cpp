// The menu screens played with a virtual game controller: character select,
// the home screen and its dialogs, through the real device layer, the key
// glue and the focus.

#include "heroes/controls/KeyBindings.h"
#include "pad/PadGame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Focus.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

enum class Way { Up, Down, Left, Right };

// One way to push a direction: a key, the d-pad or the left stick.
enum class Device { Keys, Dpad, Stick };

struct Push {
    const char* key;
    const char* dpad;
    const char* axis;
    float side;
};

const Push& pushOf(Way w) {
    static const Push pushes[] = {
        {"up", "dpup", "lefty", -1},
        {"down", "dpdown", "lefty", +1},
        {"left", "dpleft", "leftx", -1},
        {"right", "dpright", "leftx", +1},
    };
    return pushes[static_cast<int>(w)];
}

const char* nameOf(Device d) {
    switch (d) {
    case Device::Keys:
        return "keys";
    case Device::Dpad:
        return "d-pad";
    case Device::Stick:
        return "stick";
    }
    return "";
}

class PadMenus : public test::PadGame {
public:
    explicit PadMenus(const std::string& scene, const std::map<std::string, int>& prefs = {})
        : PadGame(prefs) {
        open(scene);
        frames(1);
        pad = &plug();
    }

    FocusNavigator& nav() { return *FocusNavigator::of(world); }
    std::string focused() {
        const GameObject* f = nav().focused();
        return f ? f->name() : std::string();
    }

    // A direction held down (or let go) on one device.
    void hold(Device d, Way w, bool down) {
        const Push& p = pushOf(w);
        switch (d) {
        case Device::Keys:
            key(p.key, down);
            break;
        case Device::Dpad:
            pad->setButton(p.dpad, down);
            break;
        case Device::Stick:
            pad->setAxis(p.axis, down ? p.side : 0);
            break;
        }
    }
    // A short push, well inside the time a held direction takes to repeat.
    void push(Device d, Way w) {
        hold(d, w, true);
        frames(8);
        hold(d, w, false);
        frames(2);
    }
    void press(const char* name) {
        pad->setButton(name, true);
        frames(2);
        pad->setButton(name, false);
        frames(2);
    }

    // The frame is up and sits around the focused widget.
    void expectFrameOn(const std::string& name) {
        ASSERT_EQ(focused(), name);
        EXPECT_TRUE(nav().frameShown());
        GameObject* frame = world.findPath("FocusFrame/Frame");
        ASSERT_NE(frame, nullptr) << "no frame on screen";
        EXPECT_TRUE(frame->activeInHierarchy());
        const Rect f = rectOnCanvas(*frame);
        const Rect w = rectOnCanvas(*nav().focused());
        const float m = nav().frameMargin;
        EXPECT_NEAR(f.x, w.x - m, 1);
        EXPECT_NEAR(f.y, w.y - m, 1);
        EXPECT_NEAR(f.w, w.w + 2 * m, 1);
        EXPECT_NEAR(f.h, w.h + 2 * m, 1);
    }
    // The focused widget's centre is on the canvas and inside every mask above
    // it (a cell of a list scrolled into view).
    void expectFocusInSight() {
        const GameObject* f = nav().focused();
        ASSERT_NE(f, nullptr);
        const Rect r = rectOnCanvas(*f);
        const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
        const Vec2 size = canvasSpaceOf(*f).size();
        EXPECT_TRUE(c.x >= 0 && c.x <= size.x && c.y >= 0 && c.y <= size.y) << f->name() << " off the screen";
        for (const GameObject* p = f->parent(); p; p = p->parent())
            if (p->getComponent<RectMask>()) {
                const Rect m = rectOnCanvas(*p);
                EXPECT_TRUE(c.x >= m.x && c.x <= m.x + m.w && c.y >= m.y && c.y <= m.y + m.h)
                    << f->name() << " hidden by " << p->name();
            }
    }
    // The dialog (or screen) at that path is the one the keys reach.
    bool onTop(const std::string& path) {
        const FocusScope* top = nav().topScope();
        return top && &top->gameObject() == world.findPath(path);
    }
    // The focused widget is inside that object (an open dialog).
    bool focusInside(const std::string& path) {
        const GameObject* f = nav().focused();
        const GameObject* o = world.findPath(path);
        return f && o && (f == o || f->isDescendantOf(o));
    }

    VirtualPad* pad = nullptr;
};

// Character select: Play has the focus, the gallery above it; the warrior's
// card is left of them, the spartan's above that.
TEST(PadMenus, TheDpadAndTheStickMoveTheFocusOneStepPerPush) {
    const struct {
        Way way;
        const char* to;
    } walk[] = {
        {Way::Left, "btnPlay"}, // the first push only shows where the focus is
        {Way::Left, "btnHero1"}, {Way::Up, "btnHero0"},      {Way::Up, "btnHero0"}, // nothing above
        {Way::Down, "btnHero1"}, {Way::Right, "btnGallery"}, {Way::Down, "btnPlay"},
        {Way::Down, "btnPlay"},  {Way::Up, "btnGallery"},
    };
    for (Device d : {Device::Dpad, Device::Stick}) {
        SCOPED_TRACE(nameOf(d));
        PadMenus m("0");
        EXPECT_FALSE(m.nav().frameShown());
        for (const auto& step : walk) {
            m.push(d, step.way);
            m.expectFrameOn(step.to);
        }
    }
}

// A stick is no d-pad: it leans off its line, trembles under the thumb and
// springs back past the centre when let go. Each of these is one push left:
// from Play to the bag, and no further.
TEST(PadMenus, AStickPushCountsOnceHoweverTheStickWobbles) {
    const struct {
        const char* what;
        std::vector<Vec2> stick; // leftx, lefty, a few frames each
    } motions[] = {
        {"straight", {{-1, 0}}},
        {"leaning up", {{-1, -0.4f}, {-0.9f, -0.45f}}},
        {"leaning down as it goes", {{-0.5f, 0.1f}, {-0.9f, 0.4f}, {-0.8f, 0.45f}}},
        {"trembling at half travel", {{-0.62f, 0}, {-0.5f, 0}, {-0.62f, 0}, {-0.5f, 0}, {-0.62f, 0}}},
        {"springing back past the centre", {{-1, 0}, {0.35f, 0}, {-0.15f, 0}}},
        {"springing back past the centre, leaning", {{-1, -0.1f}, {0.4f, 0.35f}, {0.1f, -0.3f}}},
    };
    for (const auto& motion : motions) {
        SCOPED_TRACE(motion.what);
        PadMenus m("1");
        m.push(Device::Dpad, Way::Left); // the frame on Play
        for (const Vec2 v : motion.stick) {
            m.pad->setAxis("leftx", v.x);
            m.pad->setAxis("lefty", v.y);
            m.frames(3);
        }
        m.pad->setAxis("leftx", 0);
        m.pad->setAxis("lefty", 0);
        m.frames(3);
        m.expectFrameOn("btnInventory");
    }
}

// A held direction waits, then repeats, exactly as a held arrow key does;
// the home screen's bottom row runs from Play past the four dialog buttons.
TEST(PadMenus, AHeldDirectionRepeatsAsAHeldArrowKeyDoes) {
    std::vector<std::string> byKeys;
    for (Device d : {Device::Keys, Device::Dpad, Device::Stick}) {
        SCOPED_TRACE(nameOf(d));
        PadMenus m("1");
        m.push(d, Way::Left); // shows the frame on Play
        ASSERT_EQ(m.focused(), "btnLevels");
        std::vector<std::string> seen; // the focus at each frame
        m.hold(d, Way::Left, true);
        for (int i = 0; i < 60; ++i) {
            m.frames(1);
            seen.push_back(m.focused());
        }
        m.hold(d, Way::Left, false);
        m.frames(30);
        EXPECT_EQ(m.focused(), seen.back()) << "moved on after the release";
        m.expectFrameOn(seen.back());
        EXPECT_EQ(seen[20], "btnInventory") << "a third of a second: one step";
        EXPECT_EQ(seen.back(), "btnWeapon") << "held for a second: all the way along";
        if (d == Device::Keys)
            byKeys = seen;
        else
            EXPECT_EQ(seen, byKeys);
    }
}

// A presses the focused button; B goes back as Esc does: it closes the dialog
// on top, and on the home screen asks to leave.
TEST(PadMenus, APressesAndBClosesEachHomeDialog) {
    const struct {
        const char* opener;
        int stepsLeft; // from Play
        const char* dialog;
    } dialogs[] = {
        {"btnLevels", 0, "DialogSelectLevel/dialog"}, {"btnInventory", 1, "DialogInventory/dialog"},
        {"btnSkill", 2, "DialogSkill/dialog"},        {"btnUpgrade", 3, "DialogUpgrade/dialog"},
        {"btnWeapon", 4, "DialogWeapon/dialog"},
    };
    PadMenus m("1");
    m.press("a"); // shows the frame, presses nothing
    m.expectFrameOn("btnLevels");
    EXPECT_TRUE(m.onTop("ui"));
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.opener);
        for (int i = 0; i < d.stepsLeft; ++i)
            m.push(Device::Dpad, Way::Left);
        m.expectFrameOn(d.opener);
        m.press("a");
        m.frames(40);
        EXPECT_TRUE(m.onTop(d.dialog));
        EXPECT_TRUE(m.focusInside(d.dialog)) << m.focused();
        m.expectFrameOn(m.focused());
        m.press("b");
        m.frames(40);
        EXPECT_TRUE(m.onTop("ui"));
        m.expectFrameOn(d.opener);
        for (int i = 0; i < d.stepsLeft; ++i)
            m.push(Device::Dpad, Way::Right);
    }
    // On the home screen itself B asks to leave, and B again stays.
    m.press("b");
    EXPECT_TRUE(m.onTop("dialogExit"));
    m.expectFrameOn("btnStay");
    m.press("b");
    EXPECT_FALSE(m.shown("dialogExit"));
    EXPECT_TRUE(m.onTop("ui"));
    m.expectFrameOn("btnLevels");
}

// Lists longer than their dialog: each step brings the focused cell into
// sight, level select turning its map pages, the skill tree and the weapon
// shop scrolling.
TEST(PadMenus, TheFocusedCellOfALongListComesIntoSight) {
    const struct {
        const char* opener;
        int stepsLeft; // from Play
        Way way;
        int steps;
    } lists[] = {
        {"btnLevels", 0, Way::Right, 8},
        {"btnSkill", 2, Way::Down, 4},
        {"btnWeapon", 4, Way::Right, 4},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.opener);
        // Gold and levels enough that every weapon is for sale.
        PadMenus m("1", {{"coin", 100000}, {"levelhero0", 20}, {"selecthero", 0}});
        m.press("a");
        for (int i = 0; i < l.stepsLeft; ++i)
            m.push(Device::Dpad, Way::Left);
        m.press("a");
        m.frames(40);
        for (int i = 0; i < l.steps; ++i) {
            m.push(Device::Stick, l.way);
            m.frames(40); // the scroll or the page glide settles
            m.expectFrameOn(m.focused());
            m.expectFocusInSight();
        }
    }
}

// Character select: A picks the hero in focus; B, like Esc, has nothing to
// go back to there.
TEST(PadMenus, APicksAHeroOnCharacterSelectAndBLeavesItBe) {
    PadMenus m("0");
    EXPECT_EQ(m.prefs().getInt("selecthero"), 1);
    m.push(Device::Dpad, Way::Left);
    m.push(Device::Dpad, Way::Left);
    m.push(Device::Dpad, Way::Up);
    m.expectFrameOn("btnHero0");
    m.press("a");
    EXPECT_EQ(m.prefs().getInt("selecthero"), 0);
    EXPECT_EQ(m.world.findPath("txtNameHero")->getComponent<Text>()->getText(), "Spartan");
    m.press("b");
    m.key("escape", true);
    m.key("escape", false);
    m.frames(30);
    EXPECT_EQ(m.world.sceneName(), "0");
    EXPECT_FALSE(m.world.sceneLoadPending());
    m.expectFrameOn("btnHero0");
    EXPECT_EQ(m.prefs().getInt("selecthero"), 0);
}

// Start is the battle's pause in the binding table and no menu action: on
// the menus it presses, closes and moves nothing.
TEST(PadMenus, StartIsNoMenuAction) {
    for (Action a : kMenuActions) {
        const auto& buttons = bindingOf(a).padButtons;
        EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "start"), buttons.end()) << bindingOf(a).name;
    }
    PadMenus m("1");
    m.press("start");
    EXPECT_FALSE(m.nav().frameShown()) << "not even as the first key";
    m.press("a"); // the first key shows the frame
    m.press("a");
    m.frames(40);
    ASSERT_TRUE(m.onTop("DialogSelectLevel/dialog"));
    const std::string inDialog = m.focused();
    m.press("start");
    m.frames(40);
    EXPECT_TRUE(m.onTop("DialogSelectLevel/dialog"));
    EXPECT_FALSE(m.shown("dialogPlay"));
    EXPECT_FALSE(m.shown("dialogExit"));
    m.expectFrameOn(inDialog);
}

// The keyboard and the pad holding the same action count once: one step, one
// press, and the action lasts until the last of them lets go.
TEST(PadMenus, APadAndTheKeyboardTogetherDoNotDoubleAnAction) {
    PadMenus m("0");
    int clicks = 0;
    m.button("btnHero0")->onClick([&] { ++clicks; });
    m.push(Device::Keys, Way::Left); // the frame on Play
    m.push(Device::Dpad, Way::Left);
    ASSERT_EQ(m.focused(), "btnHero1");

    m.hold(Device::Dpad, Way::Up, true);
    m.frames(2);
    m.hold(Device::Keys, Way::Up, true);
    m.frames(2);
    m.hold(Device::Dpad, Way::Up, false);
    m.frames(2);
    m.hold(Device::Keys, Way::Up, false);
    m.frames(2);
    m.expectFrameOn("btnHero0");
    m.push(Device::Dpad, Way::Down);
    m.push(Device::Dpad, Way::Up);
    m.expectFrameOn("btnHero0"); // still answers after both let go

    m.pad->setButton("a", true);
    m.key("return", true);
    m.frames(2);
    m.key("return", false);
    m.frames(2);
    m.pad->setButton("a", false);
    m.frames(2);
    EXPECT_EQ(clicks, 1);
    m.press("a");
    EXPECT_EQ(clicks, 2);
}

TEST(PadMenus, APadPluggedInMidMenuAnswersAtOnce) {
    test::PadGame g;
    g.open("1");
    g.frames(30);
    VirtualPad& pad = g.plug(); // one frame
    pad.setButton("dpleft", true);
    g.frames(1);
    FocusNavigator& nav = *FocusNavigator::of(g.world);
    EXPECT_TRUE(nav.frameShown()) << "answered the first frame after it came in";
    pad.setButton("dpleft", false);
    g.frames(1);
    pad.setButton("dpleft", true);
    g.frames(1);
    ASSERT_NE(nav.focused(), nullptr);
    EXPECT_EQ(nav.focused()->name(), "btnInventory");
}

// A pad pulled out while it holds a direction lets go of it: the focus stops
// where it is, and the keys still move it one step at a time.
TEST(PadMenus, APadPulledOutWhileHoldingADirectionLetsGo) {
    for (Device d : {Device::Dpad, Device::Stick}) {
        SCOPED_TRACE(nameOf(d));
        PadMenus m("1");
        m.push(d, Way::Left);
        m.hold(d, Way::Left, true);
        m.frames(2);
        ASSERT_EQ(m.focused(), "btnInventory");
        m.unplug(*m.pad);
        m.frames(60);
        EXPECT_EQ(m.input.connectedGamepads(), 0);
        m.expectFrameOn("btnInventory");
        m.push(Device::Keys, Way::Left);
        m.expectFrameOn("btnSkill");
        m.push(Device::Keys, Way::Right);
        m.expectFrameOn("btnInventory");
    }
}

} // namespace
} // namespace gb
