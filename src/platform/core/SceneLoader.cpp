/*
 * Builds world objects from scene and template JSON, recording bad input as problems with a file
 * and a JSON path. loadScene(), instantiate() and prepare() each open a world batch; build() walks
 * the nodes and calls buildTemplate() where a node names a template. A template that loads without
 * a problem is captured as a Prototype in compiled_, and later instantiate() calls copy that while
 * the assets version stays the same. nested_ and objectsLeft_ are shared by loads that run inside
 * one another, and building_ lists the templates under construction.
 */
#include "platform/core/SceneLoader.h"

#include "platform/core/AssetRefs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Prototype.h"
#include "platform/core/World.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gb {
namespace {
// The loader that the free functions below forward to. It is not owned here; while it is null,
// instantiate() gives nullptr, renewInstance() gives false and prepareTemplate() does nothing.
SceneLoader* g_loader = nullptr;

// Accepts two or three numbers; with two, z keeps the value already in out, so [5, 2] read over
// (0, 0, 7) gives (5, 2, 7). out is written only when every element was read.
bool readVec3(const nlohmann::json& j, const std::string& p, Vec3& out, JsonReader& reader) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) {
        reader.error(p, "expected [x, y, z]");
        return false;
    }
    Vec3 v = out;
    float* parts[3] = {&v.x, &v.y, &v.z};
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (const auto f = JsonReader::asFloat(j[i])) {
            *parts[i] = *f;
        } else {
            // toFloat() stands left of the &&, so it still runs, and can report its own element,
            // after an earlier one has failed.
            ok = reader.toFloat(j[i], childPath(p, i), *parts[i]) && ok;
        }
    }
    if (ok) out = v;
    return ok;
}

// "A > B > A": the templates being built, then the one asked for again.
std::string chain(const std::vector<std::string>& building, const std::string& again) {
    std::string out;
    for (const auto& name : building)
        out += name + " > ";
    return out + again;
}

// Name, transform and flags shared by plain nodes and template instances.
void applyCommon(const nlohmann::json& node, const std::string& p, GameObject& o, LoadContext& ctx,
                 World& world) {
    // A key that is absent leaves the object's present value. For a template instance the keys are
    // therefore overrides on top of what the template has set.
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string()) {
            o.setName(it->get<std::string>());
        } else {
            ctx.error(p + "/name", "expected a text");
        }
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string()) {
            o.setTag(it->get<std::string>());
        } else {
            ctx.error(p + "/tag", "expected a text");
        }
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // A value that is not a text becomes -1 and ends in the same error as a name the layer
        // table does not know.
        const int layer = it->is_string() ? world.layers().index(it->get<std::string>()) : -1;
        if (layer < 0) {
            ctx.error(p + "/layer", "unknown layer");
        } else {
            o.setLayer(layer);
        }
    }
    if (auto it = node.find("pos"); it != node.end()) {
        Vec3 v = o.localPosition();
        if (readVec3(*it, p + "/pos", v, ctx.reader)) o.setLocalPosition(v);
    }
    if (auto it = node.find("rot"); it != node.end()) {
        float degrees = 0;
        if (ctx.reader.toFloat(*it, p + "/rot", degrees)) o.setLocalRotation(degrees);
    }
    if (auto it = node.find("scale"); it != node.end()) {
        Vec3 v = o.localScale();
        if (readVec3(*it, p + "/scale", v, ctx.reader)) o.setLocalScale(v);
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) {
            o.setActive(it->get<bool>());
        } else {
            ctx.error(p + "/active", "expected true or false");
        }
    }
    if (auto it = node.find("keepAlive"); it != node.end() && it->is_boolean())
        o.setKeepAlive(it->get<bool>());
}
} // namespace

void setCurrentSceneLoader(SceneLoader* l) {
    g_loader = l;
}
SceneLoader* currentSceneLoader() {
    return g_loader;
}

GameObject* instantiate(const TemplateRef& t, Vec3 position, GameObject* parent) {
    if (!g_loader || !t) return nullptr;
    return g_loader->instantiate(t.name, position, parent);
}

SceneLoader::SceneLoader(World& world, AssetCatalog& assets) : world_(world), assets_(assets) {}
SceneLoader::~SceneLoader() = default;

