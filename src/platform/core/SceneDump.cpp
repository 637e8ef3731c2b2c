/*
 * Walks the world's roots and their children recursively and returns their state as JSON, leaving
 * out objects and components marked as destroyed. Component values come from the same fields()
 * methods that loading uses, here run with a Fields that writes into JSON.
 */
#include "platform/core/SceneDump.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace gb {
namespace {
// Sends the number through Fields so that it is written the same way as a component's float
// fields.
nlohmann::json num(float v) {
    nlohmann::json out;
    Fields f(out);
    f("v", v);
    return out["v"];
}
} // namespace

nlohmann::json dumpObject(const GameObject& o) {
    nlohmann::json j = nlohmann::json::object();
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["active"] = o.activeSelf();
    const Vec3 p = o.position();
    j["pos"] = {num(p.x), num(p.y)};
    const Vec3 s = o.localScale();
    j["scale"] = {num(s.x), num(s.y)};
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& c : o.components()) {
        if (c->destroyed()) continue;
        Fields f(fields);
        // fields() is not const, because loading writes through it too.
        const_cast<Component&>(*c).fields(f);
        c->dumpExtra(j);
    }
    if (!fields.empty()) j["fields"] = std::move(fields);
    nlohmann::json kids = nlohmann::json::array();
    for (const auto& ch : o.children())
        if (!ch->pendingDestroy()) kids.push_back(dumpObject(*ch));
    j["children"] = std::move(kids);
    return j;
}

nlohmann::json dumpScene(const World& world) {
    nlohmann::json j = nlohmann::json::object();
    const std::string& name = world.sceneName();
    int index = 0;
    // The name counts as a number only if all of it parses: "3" becomes 3, "3b" stays text.
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (ec == std::errc{} && ptr == name.data() + name.size()) {
        j["scene"] = index;
    } else {
        j["scene"] = name;
    }
    j["frame"] = world.time().frameCount;
    j["gameTime"] = num(static_cast<float>(world.time().time));
    j["timeScale"] = num(world.timeScale());
    nlohmann::json objs = nlohmann::json::array();
    for (const auto& r : world.roots())
        if (!r->pendingDestroy()) objs.push_back(dumpObject(*r));
    j["objects"] = std::move(objs);
    return j;
}

} // namespace gb
