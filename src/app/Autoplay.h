#pragma once
// The built-in player (--autoplay): it plays through the game's own input
// path, pressing the keys a player would (the first key of each action in
// the binding table) and tapping the buttons it means by their names. In a
// battle it runs at the nearest monster or boss still standing, fights it,
// uses its skills now and then, jumps over what stops it, and walks on to the
// next gate when a wave is cleared (after the last it waits for the boss). It
// jumps over shots flying at it and arrows lying in its way, over a boss's
// charge and its blasts on the ground (holding its swing when one is coming,
// so that it is free to jump), and steps off the spot an arrow is aimed at.
// After a win it goes on to the next level, after a loss it goes home. On the menus it picks a hero, spends
// its gold on the stat upgrades and skill levels it can afford each time it comes home, and plays the highest
// open level. Adverts it closes.

#include "app/AutoplayDangers.h"
#include "heroes/controls/KeyBindings.h"
#include "platform/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class GameObject;
class World;
class IHealthEnemy;

class Autoplay {
public:
    using KeyFn = std::function<void(const std::string& key, bool down)>;
    // A finger's press and release at a canvas point.
    using TapFn = std::function<void(Vec2 canvasPoint)>;
    explicit Autoplay(KeyFn key, TapFn tap = {}) : tap_(std::move(tap)), key_(std::move(key)) {}
    // Decides this frame's presses; call before each logic frame.
    void step(World& world);

    // What the menus have seen of it, for tests and reports.
    int battles() const { return battles_; }

private:
    // The menus (AutoplayMenus.cpp): true when this frame was a menu's.
    bool menuStep(World& world);
    bool selectStep(World& world);
    bool homeStep(World& world);
    bool shopUpgrades(World& world);
    bool shopSkills(World& world);
    bool playStep(World& world);
    bool endOfBattle(World& world);
    // Taps the centre of the named object when it is on screen, pressable
    // and not covered; false when it is not there to tap.
    bool click(World& world, std::string_view path);
    bool clickObject(World& world, GameObject& o);
    // The first button on screen whose click sends `message`.
    bool clickSending(World& world, std::string_view message);
    void waitFor(World& world, double seconds);

    enum class Errand { Upgrades, Skills, Levels };
    TapFn tap_;
    std::string scene_;
    Errand errand_ = Errand::Upgrades;
    double nextMenu_ = 0;
    int hero_ = -1;
    int selectedSkill_ = -1;
    int battles_ = 0;

    void hold(Action way, bool down);
    // Runs one way only (the other key let go).
    void run(bool toRight);
    void tap(Action a);
    void releaseAll();
    GameObject* nearestFoe(World& world, Vec3 hero);

    KeyFn key_;
    bool left_ = false, right_ = false;
    std::string tapped_; // the key released on the next frame
    double nextAttack_ = 0, nextSkill_ = 4, nextJumpCheck_ = 0;
    double holdUntil_ = -10;     // its swing held until then, to be free to jump
    double sidestepUntil_ = -10; // running off an arrow's spot until then
    float lastX_ = 0;
    bool walkingOut_ = false; // out of a foe it stands in, to turn to it
    float walkOutFrom_ = 0;   // where it was when it last walked out
    int skillTurn_ = 0;
    DangerWatch dangers_;
    std::vector<IHealthEnemy*> foes_; // kept between frames
};

} // namespace gb
