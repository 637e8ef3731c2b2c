/*
 * Checks how callbacks are registered, posted to and removed through one dispatcher per world, and
 * how a text is picked by device language. Components post and register through the extension
 * functions, which reach the same dispatcher that Instance() returns. Healing counters on two
 * listeners show who was called and how often. The language check needs no world and works through
 * a device language override.
 */
#include "services/EventDispatcher.h"

#include "platform/core/World.h"
#include "platform/host/DeviceLanguage.h"
#include "services/LanguageController.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

using Observer::Callback;
using Observer::EventDispatcher;
using Observer::EventID;
namespace Ext = Observer::EventDispatcherExtension;

class Listener : public Component {
    GB_COMPONENT(Listener)
public:
    int heals = 0;
    // Builds a new callback on each call. Lambdas cannot be compared, so equality has to rest on
    // the owner's handle and the name; a and b share the name and differ by handle.
    Callback healing() {
        return {handle(), "resHP", [this](const void*) { ++heals; }};
    }
};

// The world is declared first because the initialisers of a and b create their objects in it; it
// owns both, so the pointers are plain.
struct Bus : ::testing::Test {
    World world;
    Listener* a = world.createObject("a")->addComponent<Listener>();
    Listener* b = world.createObject("b")->addComponent<Listener>();
};

TEST_F(Bus, PostingFirstCreatesTheDispatcherButNoEntry) {
    EXPECT_FALSE(EventDispatcher::HasInstance());
    // HasInstance() only looks, whereas posting creates the dispatcher's object. The post must not
    // leave an empty listener list behind for the event.
    Ext::PostEvent(*a, EventID::OnHealing);
    EXPECT_TRUE(EventDispatcher::HasInstance());
    EXPECT_NE(world.find("Singleton - EventDispatcher"), nullptr);
    EXPECT_TRUE(EventDispatcher::Instance().listeners().empty());
}

TEST_F(Bus, RegistrationsCountAndRemovalTakesTheLastEqualOne) {
    Ext::RegisterListener(*a, EventID::OnHealing, a->healing());
    Ext::RegisterListener(*a, EventID::OnHealing, a->healing());
    // Posted by b yet heard by a: the sender does not limit who is called. Two equal registrations
    // give two calls, and removing one leaves one, hence 2 and then 3.
    Ext::PostEvent(*b, EventID::OnHealing);
    EXPECT_EQ(a->heals, 2);
    auto& d = EventDispatcher::Instance();
    d.RemoveListener(EventID::OnHealing, a->healing()); // made again: still equal
    d.PostEvent(EventID::OnHealing);
    EXPECT_EQ(a->heals, 3);
    d.RemoveListener(EventID::OnHealing, a->healing());
    d.PostEvent(EventID::OnHealing); // nothing called; the empty entry goes
    EXPECT_EQ(a->heals, 3);
    EXPECT_TRUE(d.listeners().empty());
    d.RegisterListener(EventID::OnHealing, b->healing());
    d.PostEvent(EventID::OnHealing);
    EXPECT_EQ(b->heals, 1);
}

TEST_F(Bus, RemovalDuringAPostTakesEffectFromTheNextPost) {
    auto& d = EventDispatcher::Instance();
    // The remover is registered first, so it runs before b's callback, which must still be called
    // in that same post. In the second post it removes a callback that is already gone, which has
    // to be harmless.
    d.RegisterListener(EventID::OnHealing, {a->handle(), "remover", [&](const void*) {
                                                d.RemoveListener(EventID::OnHealing, b->healing());
                                            }});
    d.RegisterListener(EventID::OnHealing, b->healing());
    d.PostEvent(EventID::OnHealing);
    EXPECT_EQ(b->heals, 1);
    d.PostEvent(EventID::OnHealing);
    EXPECT_EQ(b->heals, 1);
}

TEST_F(Bus, ASecondDispatcherRemovesItselfAndTheFirstKeepsItsListeners) {
    auto& first = EventDispatcher::Instance();
    first.RegisterListener(EventID::OnHealing, a->healing());
    GameObject* dup = world.createObject("dup");
    dup->addComponent<EventDispatcher>();
    // The duplicate is gone once this tick is over; the listener registered beforehand shows that
    // the first dispatcher kept its list.
    world.tick();
    EXPECT_EQ(world.find("dup"), nullptr);
    EXPECT_EQ(&EventDispatcher::Instance(), &first);
    first.PostEvent(EventID::OnHealing);
    EXPECT_EQ(a->heals, 1);
}

TEST(Language, VietnameseOnlyForAVietnameseDevice) {
    for (const auto& [code, vietnamese] : std::vector<std::pair<std::string, bool>>{
             {"vi", true}, {"en", false}, {"fr", false}, {"zh", false}, {"", false}}) {
        overrideDeviceLanguage(code);
        EXPECT_EQ(LanguageController::deviceIsVietnamese(), vietnamese) << code;
        EXPECT_EQ(LanguageController::pick("Not enough Gold!", "Không đủ vàng"),
                  vietnamese ? "Không đủ vàng" : "Not enough Gold!");
    }
}

} // namespace
} // namespace gb
