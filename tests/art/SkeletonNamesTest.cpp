// Every animation, event, slot and attachment the game's code asks for
// exists on the skeleton that needs it.

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SpriteSize.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace gb {
namespace {

// What one skeleton must offer. An empty list demands nothing, so a row states only what applies
// to it.
struct Need {
    std::string skeleton;
    std::vector<std::string> animations;
    std::vector<std::string> events;                              // each must be raised by some animation
    std::vector<std::string> anyOfEvents;                         // at least one of these
    std::vector<std::pair<std::string, std::string>> attachments; // slot, attachment
};

// Pairs one slot with eight numbered attachments: "sword" gives (sword, sword_0) up to (sword,
// sword_7).
std::vector<std::pair<std::string, std::string>> weaponAttachments(const std::string& slot) {
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 0; i < 8; ++i)
        out.emplace_back(slot, slot + "_" + std::to_string(i));
    return out;
}

// Rows are filled by position: skeleton, animations, events, anyOfEvents, attachments. The two
// event lists have the same type, so swapping them still compiles but turns "each of these" into
// "one of these", or the reverse.
std::vector<Need> needs() {
    const std::vector<std::string> hero = {"stand",   "move",    "jump",    "atk in air", "combo 1",
                                           "combo 2", "combo 3", "combo 4", "skill 1",    "skill 2",
                                           "skill 3", "die",     "landing"};
    const std::vector<std::string> monster = {"stand", "move", "move2", "atk", "hit"};
    const std::vector<std::string> flier = {"stand", "atk", "hit"};
    const std::vector<std::string> melee = {"atk", "atk1", "atk2"};
    // The spartan is checked on two slots, so the armor pairs are appended to the spear pairs,
    // sixteen in all.
    auto spartanAtt = weaponAttachments("spear");
    auto armor = weaponAttachments("armor");
    spartanAtt.insert(spartanAtt.end(), armor.begin(), armor.end());
    return {
        {"spartan",
         hero,
         {"combo1", "combo2", "combo3", "combo4", "skill1", "skill2", "bay_skill3", "roixuong_skill3",
          "skill3", "skill3_giatlai"},
         {},
         spartanAtt},
        {"warrior",
         hero,
         {"combo1", "combo2", "combo3", "combo4_1", "combo4_2", "skill1", "skill2", "skill2_1", "skill2_2",
          "skill2_3", "skill3_1", "skill3_2"},
         {},
         weaponAttachments("sword")},
        {"walker1", monster, {}, melee, {}},
        {"walker2", monster, {}, melee, {}},
        {"mutant1", monster, {"atk"}, {}, {}},
        {"mutant2", monster, {"atk"}, {}, {}},
        {"archer", monster, {}, {"Tenban_atk", "atk_ban", "atk", "atk1", "atk2"}, {}},
        {"gunner", monster, {}, {"Tenban_atk", "atk_ban", "atk", "atk1", "atk2"}, {}},
        {"fire_mage", monster, {}, {}, {}},
        {"flier_summon", flier, {"atk"}, {}, {}},
        {"flier_dive", flier, {"atk"}, {}, {}},
        {"flier_buff", flier, {}, {}, {}},
        {"flier_summon2", flier, {"atk"}, {}, {}},
        {"boss_stone_golem",
         {"atk 1", "atk 2", "atk 3", "stand", "move"},
         {"atk1_skill1", "atk2_tocbien", "atk3_nhay", "atk3_xuong"},
         {},
         {}},
        {"boss_blazing_abyss", {"atk 1", "atk 3", "stand", "move"}, {"atk1"}, {}, {}},
        {"boss_blood_seeker", {"atk 1", "atk 2", "atk 3", "move"}, {}, {}, {}},
        {"boss_butcher",
         {"atk 1", "atk 2", "atk 3", "stand", "move"},
         {"atk1_skill", "atk2_hetlua", "atk3_chemxuong", "atk3_nhay"},
         {},
         {}},
        {"boss_doom_father",
         {"atk 1", "atk 2", "atk 3", "stand + move"},
         {"atk1", "atk2_2", "atk2", "atk3"},
         {},
         {}},
        {"boss_hell_vanguard", {"atk 1", "atk 2", "stand", "move"}, {"atk1", "atk2"}, {}, {}},
    };
}

TEST(Skeletons, EveryNameTheGameUsesExists) {
    // Both environment variables must be set before the test runs, since a path cannot be built
    // from the null that getenv gives for an unset one. Skeletons are read from the first folder
    // and sprite sizes from the second.
    const std::filesystem::path source = std::getenv("GB_SOURCE_ASSETS");
    const auto sizes = pngSpriteSizes(std::getenv("GB_ASSETS"));
    for (const Need& need : needs()) {
        // The messages below name only the animation, event or slot, so the trace adds which
        // skeleton failed.
        SCOPED_TRACE(need.skeleton);
        std::vector<LoadProblem> errors;
        auto data = SkeletonData::load(source / "skeletons" / (need.skeleton + ".json"), need.skeleton, sizes,
                                       errors);
        // A skeleton that does not load ends the whole test, leaving the later rows unchecked,
        // because data is dereferenced from here on. Missing animations and events only use
        // EXPECT, so one run lists them together.
        ASSERT_TRUE(data) << (errors.empty() ? "missing" : errors.front().format());
        // Collected from the animations themselves, so a name counts only if some animation raises
        // it. Which animation raises it is not checked.
        std::set<std::string> events;
        for (const auto& a : data->animations())
            for (const auto& e : a.events)
                events.insert(e.name);
        for (const auto& a : need.animations)
            EXPECT_TRUE(data->findAnimation(a)) << "animation " << a;
        for (const auto& e : need.events)
            EXPECT_TRUE(events.count(e)) << "event " << e;
        // Without this guard a row with an empty list would leave any false and fail.
        if (!need.anyOfEvents.empty()) {
            bool any = false;
            // One hit is enough: a walker passes with just "atk1" out of "atk", "atk1" and "atk2".
            for (const auto& e : need.anyOfEvents)
                any |= events.count(e) > 0;
            EXPECT_TRUE(any) << "no attack event";
        }
        for (const auto& [slot, att] : need.attachments) {
            const int s = data->findSlot(slot);
            // Must be an ASSERT, as a negative index means the slot was not found and s is used
            // for the attachment lookup next.
            ASSERT_GE(s, 0) << "slot " << slot;
            EXPECT_GE(data->findAttachment(s, att), 0) << "attachment " << att;
        }
    }
}

} // namespace
} // namespace gb
