#pragma once
// The heroes' battle ground: the shared battle world on the built assets, a
// battle controller with the shipped content and a fresh profile, a
// joystick, and the real hero templates and skeletons.

#include "heroes/HeroController.h"
#include "heroes/controls/JoyStickNew.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "services/Audio.h"
#include "services/SoundAndMusic.h"
#include "support/BattleWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace gb::test {

class HeroTest : public ::testing::Test, protected BattleWorld {
protected:
    static void SetUpTestSuite() {
        setGameContent(shippedContent());
        // Clips are only checked for a header when nothing can play them.
        clips_ = std::filesystem::temp_directory_path() / ("gb_heroes_" + std::to_string(::getpid()));
        std::filesystem::create_directories(clips_);
        for (int i = 0; i < 9; ++i)
            std::ofstream(clips_ / ("sfx_" + std::to_string(i) + ".ogg"), std::ios::binary) << "OggS........";
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(clips_); }

    HeroTest() : BattleWorld(builtAssets()) {
        // A level past the table: the battle places no map and opens no
        // waves, so nothing but the ground strip meets the hero.
        prefs_->setInt("level", 9999);
        joy = world.createObject("Joystick")->addComponent<JoyStickNew>();
    }

    // A sound player whose clip list ends at `lastClip`, so only sounds up
    // to that index are heard (and counted).
    void sounds(int lastClip) {
        auto* s = world.createObject("SoundAndMusic")->addComponent<SoundAndMusic>();
        for (int i = 0; i <= lastClip; ++i)
            s->sound.push_back((clips_ / ("sfx_" + std::to_string(i) + ".ogg")).string());
    }
    int soundPlays() const { return audioDevice().counters().soundPlays; }

    // The hero from its template, standing on the ground after a few frames,
    // in the battle controller's battle unless the test made its own context.
    HeroController* spawn(const char* templateName, Vec3 at = {0, 0, 0}) {
        if (!BattleContext::current()) battle();
        GameObject* o = BattleWorld::spawn(templateName, at);
        hero = o ? o->getComponent<HeroController>() : nullptr;
        EXPECT_NE(hero, nullptr);
        if (!hero) return nullptr;
        // What the battle's set-up writes on the hero it spawns.
        hero->hp = BattleContext::current()->numbers().Health;
        hero->def = BattleContext::current()->numbers().Defence;
        frames(11);
        EXPECT_TRUE(hero->_ground);
        return hero;
    }

    // Frames until the running attack ends (at most `limit`).
    int framesUntilAttackEnds(int limit = 300) {
        return framesUntil([this] { return !hero->_atk; }, limit);
    }

    std::string anim() const {
        const TrackEntry* e = hero->ske->current(0);
        return e ? std::string(e->name()) : std::string();
    }
    GameObject& heroObject() const { return hero->gameObject(); }
    static bool on(const ObjectRef& box) { return box && box->activeSelf(); }

    JoyStickNew* joy = nullptr;
    HeroController* hero = nullptr;

    static inline std::filesystem::path clips_;
};

} // namespace gb::test
