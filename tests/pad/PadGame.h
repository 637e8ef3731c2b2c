#pragma once
// A scene of the game as the game runs it, headless, with the real input
// devices: SDL's events are pumped every frame and handed to the interface,
// so a virtual pad plugged in here goes through the same mapping, dead zone
// and events as a pad in the player's hands. A fresh in-memory profile, the
// shipped content, no adverts.

#include "app/GameSetup.h"
#include "app/Presentation.h"
#include "data/GameContent.h"
#include "data/content/ContentLoader.h"
#include "data/profile/FirstRunProfile.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/AdService.h"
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

class PadGame {
public:
    static constexpr Vec2 kWindow{1280, 720};

    // `prefs`: saved keys written over the first-run profile.
    explicit PadGame(const std::map<std::string, int>& prefs = {})
        : catalog_(std::getenv("GB_ASSETS")), loader_(world, catalog_) {
        std::vector<LoadProblem> contentProblems;
        setGameContent(content::loadContent(std::getenv("GB_ASSETS"), contentProblems));
        EXPECT_TRUE(contentProblems.empty());
        PrefStore::setCurrent(store_.get());
        // As the game starts: the first-run profile, then the keys a run asks for.
        writeFirstRunProfileIfMissing(*store_, static_cast<int>(gameContent().dataDiamond.slDiamond.size()));
        for (const auto& [key, value] : prefs)
            store_->setInt(key, value);
        AssetCatalog::setCurrent(&catalog_);
        AdService::setCurrent(&ads_);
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
    }
    ~PadGame() {
        pads_.clear();
        // The scene goes first, while the systems it reaches still exist; a
        // load still pending builds nothing.
        world.setSceneBuilder([](World&, const std::string&) { return true; });
        for (const auto& r : world.roots())
            world.destroy(r.get());
        world.tick();
        setCurrentSceneLoader(nullptr);
        setAudioDevice(nullptr);
        AdService::setCurrent(nullptr);
        AssetCatalog::setCurrent(nullptr);
        PrefStore::setCurrent(nullptr);
    }
    PadGame(const PadGame&) = delete;
    PadGame& operator=(const PadGame&) = delete;

    // Loads a scene and runs its first frame.
    void open(const std::string& scene) {
        EXPECT_TRUE(world.loadSceneNow(scene)) << "scene " << scene;
        frames(1);
    }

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
    // A key of the keyboard, down or up, at the next frame.
    void key(const std::string& name, bool down) { input.inject(InputEvent::key(down, name)); }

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
    Button* button(const std::string& path) {
        GameObject* o = world.findPath(path);
        return o ? o->getComponent<Button>() : nullptr;
    }
    bool shown(const std::string& path) {
        GameObject* o = world.findPath(path);
        return o && o->activeInHierarchy();
    }
    PrefStore& prefs() { return *store_; }
    int soundPlays() const { return audio_.counters().soundPlays; }

    World world;
    Input input;

private:
    std::unique_ptr<PrefStore> store_ = PrefStore::openInMemory();
    NoAdService ads_;
    AudioDevice audio_ = AudioDevice::silent();
    AssetCatalog catalog_;
    SceneLoader loader_;
    std::vector<std::unique_ptr<VirtualPad>> pads_;
};

} // namespace gb::test