void prepareTemplate(const TemplateRef& t) {
    if (g_loader && t) g_loader->prepare(t.name);
}

bool renewInstance(std::string_view templateName, GameObject& root) {
    return g_loader && g_loader->renew(templateName, root);
}

const Prototype* SceneLoader::compiled(std::string_view name) const {
    // The content check wants every component built from its own node.
    if (log_) return nullptr;
    const auto it = compiled_.find(name);
    // An entry may hold a null prototype, which records that the template was tried and could not
    // be captured. An entry made under another assets version is stale and counts as absent.
    if (it == compiled_.end() || !it->second.prototype || it->second.assetsVersion != assets_.version())
        return nullptr;
    return it->second.prototype.get();
}

// Needs objectsLeft_ already set for the running load. A copy is made whole or not at all: with 10
// objects left, a prototype of 11 is passed over.
const Prototype* SceneLoader::prototypeFor(std::string_view name) const {
    const Prototype* p = compiled(name);
    // Past the budget, a load from the file says so.
    if (p && p->objectCount() > objectsLeft_) return nullptr;
    return p;
}

bool SceneLoader::renew(std::string_view templateName, GameObject& root) {
    // Asks compiled() and not prototypeFor(), since renewing creates no objects and the budget
    // does not matter.
    const Prototype* p = compiled(templateName);
    return p && p->reapply(root);
}

