/*
 * Reads component fields from JSON, dumps them to it, or copies them through an image, depending
 * on which constructor or factory made the visitor. When reading, each value is found by name,
 * remembered as taken and decoded; finish() has to follow the last field, because it reports every
 * key not taken by then. References to objects cannot be set while the tree is still being built,
 * so they queue up in the LoadContext that nested visitors share, and resolve() assigns them by
 * path afterwards.
 */
#include "platform/core/Fields.h"

#include "platform/core/World.h"

#include <cmath>

namespace gb {

Fields::Fields(const nlohmann::json& in, LoadContext& ctx, std::string jsonPath, GameObject& self)
    : in_(&in), ctx_(&ctx), self_(&self), jsonPath_(std::move(jsonPath)) {}

Fields::Fields(nlohmann::json& out) : out_(&out) {}

// Leaves in_ and out_ null, which is what sends each field to copy(). Only the addresses of image
// and tree are kept, so both must outlive the visitor.
Fields Fields::capturing(FieldImage& image, const TreeIndex& tree) {
    Fields f;
    f.captureInto_ = &image;
    f.tree_ = &tree;
    return f;
}

Fields Fields::applying(const FieldImage& image, const TreeIndex& tree) {
    Fields f;
    f.applyFrom_ = &image;
    f.tree_ = &tree;
    return f;
}

const nlohmann::json* Fields::take(std::string_view name) {
    auto it = in_->find(name);
    if (it == in_->end()) return nullptr;
    // finish() recognises taken values by address, so the JSON must not be modified between the
    // two.
    taken_.push_back(&*it);
    return &*it;
}

void Fields::problem(std::string_view name, std::string message) {
    if (!in_) return;
    ctx_->error(in_->contains(name) ? fieldPath(name) : jsonPath_, std::move(message));
}

void Fields::finish(std::initializer_list<std::string_view> alsoAllowed) {
    if (!in_ || !in_->is_object()) return;
    for (auto it = in_->begin(); it != in_->end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (const nlohmann::json* t : taken_)
            known |= t == &*it;
        for (auto a : alsoAllowed)
            known |= a == key;
        if (!known) ctx_->error(childPath(jsonPath_, key), "unknown field");
    }
}

// NaN and infinity have no JSON form and become null.
nlohmann::json Fields::encode(float v) {
    // Six decimals keep dumps readable and identical from run to run.
    if (!std::isfinite(v)) return nullptr;
    // For example, 0.1f widened to double is about 0.10000000149 and rounds back to 0.1.
    const double r = std::round(static_cast<double>(v) * 1e6) / 1e6;
    // Whole values lose their fraction, so 2.0f is written as 2; the limit keeps the cast within
    // 64 bits.
    if (r == std::trunc(r) && std::fabs(r) < 1e15) return static_cast<std::int64_t>(r);
    return r;
}

nlohmann::json Fields::encode(const ObjectRef& r) {
    if (GameObject* o = r.get()) return o->name();
    return nullptr;
}

nlohmann::json Fields::encode(const MessageArg& a) {
    if (const int* i = std::get_if<int>(&a)) return *i;
    if (const float* f = std::get_if<float>(&a)) return encode(*f);
    if (const std::string* s = std::get_if<std::string>(&a)) return *s;
    return nullptr;
}

void Fields::decode(const nlohmann::json& j, MessageArg& v, const std::string& p) {
    // Integers are tested before numbers in general, which include them; the other way round, 3
    // would be stored as a float. A failed conversion leaves v as it was.
    if (j.is_null()) {
        v = std::monostate{};
    } else if (j.is_number_integer()) {
        int i = 0;
        if (ctx_->reader.toInt(j, p, i)) v = i;
    } else if (j.is_number()) {
        float f = 0;
        if (ctx_->reader.toFloat(j, p, f)) v = f;
    } else if (j.is_string()) {
        v = j.get<std::string>();
    } else {
        ctx_->error(p, "expected nothing, a number or a text");
    }
}

void Fields::decode(const nlohmann::json& j, int& v, const std::string& p) {
    if (j.is_boolean()) {
        v = j.get<bool>() ? 1 : 0;
    } else {
        ctx_->reader.toInt(j, p, v);
    }
}

void Fields::decode(const nlohmann::json& j, float& v, const std::string& p) {
    ctx_->reader.toFloat(j, p, v);
}

void Fields::decode(const nlohmann::json& j, bool& v, const std::string& p) {
    // Integers count as flags here: 0 is false, anything else true.
    if (j.is_number_integer()) {
        v = j.get<std::int64_t>() != 0;
    } else {
        ctx_->reader.toBool(j, p, v);
    }
}

void Fields::decode(const nlohmann::json& j, std::string& v, const std::string& p) {
    ctx_->reader.toString(j, p, v);
}

// Reads the numbers of [x, y] or [x, y, z] into `out`; false after a problem.
bool Fields::decodeNumbers(const nlohmann::json& j, std::span<float> out, std::size_t least,
                           const std::string& p, const char* shape) {
    // The upper limit keeps the loop inside `out`. With least = 2, a span of three accepts two or
    // three numbers, a span of two exactly two.
    if (!j.is_array() || j.size() < least || j.size() > out.size()) {
        ctx_->error(p, std::string("expected ") + shape);
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // The element's path is built only when this direct conversion fails.
        if (const auto f = JsonReader::asFloat(j[i])) {
            out[i] = *f;
        } else {
            // toFloat comes before `&& ok` so that it still runs for later elements after one has
            // failed.
            ok = ctx_->reader.toFloat(j[i], childPath(p, i), out[i]) && ok;
        }
    }
    return ok;
}

void Fields::decode(const nlohmann::json& j, Vec2& v, const std::string& p) {
    // Decoding goes through a copy, so one bad element leaves both coordinates unchanged.
    float xy[2] = {v.x, v.y};
    if (decodeNumbers(j, xy, 2, p, "[x, y]")) v = {xy[0], xy[1]};
}

void Fields::decode(const nlohmann::json& j, Vec3& v, const std::string& p) {
    // z starts at 0, not at its old value: [1, 2] read over (5, 6, 7) gives (1, 2, 0).
    float xyz[3] = {v.x, v.y, 0.f};
    if (decodeNumbers(j, xyz, 2, p, "[x, y, z]")) v = {xyz[0], xyz[1], xyz[2]};
}

void Fields::decode(const nlohmann::json& j, Color32& v, const std::string& p) {
    auto byte = [](const nlohmann::json& e) {
        return e.is_number_integer() && e.get<int>() >= 0 && e.get<int>() <= 255;
    };
    if (j.is_array() && (j.size() == 3 || j.size() == 4) && byte(j[0]) && byte(j[1]) && byte(j[2]) &&
        (j.size() == 3 || byte(j[3]))) {
        v = {static_cast<std::uint8_t>(j[0].get<int>()), static_cast<std::uint8_t>(j[1].get<int>()),
             static_cast<std::uint8_t>(j[2].get<int>()),
             static_cast<std::uint8_t>(j.size() == 4 ? j[3].get<int>() : 255)};
        return;
    }
    if (j.is_string()) { // "RRGGBB" or "RRGGBBAA"
        const std::string s = j.get<std::string>();
        // Checking the digits first matters because stoi throws on text such as "GG" and accepts
        // signs and spaces. "FF8000" gives 255, 128, 0 and the default alpha 255.
        if ((s.size() == 6 || s.size() == 8) &&
            s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            auto hex = [&](std::size_t i) {
                return static_cast<std::uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16));
            };
            v = {hex(0), hex(2), hex(4), s.size() == 8 ? hex(6) : std::uint8_t{255}};
            return;
        }
    }
    ctx_->error(p, "expected a colour [r, g, b, a] or \"RRGGBBAA\"");
}

