#pragma once
// The live scene as JSON (--dump-scene): every object with name, tag,
// active, world position, local scale, the public fields of its components
// and its children.

#include <nlohmann/json_fwd.hpp>

namespace gb {

class World;
class GameObject;

nlohmann::json dumpScene(const World& world);
nlohmann::json dumpObject(const GameObject& o);

} // namespace gb