// Makes the object for one node and, by recursion, its subtree. nullptr means that the node itself
// could not be built; a bad component, child or key further in is only recorded, and the rest is
// still built.
GameObject* SceneLoader::build(const nlohmann::json& node, const std::string& p, GameObject* parent,
                               LoadContext& ctx, int depth) {
    if (!node.is_object()) {
        ctx.error(p, "expected an object node");
        return nullptr;
    }
    if (depth >= kMaxObjectDepth) {
        ctx.error(p, "objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                         " levels (counting the templates inside templates)");
        return nullptr;
    }
    // A positive count is what the load may still create, 0 means used up but not yet reported,
    // and -1 means reported, so that the remaining nodes return without repeating the error.
    if (objectsLeft_ <= 0) {
        if (objectsLeft_ == 0) {
            ctx.error(p, "one load builds more than " + std::to_string(kMaxObjectsPerLoad) +
                             " objects (do templates contain each other many times?)");
        }
        objectsLeft_ = -1; // said once
        return nullptr;
    }
    if (auto t = node.find("template"); t != node.end()) {
        if (!t->is_string()) {
            ctx.error(p + "/template", "expected a template name");
            return nullptr;
        }
        const std::string& name = t->get_ref<const std::string&>();
        // building_ holds just the templates on the current path of recursion, so using one
        // template twice side by side is allowed.
        if (std::find(building_.begin(), building_.end(), name) != building_.end()) {
            ctx.error(p + "/template",
                      "template \"" + name + "\" contains itself: " + chain(building_, name));
            return nullptr;
        }
        // The template's root takes the place of this node, so depth is passed on unchanged, and
        // the object is counted against the budget when the inner build() creates it.
        GameObject* o = buildTemplate(name, parent, ctx.reader.problems(), depth);
        if (!o) {
            ctx.error(p + "/template", "cannot build template \"" + name + "\"");
            return nullptr;
        }
        // Applied after the template is finished, so that this node's name, transform and flags
        // win over the template's own.
        applyCommon(node, p, *o, ctx, world_);
        for (auto it = node.begin(); it != node.end(); ++it) {
            static const char* allowed[] = {"template", "name",  "tag",    "layer",    "pos",
                                            "rot",      "scale", "active", "keepAlive"};
            bool ok = false;
            for (const char* a : allowed)
                ok |= it.key() == a;
            if (!ok) ctx.error(childPath(p, it.key()), "unknown key for a template instance");
        }
        return o;
    }

    --objectsLeft_;
    GameObject* o = world_.createObject("GameObject", parent);
    // Only parentless objects are added here. buildTemplate() adds a root that is built under a
    // parent, and loadScene() adds a template instance at the top of a scene.
    if (!parent) ctx.roots.push_back(o);
    applyCommon(node, p, *o, ctx, world_);

    if (auto comps = node.find("components"); comps != node.end()) {
        if (!comps->is_array()) {
            ctx.error(p + "/components", "expected an array");
        } else {
            for (std::size_t i = 0; i < comps->size(); ++i) {
                const auto& c = (*comps)[i];
                const std::string cp = p + "/components/" + std::to_string(i);
                // find() returns end() on a JSON value that is not an object, so it may come
                // before the is_object() test.
                auto type = c.find("type");
                if (!c.is_object() || type == c.end() || !type->is_string()) {
                    ctx.error(cp, "a component needs a \"type\"");
                    continue;
                }
                auto factory = ComponentRegistry::instance().find(type->get<std::string>());
                if (!factory) {
                    ctx.error(cp + "/type", "unknown component type \"" + type->get<std::string>() + "\"");
                    continue;
                }
                std::unique_ptr<Component> comp = factory();
                Fields f(c, ctx, cp, *o);
                comp->fields(f);
                // These two keys are read here and not by the component's fields(), so finish()
                // has to be told about them.
                f.finish({"type", "enabled"});
                if (auto en = c.find("enabled"); en != c.end() && en->is_boolean())
                    comp->setEnabled(en->get<bool>());
                // Must come before the move below, which leaves comp empty.
                if (log_) log_->push_back({comp.get(), ctx.file(), cp, &c});
                o->addComponent(std::move(comp));
            }
        }
    }
    if (auto kids = node.find("children"); kids != node.end()) {
        if (!kids->is_array()) {
            ctx.error(p + "/children", "expected an array");
        } else {
            // The result of build() is not used: a child that fails is left out, and its later
            // siblings are still built.
            for (std::size_t i = 0; i < kids->size(); ++i)
                build((*kids)[i], p + "/children/" + std::to_string(i), o, ctx, depth + 1);
        }
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        static const char* allowed[] = {"name",  "tag",    "layer",     "pos",        "rot",
                                        "scale", "active", "keepAlive", "components", "children"};
        bool ok = false;
        for (const char* a : allowed)
            ok |= it.key() == a;
        if (!ok) ctx.error(childPath(p, it.key()), "unknown key");
    }
    return o;
}

GameObject* SceneLoader::buildTemplate(const std::string& name, GameObject* parent,
                                       std::vector<LoadProblem>& problems, int depth) {
    const nlohmann::json* j = assets_.templateJson(name, problems);
    if (!j) return nullptr;
    // Each template gets its own context, so its problems carry the template's file name and paths
    // from that file's root, though they land in the caller's list.
    LoadContext ctx("templates/" + name + ".json", problems);
    building_.push_back(name);
    GameObject* root = build(*j, "", parent, ctx, depth);
    building_.pop_back();
    if (!root) return nullptr;
    if (parent) ctx.roots.push_back(root);
    // "GameObject" is the name build() gives a node without one. A root still called that takes
    // the template's name; one named in the file keeps its own.
    if (root->name() == "GameObject") root->setName(name);
    // Set after build(), so if the file's root is itself a template instance, the outer template's
    // name replaces the inner one.
    root->setTemplateName(name);
    // Runs once the template's whole tree is built, and before build() applies the overrides of
    // the node that asked for the template.
    ctx.resolve(world_);
    return root;
}

GameObject* SceneLoader::instantiate(std::string_view templateName, Vec3 position, GameObject* parent,
                                     std::vector<LoadProblem>* problems) {
    std::vector<LoadProblem> local;
    std::vector<LoadProblem>& out = problems ? *problems : local;
    // Both hooks are called ahead of the nesting check, so they also hear of an instance that is
    // then refused.
    if (spawnObserver_) spawnObserver_(templateName);
    if (instanceWatcher_) instanceWatcher_(templateName);
    GameObject* root = nullptr;
    // A component may spawn as it is made (in its awake): that load nests in
    // this one, shares its object budget, and may not nest without end.
    if (nested_ >= kMaxObjectDepth) {
        out.push_back({"templates/" + std::string(templateName) + ".json", "",
                       "templates spawn one another as they are made, more than " +
                           std::to_string(kMaxObjectDepth) + " deep"});
    } else {
        if (nested_++ == 0) objectsLeft_ = kMaxObjectsPerLoad;
        world_.beginBatch();
        if (const Prototype* p = prototypeFor(templateName)) {
            root = p->instantiate(world_);
            // Copying does not pass through build(), so its objects are taken off the budget here
            // in one step.
            objectsLeft_ -= p->objectCount();
        } else {
            root = buildAndCompile(std::string(templateName), out);
        }
        if (root) {
            // Placed at the world position first, then parented keeping it.
            root->setLocalPosition(position);
            if (parent) root->setParent(parent, true);
        }
        // Components wake as the batch ends and may spawn more. nested_ is lowered only
        // afterwards, so that those spawns count as nested and do not start a fresh object budget.
        world_.endBatch();
        --nested_;
    }
    if (!problems) {
        for (const auto& pr : local)
            logError(pr.format());
    }
    return root;
}

// Must run inside a batch with objectsLeft_ set, as instantiate() and prepare() arrange, because
// capture() needs a tree that has not yet woken.
GameObject* SceneLoader::buildAndCompile(const std::string& name, std::vector<LoadProblem>& problems) {
    // The caller's list may already hold entries, so only its growth tells whether this load had a
    // problem. A warning counts too.
    const std::size_t before = problems.size();
    GameObject* root = buildTemplate(name, nullptr, problems, 0);
    // Compiled from a load that went without a problem, before anything wakes; once per version
    // of the file, whether or not it can be copied.
    const auto it = compiled_.find(name);
    const bool tried = it != compiled_.end() && it->second.assetsVersion == assets_.version();
    // The entry is stored even when capture() returns null; that is what makes tried true the next
    // time. A new assets version replaces it.
    if (root && problems.size() == before && !log_ && !tried)
        compiled_.insert_or_assign(name, Compiled{Prototype::capture(*root), assets_.version()});
    return root;
}

void SceneLoader::prepare(std::string_view templateName) {
    // The content check builds every component from its node; a nest too deep is refused by
    // the instance itself.
    if (log_ || nested_ >= kMaxObjectDepth) return;
    const auto it = compiled_.find(templateName);
    if (it != compiled_.end() && it->second.assetsVersion == assets_.version()) return;
    if (instanceWatcher_) instanceWatcher_(templateName);
    // These problems are not logged. A load that has any is not compiled, so a later instantiate()
    // reads the file again and reports them.
    std::vector<LoadProblem> problems;
    if (nested_++ == 0) objectsLeft_ = kMaxObjectsPerLoad;
    world_.beginBatch();
    if (GameObject* root = buildAndCompile(std::string(templateName), problems)) {
        // Hidden before the batch ends, so none of it wakes.
        root->setActive(false);
        world_.destroy(root);
    }
    world_.endBatch();
    --nested_;
}

// Returns false when the file cannot be had or when this load added an error; warnings do not
// count. Objects built before or after a faulty node stay in the world, so false does not mean
// that nothing was loaded.
bool SceneLoader::loadScene(std::string_view sceneName, std::vector<LoadProblem>& problems) {
    const std::string rel = "scenes/" + std::string(sceneName) + ".json";
    const std::size_t before = problems.size();
    const nlohmann::json* j = assets_.json(rel, problems);
    // Leaves before nested_ is raised and the batch is opened, so there is nothing to undo.
    if (!j) return false;
    LoadContext ctx(rel, problems);
    if (nested_++ == 0) objectsLeft_ = kMaxObjectsPerLoad;
    world_.beginBatch();
    if (auto objs = j->find("objects"); objs != j->end() && objs->is_array()) {
        for (std::size_t i = 0; i < objs->size(); ++i) {
            const std::string p = "/objects/" + std::to_string(i);
            GameObject* o = build((*objs)[i], p, nullptr, ctx, 0);
            // Inside buildTemplate() a parentless root is listed in the template's own context, so
            // the scene's context has to be given it here.
            if (o && (*objs)[i].contains("template")) ctx.roots.push_back(o);
        }
    } else {
        ctx.error(j->is_object() && j->contains("objects") ? "/objects" : "",
                  "a scene needs an \"objects\" array");
    }
    // Done after the last object, so the whole scene is present, and before endBatch(), so no
    // component wakes ahead of it.
    ctx.resolve(world_);
    world_.endBatch();
    --nested_;
    bool hasErrors = false;
    // Starts at before, so that errors already in the caller's list do not fail this scene.
    for (std::size_t i = before; i < problems.size(); ++i)
        hasErrors |= !problems[i].warning;
    return !hasErrors;
}

} // namespace gb
