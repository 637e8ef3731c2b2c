// The snapping pager on a scroll view: page positions, swipes fast and slow,
// the buttons at the ends, the glide's end.

#include "menus/MenuFixture.h"
#include "menus/pager/ScrollSnapRect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/ScrollView.h"

namespace gb::test {
namespace {

class Pager : public MenuTest {
protected:
    Pager() {
        GameObject* c = world.createObject("Canvas");
        c->addComponent<Canvas>();
        view = world.createObject("View", c);
        view->addComponent<RectWidget>()->setSize({800, 600});
        view->addComponent<Image>()->setColor({0, 0, 0, 0});
        snap = view->addComponent<ScrollSnapRect>();
        scroll = view->addComponent<ScrollView>();
        GameObject* content = world.createObject("Content", view);
        auto* cw = content->addComponent<RectWidget>();
        cw->setAnchors({0.5f, 0}, {0.5f, 1});
        cw->setSize({100, 0});
        scroll->content = content;
        for (int i = 0; i < 5; ++i) {
            auto* p = world.createObject("Page" + std::to_string(i), content)->addComponent<RectWidget>();
            p->setAnchors({0.5f, 0}, {0.5f, 1});
            p->setSize({800, 0});
        }
        next = world.createObject("Next", c);
        next->addComponent<RectWidget>()->setAnchoredPosition({500, 300});
        next->addComponent<Button>();
        snap->nextButton = next;
        frames(1);
    }
    float x() const { return scroll->contentWidget()->anchoredPosition().x; }
    // A drag across the middle of the view: `dx` canvas pixels over `seconds`.
    void swipe(float dx, float seconds) {
        UiSystem* ui = UiSystem::of(world);
        const Vec2 from{640, 360};
        ui->feed(InputEvent::pointer(InputEventType::PointerDown, 0, from));
        frames(1);
        const int steps = std::max(2, static_cast<int>(seconds * 60));
        for (int i = 1; i <= steps; ++i) {
            ui->feed(InputEvent::pointer(InputEventType::PointerMove, 0, from + Vec2{dx * i / steps, 0}));
            frames(1);
        }
        ui->feed(InputEvent::pointer(InputEventType::PointerUp, 0, from + Vec2{dx, 0}));
        frames(1);
    }
    GameObject* view = nullptr;
    GameObject* next = nullptr;
    ScrollSnapRect* snap = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(Pager, FivePagesOfEightHundredSpanFourThousand) {
    EXPECT_EQ(snap->pageCount(), 5);
    EXPECT_EQ(scroll->contentWidget()->rectSize().x, 4000);
    EXPECT_EQ(x(), 1600);
    snap->SetPage(4);
    EXPECT_EQ(x(), -1600);
    snap->SetPage(9); // clamped
    EXPECT_EQ(snap->currentPage(), 4);
}

TEST_F(Pager, AShortQuickSwipeTurnsOnePageASlowOneSnapsToTheNearest) {
    struct Case {
        float dx, seconds;
        int page;
    } cases[] = {
        {-150, 0.2f, 1}, // fast: on to the next page
        {-150, 0.5f, 0}, // slow: back to the nearest
        {-800, 0.2f, 1}, // a whole page is never a fast swipe: the nearest, which is the next
        {150, 0.2f, 0},  // fast the other way at the first page: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + " in " + std::to_string(c.seconds));
        snap->SetPage(0);
        swipe(c.dx, c.seconds);
        frames(120);
        EXPECT_EQ(snap->currentPage(), c.page);
        EXPECT_FALSE(snap->gliding());
        EXPECT_NEAR(x(), 1600 - 800 * c.page, 0.5);
        // The glide ends at rest: no coasting on.
        EXPECT_EQ(scroll->velocity(), Vec2{});
    }
}

TEST_F(Pager, TheNextButtonOnTheLastPageKeepsIt) {
    snap->SetPage(4);
    next->getComponent<Button>()->click();
    frames(120);
    EXPECT_EQ(snap->currentPage(), 4);
    EXPECT_EQ(x(), -1600);
}

} // namespace
} // namespace gb::test
