#pragma once
// The battle scene on a PadGame: a fresh profile on level 0; the first
// monster comes out of its portal after three seconds.

#include "battle/GameManager.h"
#include "heroes/controls/JoyStickNew.h"
#include "pad/PadGame.h"

namespace gb::test {

class PadBattle : public PadGame {
public:
    // `prefs`: saved keys written before the battle is set up.
    explicit PadBattle(const std::map<std::string, int>& prefs = {}) : PadGame(prefs) {
        open("2");
        joy = world.findObjectOfType<JoyStickNew>();
        EXPECT_NE(joy, nullptr);
        EXPECT_NE(hero(), nullptr);
    }

    GameObject* hero() const { return GameManager::instance ? GameManager::instance->Player.get() : nullptr; }
    float heroX() const { return hero()->position().x; }
    // Counts the clicks of the battle's five action buttons and pause.
    std::map<std::string, int>& countClicks() {
        for (const char* name : {"Skill0", "Skill1", "Skill2", "Skill3", "Skill4", "btnPause"})
            if (Button* b = button(name)) b->onClick([this, n = std::string(name)] { ++clicks[n]; });
        return clicks;
    }

    JoyStickNew* joy = nullptr;
    std::map<std::string, int> clicks;
};

} // namespace gb::test