void Fields::decode(const nlohmann::json& j, TemplateRef& v, const std::string& p) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) return ctx_->error(p, "expected a template name");
    v.name = j.get<std::string>();
    // An unknown name is reported but stays in v; without a current catalog it is not checked at
    // all.
    if (AssetCatalog::hasCurrent() && !AssetCatalog::current().hasTemplate(v.name))
        ctx_->error(p, "no template named \"" + v.name + "\"");
}

void Fields::decode(const nlohmann::json& j, SpriteRef& v, const std::string& p) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) return ctx_->error(p, "expected a sprite name");
    v.name = j.get<std::string>();
    // Cleared so that nothing resolved for the previous name is used with the new one.
    v.resolved = nullptr;
    if (AssetCatalog::hasCurrent() && !AssetCatalog::current().hasSprite(v.name))
        ctx_->error(p, "no sprite named \"" + v.name + "\"");
}

void Fields::decode(const nlohmann::json& j, ObjectRef& v, const std::string& p) {
    // Unlike a template or sprite name, null here keeps the reference already in v.
    if (j.is_null()) return;
    if (!j.is_string()) return ctx_->error(p, "expected a path");
    // The queued function holds the address of v, so the field must not move or be destroyed
    // before resolve() runs.
    ctx_->refs.push_back({j.get<std::string>(), p, self_,
                          [&v](GameObject* o) {
                              v = ObjectRef(o);
                              return true;
                          },
                          "an object"});
}

GameObject* LoadContext::lookup(World& world, std::string_view path, GameObject* self) const {
    if (path == ".") return self;
    if (!path.empty() && path.front() == '/') return world.findPath(path);
    if (path.rfind("./", 0) == 0) return self ? self->findPath(path.substr(2)) : nullptr;
    // The first segment is searched breadth first (inactive objects too)
    // through everything this file created, the rest are child steps.
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Roots go in first and children at the back, which gives the level order. Indexing is needed
    // because push_back may reallocate the queue. For "Body/Gun" the first Body found decides: if
    // it has no Gun, no other Body is tried.
    std::vector<GameObject*> queue(roots.begin(), roots.end());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GameObject* o = queue[i];
        if (o->name() == first)
            return slash == std::string_view::npos ? o : o->findPath(path.substr(slash + 1));
        for (const auto& ch : o->children())
            queue.push_back(ch.get());
    }
    return nullptr;
}

bool LoadContext::resolve(World& world) {
    bool ok = true;
    // A failure does not end the loop, so one call reports every reference that cannot be
    // resolved.
    for (auto& r : refs) {
        GameObject* o = lookup(world, r.path, r.self);
        if (!o) {
            error(r.jsonPath, "no object at path \"" + r.path + "\"");
            ok = false;
            continue;
        }
        if (!r.assign(o)) {
            error(r.jsonPath, "the object at \"" + r.path + "\" has no " + r.wanted);
            ok = false;
        }
    }
    // Failed references are dropped too, so a second call does not retry them and returns true if
    // nothing new was queued.
    refs.clear();
    return ok;
}

} // namespace gb
