#pragma once
// The battle scene as the game runs it, headless, with the real input
// devices: SDL's events are pumped every frame and handed to the interface,
// so a virtual pad plugged in here goes through the same mapping, dead zone
// and events as a pad in the player's hands. A fresh profile on level 0; the
// first monster comes out of its portal after three seconds.

#include "app/GameSetup.h"
#include "app/Presentation.h"
#include "battle/GameManager.h"
#include "data/GameContent.h"
#include "data/content/ContentLoader.h"
#include "heroes/controls/JoyStickNew.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualPad.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "services/Audio.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gb::test {

class PadBattle {
public:
    static constexpr Vec2 kWindow{1280, 720};

    // `prefs`: saved keys written before the battle is set up.
    explicit PadBattle(const std::map<std::string, int>& prefs = {})
        : catalog_(std::getenv("GB_ASSETS")), loader_(world, catalog_) {
        std::vector<LoadProblem> contentProblems;
        setGameContent(content::loadContent(std::getenv("GB_ASSETS"), contentProblems));
        EXPECT_TRUE(contentProblems.empty());
        PrefStore::setCurrent(store_.get());
        for (const auto& [key, value] : prefs)
            store_->setInt(key, value);
        AssetCatalog::setCurrent(&catalog_);
        setAudioDevice(&audio_);
        std::vector<LoadProblem> problems;
        GameSetup setup(world, catalog_);
        EXPECT_TRUE(setup.configureWorld(problems));
        addPresentationSystems(world);
        setCurrentSceneLoader(&loader_);
        world.setSceneBuilder([this](World&, const std::string& scene) {
            std::vector<LoadProblem> sp;
            const bool ok = loader_.loadScene("scene" + scene, sp);
            for (const auto& p : sp)
                ADD_FAILURE() << p.format();
            return ok;
        });
        EXPECT_TRUE(world.loadSceneNow("2"));
        frames(1);
        joy = world.findObjectOfType<JoyStickNew>();
        EXPECT_NE(joy, nullptr);
        EXPECT_NE(hero(), nullptr);
    }
    ~PadBattle() {
        pads_.clear();
        setCurrentSceneLoader(nullptr);
        setAudioDevice(nullptr);
        AssetCatalog::setCurrent(nullptr);
        PrefStore::setCurrent(nullptr);
    }
    PadBattle(const PadBattle&) = delete;
    PadBattle& operator=(const PadBattle&) = delete;

    // One logic frame each, with whatever the devices reported before it.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            input.pump();
            InputEvent e;
            while (input.poll(e))
                feedInput(world, e, kWindow);
            world.tick();
        }
    }

    // A pad plugged in (and opened by the game the next frame).
    VirtualPad& plug(const std::string& name = "Test Pad") {
        std::string error;
        auto pad = VirtualPad::attach(name, error);
        EXPECT_TRUE(pad) << error;
        pads_.push_back(std::move(pad));
        frames(1);
        return *pads_.back();
    }
    void unplug(VirtualPad& pad) {
        std::erase_if(pads_, [&](const auto& p) { return p.get() == &pad; });
    }

    // A finger (pointer 1) on a canvas point, or lifted from it.
    void touch(Vec2 canvas, bool down) {
        input.inject(InputEvent::pointer(down ? InputEventType::PointerDown : InputEventType::PointerUp, 1,
                                         canvasToWindow(canvas, kWindow)));
    }
    Vec2 centreOf(const std::string& path) {
        GameObject* o = world.findPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? canvasPointOf(world, *o, kWindow).value_or(Vec2{}) : Vec2{};
    }

    GameObject* hero() const { return GameManager::instance ? GameManager::instance->Player.get() : nullptr; }
    float heroX() const { return hero()->position().x; }
    Button* button(const std::string& path) {
        GameObject* o = world.findPath(path);
        return o ? o->getComponent<Button>() : nullptr;
    }
    // Counts the clicks of the battle's five action buttons and pause.
    std::map<std::string, int>& countClicks() {
        for (const char* name : {"Skill0", "Skill1", "Skill2", "Skill3", "Skill4", "btnPause"})
            if (Button* b = button(name)) b->onClick([this, n = std::string(name)] { ++clicks[n]; });
        return clicks;
    }
    int soundPlays() const { return audio_.counters().soundPlays; }

    World world;
    Input input;
    JoyStickNew* joy = nullptr;
    std::map<std::string, int> clicks;

private:
    std::unique_ptr<PrefStore> store_ = PrefStore::openInMemory();
    AudioDevice audio_ = AudioDevice::silent();
    AssetCatalog catalog_;
    SceneLoader loader_;
    std::vector<std::unique_ptr<VirtualPad>> pads_;
};

} // namespace gb::test
