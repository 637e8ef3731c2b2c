// Anchored layout: the interface sticks to the screen's edges at 4:3, 16:9
// and 21:9, keeps code-moved offsets through a resize, and converts points.

#include "ui/UiFixture.h"

#include <cmath>

namespace gb {
namespace {

using test::UiWorld;
using test::WidgetSpec;

struct Aspect {
    Vec2 window;
    float canvasWidth;
};

class Anchoring : public ::testing::TestWithParam<Aspect> {};

TEST_P(Anchoring, WidgetsStickToTheirEdges) {
    const Aspect a = GetParam();
    UiWorld u; // built at 16:9, then resized: the layout must follow
    GameObject* topLeft = u.widget(nullptr, "topLeft", {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {20, -20}});
    GameObject* bottomRight =
        u.widget(nullptr, "bottomRight", {{1, 0}, {1, 0}, {1, 0}, {120, 60}, {-20, 20}});
    GameObject* bar = u.widget(nullptr, "bar", {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 30}, {0, -10}});
    GameObject* centre =
        u.widget(nullptr, "centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {}});
    // A child glued to the bottom-right corner of its parent panel.
    GameObject* child = u.widget(bottomRight, "child", {{1, 0}, {1, 0}, {1, 0}, {10, 10}, {-5, 5}});
    u.world.tick();

    u.ui->setScreenSize(a.window, a.window);
    const float W = a.canvasWidth;
    EXPECT_NEAR(u.canvas->size().x, W, 0.01f);
    EXPECT_NEAR(u.canvas->size().y, 720, 0.01f);
    test::expectRect(rectOnCanvas(*topLeft), {20, 20, 100, 50}, "top left");
    test::expectRect(rectOnCanvas(*bottomRight), {W - 140, 640, 120, 60}, "bottom right");
    test::expectRect(rectOnCanvas(*bar), {20, 10, W - 40, 30}, "stretched bar");
    test::expectRect(rectOnCanvas(*centre), {W / 2 - 100, 310, 200, 100}, "centre");
    test::expectRect(rectOnCanvas(*child), {W - 35, 685, 10, 10}, "child in corner");
}

INSTANTIATE_TEST_SUITE_P(Aspects, Anchoring,
                         ::testing::Values(Aspect{{1024, 768}, 960}, Aspect{{1920, 1080}, 1280},
                                           Aspect{{2520, 1080}, 1680}));

TEST(Layout, CodeMovedWidgetsKeepTheirOffsetThroughAResize) {
    UiWorld u;
    GameObject* panel = u.widget(nullptr, "panel", {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}});
    u.world.tick();
    // A tween or a drag moves it 0.5 units (50 canvas pixels) left of its place.
    panel->setLocalPosition(panel->localPosition() + Vec3{-0.5f, 0, 0});
    u.ui->setScreenSize(Vec2{960, 720}, Vec2{960, 720});
    test::expectRect(rectOnCanvas(*panel), {960 - 10 - 200 - 50, 10, 200, 100}, "after resize");
    EXPECT_NEAR(panel->getComponent<RectWidget>()->anchoredPosition().x, -60, 0.01f);
    // Resizing a parent keeps its children where their anchors say.
    GameObject* inner = u.widget(panel, "inner", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5}});
    panel->getComponent<RectWidget>()->setSize({300, 100});
    const Rect p = rectOnCanvas(*panel), i = rectOnCanvas(*inner);
    EXPECT_NEAR(i.x - p.x, 5, 0.01f);
    EXPECT_NEAR(p.y + p.h - (i.y + i.h), 5, 0.01f);
}

TEST(Layout, ConversionsBetweenWindowCanvasAndCanvasWorld) {
    UiWorld u({1920, 1080});
    const Canvas& c = *u.canvas;
    auto near = [](Vec2 got, Vec2 want) {
        return std::abs(got.x - want.x) < 1e-4f && std::abs(got.y - want.y) < 1e-4f;
    };
    EXPECT_TRUE(near(c.size(), {1280, 720}));
    EXPECT_TRUE(near(c.screenToCanvas({960, 540}), {640, 360}));
    EXPECT_TRUE(near(c.screenToCanvasWorld({960, 540}), {0, 0}));
    EXPECT_TRUE(near(c.canvasToCanvasWorld({0, 0}), {-6.4f, 3.6f}));
    EXPECT_TRUE(near(c.canvasToCanvasWorld({660, 360}), {0.2f, 0})); // 20 canvas pixels = 0.2 units
    EXPECT_TRUE(near(c.canvasWorldToScreen({-6.4f, -3.6f}), {0, 1080}));
    // A high-DPI window: pointers in window coordinates, drawing at twice the pixels.
    u.ui->setScreenSize(Vec2{1280, 720}, Vec2{2560, 1440});
    EXPECT_TRUE(near(u.ui->space().windowToCanvas({1280, 720}), {1280, 720}));
    EXPECT_FLOAT_EQ(u.ui->space().outputScale(), 2.f);
}

} // namespace
} // namespace gb
