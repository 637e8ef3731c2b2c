#pragma once
// A headless menu screen: the shipped scene (0 or 1) loaded on an in-memory
// profile with the shipped content, the interface, tweens and the keys' focus,
// an ad service double, and helpers that press buttons by name, read labels
// and count the notices on screen.

#include "app/GameSetup.h"
#include "data/DataGame.h"
#include "data/GameContent.h"
#include "data/content/ContentLoader.h"
#include "data/profile/FirstRunProfile.h"
#include "data/profile/Profile.h"
#include "heroes/home/HomeHeroes.h"
#include "menus/Tables.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/AdService.h"
#include "platform/host/DeviceLanguage.h"
#include "platform/prefs/PrefStore.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "services/LanguageController.h"
#include "services/ads/MobileRewardAd.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gb::test {

// A rewarded video the test loads and plays by hand; host calls are counted.
class ScriptedAds : public AdService {
public:
    struct Video : RewardedVideo {
        bool loaded = false;
        int shows = 0;
        void load(std::string_view) override {}
        bool isLoaded() const override { return loaded; }
        void show() override {
            ++shows;
            loaded = false;
        }
    };
    Video video;
    std::vector<std::string> calls;
    void callHost(std::string_view m) override { calls.emplace_back(m); }
    std::string callHostString(std::string_view) override { return {}; }
    bool callHostBool(std::string_view) override { return false; }
    RewardedVideo& rewardedVideo() override { return video; }
    // The player watches the loaded video to its end.
    void watch() {
        video.raise(RewardedVideo::Event::Rewarded);
        video.raise(RewardedVideo::Event::Closed);
    }
};

inline std::filesystem::path builtAssets() {
    return std::getenv("GB_ASSETS");
}

class MenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerAllComponents(); }

    MenuTest() : catalog_(builtAssets()), loader_(world, catalog_) {
        std::vector<LoadProblem> problems;
        setGameContent(content::loadContent(builtAssets(), problems));
        AssetCatalog::setCurrent(&catalog_);
        setCurrentSceneLoader(&loader_);
        PrefStore::setCurrent(prefs.get());
        AdService::setCurrent(&ads);
        overrideDeviceLanguage("en");
        writeFirstRunProfileIfMissing(*prefs, 12);
        world.addSystem(std::make_unique<TweenSystem>());
        world.addSystem(std::make_unique<UiSystem>(world));
        world.addSystem(std::make_unique<FocusNavigator>(world));
        world.setSceneBuilder([this](World&, const std::string& scene) {
            std::vector<LoadProblem> p;
            const bool ok = loader_.loadScene("scene" + scene, p);
            for (const auto& e : p)
                ADD_FAILURE() << e.format();
            return ok;
        });
    }
    ~MenuTest() override {
        // The scene goes first, while the systems it reaches still exist; a load
        // still pending (the battle after Play) builds nothing.
        world.setSceneBuilder([](World&, const std::string&) { return true; });
        for (const auto& r : world.roots())
            world.destroy(r.get());
        world.tick();
        AdService::setCurrent(nullptr);
        setCurrentSceneLoader(nullptr);
        PrefStore::setCurrent(nullptr);
        AssetCatalog::setCurrent(nullptr);
        overrideDeviceLanguage("");
    }

    // Loads a scene after writing saved keys, and runs its first frames.
    void open(const std::string& scene, const std::map<std::string, int>& keys = {}) {
        for (const auto& [k, v] : keys)
            prefs->setInt(k, v);
        ASSERT_TRUE(world.loadSceneNow(scene));
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
    // A path as scripts write it ("a/b/2"), but reaching hidden objects too.
    GameObject* find(const std::string& path) {
        const auto slash = path.find('/');
        const std::string head = path.substr(0, slash);
        std::vector<GameObject*> queue;
        for (const auto& r : world.roots())
            if (!r->pendingDestroy()) queue.push_back(r.get());
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (queue[i]->name() == head)
                return slash == std::string::npos ? queue[i] : queue[i]->findPath(path.substr(slash + 1));
            for (const auto& c : queue[i]->children())
                if (!c->pendingDestroy()) queue.push_back(c.get());
        }
        return nullptr;
    }
    GameObject& obj(const std::string& path) {
        GameObject* o = find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool shown(const std::string& path) {
        GameObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    // Presses a button by name, as a click would.
    void press(const std::string& path) {
        Button* b = obj(path).getComponent<Button>();
        if (!b) throw std::runtime_error(path + " is no button");
        EXPECT_TRUE(b->click()) << path << " is not pressable";
        frames(1);
    }
    bool pressable(const std::string& path) { return obj(path).getComponent<Button>()->isInteractable(); }
    std::string text(const std::string& path) {
        const Text* t = obj(path).getComponent<Text>();
        return t ? t->getText() : std::string();
    }
    std::string sprite(const std::string& path) { return obj(path).getComponent<Image>()->spriteName(); }
    // The texts of the notices on screen now; each is the ThongBao's first child's label.
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (const auto& r : world.roots())
            if (r->name() == "ThongBao" && !r->pendingDestroy())
                if (const Text* t = r->child(0)->getComponent<Text>()) out.push_back(t->getText());
        return out;
    }
    // The last notice, and the screen cleared of notices for the next check.
    std::string lastNotice() {
        const std::vector<std::string> n = notices();
        for (const auto& r : world.roots())
            if (r->name() == "ThongBao") world.destroy(r.get());
        frames(1);
        return n.empty() ? std::string() : n.back();
    }
    int key(const std::string& k) { return prefs->getInt(k); }

    std::unique_ptr<PrefStore> prefs = PrefStore::openInMemory();
    ScriptedAds ads;
    World world;
    AssetCatalog catalog_;
    SceneLoader loader_;
};

} // namespace gb::test
