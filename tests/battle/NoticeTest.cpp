// The battle's notices: the language of the device, game time or real time.

#include "battle/fx/FxComponents.h"
#include "data/DataGame.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/DeviceLanguage.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/Scene2dComponents.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiComponents.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace gb {
namespace {

// Shows two notices, one after the other, and checks their language and how long they last. The
// helper gathers the dumped fields of a notice's first child to read its text. The test sets the
// device language before each call, then ticks once with time stopped and once with time running,
// to tell the two clocks apart. The asset catalog, preference store and scene loader are set as
// current before the notices need them and cleared at the end.
std::string textOf(GameObject* notice) {
    nlohmann::json extra;
    for (const auto& c : notice->child(0)->components())
        c->dumpExtra(extra);
    return extra.value("text", "");
}

TEST(Notices, GameTimeNoticeWaitsForThePauseRealTimeNoticeDoesNot) {
    registerScene2dComponents();
    registerUiComponents();
    registerBattleFxComponents();
    registerDataComponents();
    AssetCatalog catalog(std::getenv("GB_ASSETS"));
    AssetCatalog::setCurrent(&catalog);
    auto prefs = PrefStore::openInMemory();
    PrefStore::setCurrent(prefs.get());
    {
        // Lives in an inner block so that it is taken down while the preference store and the
        // catalog are still current.
        World world;
        world.addSystem(std::make_unique<TweenSystem>());
        SceneLoader loader(world, catalog);
        setCurrentSceneLoader(&loader);
        auto* data = world.createObject("DataGame")->addComponent<DataGame>();
        data->ThongBao = TemplateRef{"ThongBao"};

        overrideDeviceLanguage("vi");
        data->HienThongBao("Not enough mana", "Không đủ mana");
        // Changed between the two calls: the first notice must keep its Vietnamese text, so the
        // language counts when a notice is shown.
        overrideDeviceLanguage("en");
        data->HienThongBaolose("Please try again later. Good Luck!",
                               "Mời bạn thử lại lần khác, chúc bạn may mắn!", {0, 1});
        // The notices are roots of their own, in order of creation after DataGame, hence indexes 1
        // and 2.
        ASSERT_EQ(world.roots().size(), 3u);
        ObjectRef gameNotice(world.roots()[1].get()), realNotice(world.roots()[2].get());
        EXPECT_EQ(textOf(gameNotice.get()), "Không đủ mana");
        EXPECT_EQ(textOf(realNotice.get()), "Please try again later. Good Luck!");

        world.setTimeScale(0);
        // 61 ticks are just over one second of real time, while game time does not move.
        for (int i = 0; i < 61; ++i)
            world.tick();
        EXPECT_TRUE(gameNotice);
        EXPECT_FALSE(realNotice);
        world.setTimeScale(1);
        for (int i = 0; i < 61; ++i)
            world.tick();
        EXPECT_FALSE(gameNotice);
        setCurrentSceneLoader(nullptr);
    }
    PrefStore::setCurrent(nullptr);
    AssetCatalog::setCurrent(nullptr);
}

} // namespace
} // namespace gb
