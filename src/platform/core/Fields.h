#pragma once
// One visitor for a component's public fields: it reads them from a scene or
// template file, and writes them into a scene dump.
//
//   void EnemyWalk::fields(Fields& f) {
//       f("speed", speed)("HP", HP)("posTakeDame", posTakeDame)("effectBlood", effectBlood);
//   }
//
// Supported: int, float, bool, std::string, enums (as numbers, or by name
// through named()), Vec2, Vec3, Color32, MessageArg (null, a number or a
// text), vectors of those, ObjectRef (a path to an object), ComponentRef<T>
// (the T on the object at a path), TemplateRef and SpriteRef (names), and
// nested records through record()/records().

#include "platform/core/AssetRefs.h"
#include "platform/core/Assets.h"
#include "platform/core/FieldImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Math.h"
#include "platform/core/Message.h"
#include "platform/core/ObjectRef.h"

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gb {

// State of one template or scene being built: where references point from,
// which ones wait for the whole tree to exist, and what went wrong.
struct LoadContext {
    LoadContext(std::string file, std::vector<LoadProblem>& problems) : reader(std::move(file), problems) {}

    JsonReader reader; // the file's name and its problems
    // Objects created by this file, whose subtrees relative paths search.
    std::vector<GameObject*> roots;
    struct PendingRef {
        std::string path;
        std::string jsonPath;
        GameObject* self;
        std::function<bool(GameObject*)> assign; // false: the object lacks what the field needs
        std::string wanted;
    };
    std::vector<PendingRef> refs;

    const std::string& file() const { return reader.file(); }
    void error(const std::string& jsonPath, std::string message) {
        reader.error(jsonPath, std::move(message));
    }
    // Resolves every pending reference; returns false if any failed.
    bool resolve(World& world);
    GameObject* lookup(World& world, std::string_view path, GameObject* self) const;
};

class Fields {
public:
    // Reading from `in` (a component's JSON object) for the object `self`.
    Fields(const nlohmann::json& in, LoadContext& ctx, std::string jsonPath, GameObject& self);
    // Writing into `out`.
    explicit Fields(nlohmann::json& out);
    // Copying every field of a component into `image`, or from `image` into another component of
    // the same type; references are places in `tree`.
    static Fields capturing(FieldImage& image, const TreeIndex& tree);
    static Fields applying(const FieldImage& image, const TreeIndex& tree);

    // Neither holds while an image is captured or applied.
    bool loading() const { return in_ != nullptr; }
    bool dumping() const { return out_ != nullptr; }
    // Applying: whether every field found its slot, and how many slots were used.
    bool applyFailed() const { return applyFailed_; }
    std::size_t slotsApplied() const { return at_; }

    template <class T> Fields& operator()(std::string_view name, T& value) {
        if (out_) {
            (*out_)[std::string(name)] = encode(value);
        } else if (in_) {
            if (const nlohmann::json* j = take(name)) decode(*j, value, fieldPath(name));
        } else {
            copy(value);
        }
        return *this;
    }

    // A value shown in dumps but never read from files.
    template <class T> Fields& shown(std::string_view name, const T& value) {
        if (out_) (*out_)[std::string(name)] = encode(const_cast<T&>(value));
        return *this;
    }

    // An enum written by name ("radial360"); an unknown name is a load problem.
    template <class E>
    Fields& named(std::string_view name, E& value,
                  std::initializer_list<std::pair<std::string_view, E>> names) {
        if (out_) {
            nlohmann::json v = static_cast<int>(value);
            for (const auto& [n, e] : names)
                if (e == value) v = std::string(n);
            (*out_)[std::string(name)] = std::move(v);
        } else if (!in_) {
            copy(value);
        } else if (const nlohmann::json* j = take(name)) {
            if (j->is_string()) {
                for (const auto& [n, e] : names) {
                    if (n == j->get_ref<const std::string&>()) {
                        value = e;
                        return *this;
                    }
                }
            }
            std::string known;
            for (const auto& [n, e] : names)
                known += (known.empty() ? "" : ", ") + std::string(n);
            ctx_->error(jsonPath_ + "/" + std::string(name), "expected one of: " + known);
        }
        return *this;
    }

    template <class R, class F> Fields& record(std::string_view name, R& value, F&& visit) {
        if (out_) {
            nlohmann::json sub = nlohmann::json::object();
            Fields f(sub);
            visit(f, value);
            (*out_)[std::string(name)] = std::move(sub);
        } else if (!in_) {
            visit(*this, value);
        } else if (const nlohmann::json* j = take(name)) {
            readRecord(*j, jsonPath_ + "/" + std::string(name), value, visit);
        }
        return *this;
    }

    template <class R, class F> Fields& records(std::string_view name, std::vector<R>& values, F&& visit) {
        if (out_) {
            nlohmann::json arr = nlohmann::json::array();
            for (auto& v : values) {
                nlohmann::json sub = nlohmann::json::object();
                Fields f(sub);
                visit(f, v);
                arr.push_back(std::move(sub));
            }
            (*out_)[std::string(name)] = std::move(arr);
        } else if (!in_) {
            copyRecords(values, visit);
        } else if (const nlohmann::json* j = take(name)) {
            const std::string p = jsonPath_ + "/" + std::string(name);
            if (!j->is_array()) {
                ctx_->error(p, "expected an array");
                return *this;
            }
            values.resize(j->size());
            for (std::size_t i = 0; i < j->size(); ++i)
                readRecord((*j)[i], p + "/" + std::to_string(i), values[i], visit);
        }
        return *this;
    }

    // While loading: a value that was read but cannot be used, reported at
    // the field (or at the component when the file leaves it out).
    void problem(std::string_view name, std::string message);

    // Reports keys of the file object that no field took.
    void finish(std::initializer_list<std::string_view> alsoAllowed = {});

private:
    Fields() = default;
    const nlohmann::json* take(std::string_view name);

    template <class T> void copy(T& value) {
        if (captureInto_) {
            captureInto_->capture(value, *tree_);
        } else if (applyFrom_ && !applyFailed_) {
            applyFailed_ = !applyFrom_->apply(at_, value, *tree_);
        }
    }
    template <class R, class F> void copyRecords(std::vector<R>& values, F& visit) {
        if (captureInto_) {
            captureInto_->captureCount(values.size());
        } else if (applyFrom_ && !applyFailed_) {
            std::size_t n = 0;
            applyFailed_ = !applyFrom_->applyCount(at_, n);
            if (applyFailed_) return;
            values.resize(n);
        } else {
            return;
        }
        for (auto& v : values)
            visit(*this, v);
    }
    // The JSON path of a field, in a buffer reused from field to field (a
    // template is read every time it is instantiated).
    const std::string& fieldPath(std::string_view name) {
        pathBuf_.assign(jsonPath_).append("/").append(name);
        return pathBuf_;
    }

    template <class R, class F>
    void readRecord(const nlohmann::json& j, const std::string& p, R& value, F& visit) {
        if (!j.is_object()) {
            ctx_->error(p, "expected an object");
            return;
        }
        Fields f(j, *ctx_, p, *self_);
        visit(f, value);
        f.finish();
    }

    // Encoding for dumps.
    static nlohmann::json encode(int v) { return v; }
    static nlohmann::json encode(float v);
    static nlohmann::json encode(double v) { return encode(static_cast<float>(v)); }
    static nlohmann::json encode(bool v) { return v; }
    static nlohmann::json encode(const std::string& v) { return v; }
    static nlohmann::json encode(Vec2 v) { return {encode(v.x), encode(v.y)}; }
    static nlohmann::json encode(Vec3 v) { return {encode(v.x), encode(v.y), encode(v.z)}; }
    static nlohmann::json encode(Color32 c) { return {c.r, c.g, c.b, c.a}; }
    static nlohmann::json encode(const TemplateRef& t) {
        return t.name.empty() ? nlohmann::json() : nlohmann::json(t.name);
    }
    static nlohmann::json encode(const SpriteRef& s) {
        return s.name.empty() ? nlohmann::json() : nlohmann::json(s.name);
    }
    static nlohmann::json encode(const ObjectRef& r);
    static nlohmann::json encode(const MessageArg& a);
    template <class T> static nlohmann::json encode(const ComponentRef<T>& r) {
        if (auto* c = dynamic_cast<Component*>(r.get())) return c->gameObject().name();
        return nullptr;
    }
    template <class T> static nlohmann::json encode(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& e : v)
            a.push_back(encode(e));
        return a;
    }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0> static nlohmann::json encode(E e) {
        return static_cast<int>(e);
    }

    // Decoding from files.
    void decode(const nlohmann::json& j, int& v, const std::string& p);
    void decode(const nlohmann::json& j, float& v, const std::string& p);
    void decode(const nlohmann::json& j, bool& v, const std::string& p);
    void decode(const nlohmann::json& j, std::string& v, const std::string& p);
    void decode(const nlohmann::json& j, Vec2& v, const std::string& p);
    void decode(const nlohmann::json& j, Vec3& v, const std::string& p);
    void decode(const nlohmann::json& j, Color32& v, const std::string& p);
    void decode(const nlohmann::json& j, TemplateRef& v, const std::string& p);
    void decode(const nlohmann::json& j, SpriteRef& v, const std::string& p);
    void decode(const nlohmann::json& j, ObjectRef& v, const std::string& p);
    void decode(const nlohmann::json& j, MessageArg& v, const std::string& p);
    bool decodeNumbers(const nlohmann::json& j, std::span<float> out, std::size_t least, const std::string& p,
                       const char* shape);
    template <class T> void decode(const nlohmann::json& j, ComponentRef<T>& v, const std::string& p) {
        if (j.is_null()) return;
        if (!j.is_string()) return ctx_->error(p, "expected a path");
        ctx_->refs.push_back({j.get<std::string>(), p, self_,
                              [&v](GameObject* o) {
                                  T* t = o->getComponent<T>();
                                  auto* c = dynamic_cast<Component*>(t);
                                  if (!t || !c) return false;
                                  v = ComponentRef<T>(t, c->handle());
                                  return true;
                              },
                              "a component of the needed type"});
    }
    template <class T> void decode(const nlohmann::json& j, std::vector<T>& v, const std::string& p) {
        if (!j.is_array()) return ctx_->error(p, "expected an array");
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            decode(j[i], v[i], p + "/" + std::to_string(i));
    }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    void decode(const nlohmann::json& j, E& e, const std::string& p) {
        int i = static_cast<int>(e);
        decode(j, i, p);
        e = static_cast<E>(i);
    }

    const nlohmann::json* in_ = nullptr;
    nlohmann::json* out_ = nullptr;
    LoadContext* ctx_ = nullptr;
    GameObject* self_ = nullptr;
    std::string jsonPath_;
    std::vector<const nlohmann::json*> taken_; // the values read, for finish()
    std::string pathBuf_;
    FieldImage* captureInto_ = nullptr;
    const FieldImage* applyFrom_ = nullptr;
    const TreeIndex* tree_ = nullptr;
    std::size_t at_ = 0;
    bool applyFailed_ = false;
};

} // namespace gb
