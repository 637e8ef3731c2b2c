// Reading skeleton files: every problem is reported with the file and the
// JSON path of the value at fault, and reading goes on to find the others.

#include "platform/core/JsonReader.h"
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gb {

using nlohmann::json;

namespace {

std::string child(const std::string& path, std::string_view key) {
    return childPath(path, key);
}
std::string child(const std::string& path, std::size_t index) {
    return childPath(path, index);
}
std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Accepts exactly eight hex digits in either case, two per channel in the order red, green, blue,
// alpha. Each pair is built as v * 16 + d, so "80" gives 8 * 16 + 0 = 128 and "ff" gives 255, the
// largest value, which still fits the byte.
std::optional<Color> parseColor(std::string_view hex) {
    if (hex.size() != 8) return std::nullopt;
    std::uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) {
        int v = 0;
        for (int j = 0; j < 2; ++j) {
            const char c = hex[i * 2 + j];
            int d;
            if (c >= '0' && c <= '9') {
                d = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                d = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                d = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            v = v * 16 + d;
        }
        bytes[i] = static_cast<std::uint8_t>(v);
    }
    return Color(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
}

} // namespace

// Fills one SkeletonData in passes, each resolving names against what earlier passes stored. A
// faulty value is reported and the pass goes on, often storing a half-filled entry so that indices
// still match the file and later references to it do not raise further errors. Such entries stay
// inside the parser, because run gives out the data only when the reader is clean.
class SkeletonParser {
public:
    // spriteSize is kept by reference, so the function passed in must outlive the parser.
    SkeletonParser(std::string_view file, const SpriteSizeFn& spriteSize, std::vector<LoadProblem>& problems)
        : reader_(std::string(file), problems), spriteSize_(spriteSize) {}

    // The order of the passes matters: slots look up bones, skins look up slots, setup attachments
    // need the skins' attachments, and animations refer to all three.
    std::shared_ptr<const SkeletonData> run(const json& root) {
        auto data = std::make_shared<SkeletonData>();
        // A plain pointer for the passes to write through; data keeps ownership and becomes const
        // to the outside when it is returned.
        d_ = data.get();
        if (!isObject(root, "")) return nullptr;
        checkKeys(root, "", {"name", "bones", "slots", "skins", "animations"});
        readString(root, "name", "", d_->name_, true);
        bones(root);
        slots(root);
        skins(root);
        setupAttachments(root);
        animations(root);
        if (!reader_.clean()) return nullptr;
        return data;
    }

private:
    void error(const std::string& path, std::string message) { reader_.error(path, std::move(message)); }

    bool isObject(const json& j, const std::string& path) { return reader_.expectObject(j, path); }
    bool isArray(const json& j, const std::string& path) { return reader_.expectArray(j, path); }

    // Reports every key outside the allowed list, so a misspelt optional key such as "scalex" is
    // an error instead of silently leaving the default in place.
    void checkKeys(const json& obj, const std::string& path,
                   std::initializer_list<std::string_view> allowed) {
        for (const auto& [key, value] : obj.items()) {
            if (key.starts_with('_')) continue; // authors' notes
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                std::string list;
                for (auto a : allowed)
                    list += (list.empty() ? "" : ", ") + std::string(a);
                error(child(path, key), "unknown key " + inQuotes(key) + " (expected one of: " + list + ")");
            }
        }
    }

    // Leaves `out` unchanged when the key is absent.
    bool readNumber(const json& obj, std::string_view key, const std::string& path, float& out,
                    bool required = false) {
        // Returns true when out can be used, which includes an absent optional key: out then still
        // holds the default its caller put there. False means that a required key is absent or the
        // value could not be read.
        const auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) error(path, inQuotes(key) + " is required");
            return !required;
        }
        // The path string is built only when this first conversion fails, which spares an
        // allocation for every ordinary number in the file.
        if (const auto f = JsonReader::asFloat(*it)) {
            out = *f;
            return true;
        }
        return reader_.toFloat(*it, child(path, key), out);
    }

    // Returns true only when out received a non-empty string. Unlike readNumber, an absent
    // optional key gives false, without an error, and so does null for an optional key; a required
    // key that is null is reported as not being a string.
    bool readString(const json& obj, std::string_view key, const std::string& path, std::string& out,
                    bool required) {
        const auto it = obj.find(key);
        if (it == obj.end() || (it->is_null() && !required)) {
            if (required) error(path, inQuotes(key) + " is required");
            return false;
        }
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            error(child(path, key), "must be a non-empty string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // An absent colour counts as success and leaves out at its default, so a caller that requires
    // the key has to check for it separately, as the colour keys in slotTimelines do.
    bool readColor(const json& obj, std::string_view key, const std::string& path, Color& out) {
        const auto it = obj.find(key);
        if (it == obj.end()) return true;
        std::optional<Color> c;
        if (it->is_string()) c = parseColor(it->get_ref<const std::string&>());
        if (!c) {
            error(child(path, key), "must be an RRGGBBAA hex colour such as \"ffffffff\"");
            return false;
        }
        out = *c;
        return true;
    }

    // Appends exactly one bone per array entry, even for a faulty one, so a bone's index equals
    // its position in the file. The bone is appended at the end of its turn: until then findBone
    // sees just the earlier bones, which is why the duplicate check cannot match the bone itself.
    void bones(const json& root) {
        const auto it = root.find("bones");
        if (it == root.end()) {
            error("", "\"bones\" is required");
            return;
        }
        if (!isArray(*it, "/bones")) return;
        if (it->empty()) error("/bones", "needs at least the root bone");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& b = (*it)[i];
            const std::string path = child("/bones", i);
            BoneData bone;
            if (!isObject(b, path)) {
                d_->bones_.push_back(bone);
                continue;
            }
            checkKeys(b, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
            if (readString(b, "name", path, bone.name, true) && d_->findBone(bone.name) >= 0)
                error(child(path, "name"), "a bone named " + inQuotes(bone.name) + " already exists");
            std::string parent;
            if (readString(b, "parent", path, parent, false)) {
                if (i == 0) {
                    error(child(path, "parent"), "the first bone is the root and has no parent");
                } else {
                    // Looking among the earlier bones alone makes a parent's index smaller than
                    // its child's. Skeleton::updateWorldTransforms relies on this to compute all
                    // bones in a single forward pass.
                    bone.parent = d_->findBone(parent);
                    if (bone.parent < 0) {
                        // Looks ahead merely to choose the message: if bone 1 names "hip" and
                        // "hip" is bone 2, the order is wrong; if no later entry has that name,
                        // the bone is unknown.
                        bool later = false;
                        for (std::size_t k = i + 1; k < it->size(); ++k) {
                            later = later || ((*it)[k].is_object() && (*it)[k].contains("name") &&
                                              (*it)[k]["name"] == parent);
                        }
                        error(child(path, "parent"),
                              later ? "parent " + inQuotes(parent) + " must be listed before this bone"
                                    : "unknown bone " + inQuotes(parent));
                    }
                }
            } else if (i > 0 && !b.contains("parent")) {
                error(path, "only the first bone may have no parent");
            }
            // Each number left out keeps the default from BoneData: 0 for position, rotation and
            // length, 1 for the scales.
            readNumber(b, "x", path, bone.x);
            readNumber(b, "y", path, bone.y);
            readNumber(b, "rotation", path, bone.rotation);
            readNumber(b, "scaleX", path, bone.scaleX);
            readNumber(b, "scaleY", path, bone.scaleY);
            readNumber(b, "length", path, bone.length);
            d_->bones_.push_back(std::move(bone));
        }
    }

    // Slots are optional, and their order in the file is the order in which collectQuads emits
    // them. The "attachment" key is accepted here but resolved later by setupAttachments, since
    // attachments do not exist until skins has run.
    void slots(const json& root) {
        const auto it = root.find("slots");
        if (it == root.end() || !isArray(*it, "/slots")) return;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& s = (*it)[i];
            const std::string path = child("/slots", i);
            SlotData slot;
            if (isObject(s, path)) {
                checkKeys(s, path, {"name", "bone", "attachment", "color"});
                if (readString(s, "name", path, slot.name, true) && d_->findSlot(slot.name) >= 0)
                    error(child(path, "name"), "a slot named " + inQuotes(slot.name) + " already exists");
                std::string bone;
                if (readString(s, "bone", path, bone, true)) {
                    slot.bone = d_->findBone(bone);
                    if (slot.bone < 0) error(child(path, "bone"), "unknown bone " + inQuotes(bone));
                }
                readColor(s, "color", path, slot.color);
            }
            // Appended even when the entry is not an object, so that slots_[i] belongs to entry i
            // of the file; setupAttachments depends on that match.
            d_->slots_.push_back(std::move(slot));
        }
    }

    // Walks skin, slot and attachment names down to the attachment objects. nlohmann::json
    // iterates an object by sorted key, so attachment indices follow the names and not the order
    // in the file; refer to attachments by name or by a looked-up index, never by an assumed
    // position.
    void skins(const json& root) {
        const auto it = root.find("skins");
        if (it == root.end() || !isObject(*it, "/skins")) return;
        for (const auto& [skinName, skin] : it->items()) {
            if (skinName.starts_with('_')) continue;
            const std::string skinPath = child("/skins", skinName);
            if (skinName != "default") {
                error(skinPath, "unknown skin " + inQuotes(skinName) + " (only \"default\" is used)");
                continue;
            }
            if (!isObject(skin, skinPath)) continue;
            for (const auto& [slotName, entries] : skin.items()) {
                if (slotName.starts_with('_')) continue;
                const std::string slotPath = child(skinPath, slotName);
                const int slot = d_->findSlot(slotName);
                if (slot < 0) {
                    error(slotPath, "unknown slot " + inQuotes(slotName));
                    continue;
                }
                if (!isObject(entries, slotPath)) continue;
                for (const auto& [attName, att] : entries.items()) {
                    if (attName.starts_with('_')) continue;
                    attachment(slot, attName, att, child(slotPath, attName));
                }
            }
        }
    }

    // Stores the attachment even when some of its values were reported, so that slots and
    // animation keys naming it do not raise "unknown attachment" errors as well. Only a value that
    // is not an object is dropped.
    void attachment(int slot, const std::string& name, const json& a, const std::string& path) {
        if (!isObject(a, path)) return;
        checkKeys(a, path, {"sprite", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
        AttachmentData att;
        att.name = name;
        att.slot = slot;
        const bool hasSprite = readString(a, "sprite", path, att.sprite, true);
        readNumber(a, "x", path, att.x);
        readNumber(a, "y", path, att.y);
        readNumber(a, "rotation", path, att.rotation);
        readNumber(a, "scaleX", path, att.scaleX);
        readNumber(a, "scaleY", path, att.scaleY);
        const bool hasW = a.contains("width"), hasH = a.contains("height");
        // The sprite is asked for its size when either dimension is absent. Without a sprite name
        // there is nothing to ask for, and the absent name has already been reported.
        if (hasSprite && (!hasW || !hasH)) {
            // spriteSize_ may be an empty function, and calling that would throw, so it is tested
            // first and treated as an unknown size.
            const std::optional<Vec2> px = spriteSize_ ? spriteSize_(att.sprite) : std::nullopt;
            if (px) {
                // 100 pixels make one unit, so a 250 by 100 pixel sprite becomes 2.5 by 1. Both
                // dimensions are set here, and a stated one is read over its value below: with
                // "width" 3 and a 200 by 400 pixel sprite the result is 3 by 4.
                att.width = px->x / 100.f;
                att.height = px->y / 100.f;
            } else {
                error(path, "no width/height given and the size of sprite " + inQuotes(att.sprite) +
                                " is unknown (is art/" + att.sprite + ".png there?)");
            }
        }
        if (hasW && readNumber(a, "width", path, att.width) && att.width <= 0)
            error(child(path, "width"), "must be greater than 0");
        if (hasH && readNumber(a, "height", path, att.height) && att.height <= 0)
            error(child(path, "height"), "must be greater than 0");

        // The corners are worked out once at load, so collectQuads has just the bone's world
        // transform left to apply. They are centred on the attachment's position with y pointing
        // up: a 2 by 1 sprite with no offset, rotation or scaling gets (-1, 0.5), (1, 0.5), (1,
        // -0.5) and (-1, -0.5).
        const Affine2 local = Affine2::trs({att.x, att.y}, att.rotation, {att.scaleX, att.scaleY});
        const float hw = att.width / 2, hh = att.height / 2;
        att.corners = {local.apply({-hw, hh}), local.apply({hw, hh}), local.apply({hw, -hh}),
                       local.apply({-hw, -hh})};
        // The size before the append is the index the new attachment is about to get, so this line
        // must come before the push_back.
        d_->slots_[slot].attachments.push_back(static_cast<int>(d_->attachments_.size()));
        d_->attachments_.push_back(std::move(att));
    }

    // Second pass over "slots", run once the attachments exist. A wrong type of the array or of an
    // entry was reported by slots, so it is skipped here without another error. An absent or null
    // attachment leaves setupAttachment at -1, and the slot starts hidden.
    void setupAttachments(const json& root) {
        const auto it = root.find("slots");
        if (it == root.end() || !it->is_array()) return;
        for (std::size_t i = 0; i < it->size() && i < d_->slots_.size(); ++i) {
            const json& s = (*it)[i];
            if (!s.is_object()) continue;
            const auto a = s.find("attachment");
            if (a == s.end() || a->is_null()) continue;
            const std::string path = child(child("/slots", i), "attachment");
            if (!a->is_string()) {
                error(path, "must be an attachment name or null");
                continue;
            }
            SlotData& slot = d_->slots_[i];
            // The lookup is limited to this slot's own attachments, so a name that exists only
            // under another slot is reported as unknown.
            slot.setupAttachment = d_->findAttachment(static_cast<int>(i), a->get_ref<const std::string&>());
            if (slot.setupAttachment < 0) {
                error(path, "unknown attachment " + inQuotes(a->get_ref<const std::string&>()) + " of slot " +
                                inQuotes(slot.name) + " (not in skins/default/" + slot.name + ")");
            }
        }
    }

    // Common to every key: its time, in [0, duration] and after the previous key.
    bool keyTime(const json& k, const std::string& path, float duration, float previous, bool first,
                 float& time) {
        // Gives an absent "time" the value 0, since readNumber then leaves it unchanged and
        // succeeds. A first key may therefore omit its time, while a later key that does so fails
        // the order check below.
        time = 0;
        if (!readNumber(k, "time", path, time)) return false;
        if (time < 0 || time > duration) {
            std::ostringstream msg;
            msg << "time " << time << " is outside the animation (0 to " << duration << ")";
            error(child(path, "time"), msg.str());
            return false;
        }
        // Equal times are refused too, so two neighbouring keys have a time span greater than zero
        // between them. The first key has no predecessor and may be at 0.
        if (!first && time <= previous) {
            error(child(path, "time"), "keys must be in increasing time");
            return false;
        }
        return true;
    }

    // Without a "curve" the key keeps the Linear its caller set. A value that is not a string is
    // shown in the message as JSON text, for example 3.
    bool keyCurve(const json& k, const std::string& path, CurveType& curve) {
        const auto it = k.find("curve");
        if (it == k.end()) return true;
        std::optional<CurveType> c;
        if (it->is_string()) c = parseCurve(it->get_ref<const std::string&>());
        if (!c) {
            const std::string shown =
                it->is_string() ? inQuotes(it->get_ref<const std::string&>()) : it->dump();
            error(child(path, "curve"),
                  "unknown curve " + shown + " (linear, stepped, easeIn, easeOut, easeInOut)");
            return false;
        }
        curve = *c;
        return true;
    }

    // Calls read(key object, key path, time) for each key of a timeline array.
    template <class Read>
    void keys(const json& timeline, const std::string& path, float duration, Read read) {
        // Keys that are not objects or fail keyTime are reported and not passed to read. In a file
        // without problems each timeline therefore holds its keys in strictly increasing time,
        // with no sorting needed.
        if (!isArray(timeline, path)) return;
        float previous = 0;
        for (std::size_t i = 0; i < timeline.size(); ++i) {
            const json& k = timeline[i];
            const std::string kp = child(path, i);
            if (!isObject(k, kp)) continue;
            float time;
            if (keyTime(k, kp, duration, previous, i == 0, time)) read(k, kp, time);
            // A rejected time also becomes the one to compare with: for 0.5, 0.2, 0.3 just the 0.2
            // is reported, because 0.3 is then measured against 0.2.
            previous = time;
        }
    }

    // Builds one BoneTimelines per named bone. anim.duration must already be read, because each
    // key's time is checked against it.
    void boneTimelines(AnimationData& anim, const json& bones, const std::string& path) {
        if (!isObject(bones, path)) return;
        for (const auto& [boneName, tl] : bones.items()) {
            if (boneName.starts_with('_')) continue;
            const std::string bp = child(path, boneName);
            BoneTimelines t;
            t.bone = d_->findBone(boneName);
            if (t.bone < 0) {
                error(bp, "unknown bone " + inQuotes(boneName));
                continue;
            }
            if (!isObject(tl, bp)) continue;
            checkKeys(tl, bp, {"rotate", "translate", "scale"});
            if (const auto r = tl.find("rotate"); r != tl.end()) {
                keys(*r, child(bp, "rotate"), anim.duration,
                     [&](const json& k, const std::string& kp, float time) {
                         checkKeys(k, kp, {"time", "value", "curve"});
                         // A key without "value" means 0 degrees, which is the setup rotation,
                         // since rotations are added to it.
                         FloatKey key{time, 0, CurveType::Linear};
                         readNumber(k, "value", kp, key.value);
                         keyCurve(k, kp, key.curve);
                         t.rotate.push_back(key);
                     });
            }
            for (const char* name : {"translate", "scale"}) {
                const auto v = tl.find(name);
                if (v == tl.end()) continue;
                // The two names differ in their first letter, which picks the output vector and
                // the neutral value. Another name starting with 's' in this list would be taken
                // for scale.
                const bool scale = name[0] == 's';
                auto& out = scale ? t.scale : t.translate;
                keys(*v, child(bp, name), anim.duration,
                     [&](const json& k, const std::string& kp, float time) {
                         checkKeys(k, kp, {"time", "x", "y", "curve"});
                         // An omitted axis stays at the value that changes nothing: 1 for a scale,
                         // which multiplies, and 0 for a translation, which is added. A scale key
                         // with only "x" 2 thus becomes (2, 1).
                         Vec2Key key{time, scale ? Vec2{1, 1} : Vec2{0, 0}, CurveType::Linear};
                         readNumber(k, "x", kp, key.value.x);
                         readNumber(k, "y", kp, key.value.y);
                         keyCurve(k, kp, key.curve);
                         out.push_back(key);
                     });
            }
            // t is moved away here, so this has to follow the keys calls, whose lambdas fill it by
            // reference.
            anim.bones.push_back(std::move(t));
        }
    }

    // The counterpart of boneTimelines for slots. Attachment keys take no "curve", since an index
    // cannot be blended, and checkKeys reports one that is given; colour keys do accept it.
    void slotTimelines(AnimationData& anim, const json& slots, const std::string& path) {
        if (!isObject(slots, path)) return;
        for (const auto& item : slots.items()) {
            // Named, not bound: clang 14 cannot capture a structured binding in the lambdas below.
            const std::string& slotName = item.key();
            const json& tl = item.value();
            if (slotName.starts_with('_')) continue;
            const std::string sp = child(path, slotName);
            const std::string& slotLabel = slotName; // a lambda may not capture a binding (clang 14)
            SlotTimelines t;
            t.slot = d_->findSlot(slotName);
            if (t.slot < 0) {
                error(sp, "unknown slot " + inQuotes(slotName));
                continue;
            }
            if (!isObject(tl, sp)) continue;
            checkKeys(tl, sp, {"attachment", "color"});
            if (const auto a = tl.find("attachment"); a != tl.end()) {
                keys(*a, child(sp, "attachment"), anim.duration,
                     [&](const json& k, const std::string& kp, float time) {
                         checkKeys(k, kp, {"time", "name"});
                         // Starts at -1, the value that hides the slot, so a null name needs no
                         // branch of its own. Leaving the name out is an error, which keeps hiding
                         // a deliberate choice.
                         AttachmentKey key{time, -1};
                         const auto n = k.find("name");
                         if (n == k.end()) {
                             error(kp, "\"name\" is required (an attachment name, or null to hide)");
                         } else if (n->is_string()) {
                             // Resolved to an index at load, among this slot's attachments, so
                             // playback needs no name lookup.
                             key.attachment = d_->findAttachment(t.slot, n->get_ref<const std::string&>());
                             if (key.attachment < 0) {
                                 error(child(kp, "name"), "unknown attachment " +
                                                              inQuotes(n->get_ref<const std::string&>()) +
                                                              " of slot " + inQuotes(slotLabel));
                             }
                         } else if (!n->is_null()) {
                             error(child(kp, "name"), "must be an attachment name or null");
                         }
                         t.attachment.push_back(key);
                     });
            }
            if (const auto c = tl.find("color"); c != tl.end()) {
                keys(*c, child(sp, "color"), anim.duration,
                     [&](const json& k, const std::string& kp, float time) {
                         checkKeys(k, kp, {"time", "color", "curve"});
                         ColorKey key{time, Color{}, CurveType::Linear};
                         // readColor accepts an absent key, so the requirement is checked here.
                         if (!k.contains("color")) error(kp, "\"color\" is required");
                         readColor(k, "color", kp, key.value);
                         keyCurve(k, kp, key.curve);
                         t.color.push_back(key);
                     });
            }
            anim.slots.push_back(std::move(t));
        }
    }

    // Unlike keys, events may stand in any order and share a time, because they are sorted
    // afterwards. An absent time means 0, and an event exactly at the duration is allowed.
    void events(AnimationData& anim, const json& events, const std::string& path) {
        if (!isArray(events, path)) return;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const json& e = events[i];
            const std::string ep = child(path, i);
            if (!isObject(e, ep)) continue;
            checkKeys(e, ep, {"time", "name"});
            EventData ev;
            readString(e, "name", ep, ev.name, true);
            if (!readNumber(e, "time", ep, ev.time)) continue;
            if (ev.time < 0 || ev.time > anim.duration) {
                std::ostringstream msg;
                msg << "event time " << ev.time << " is outside the animation (0 to " << anim.duration << ")";
                error(child(ep, "time"), msg.str());
                continue;
            }
            anim.events.push_back(std::move(ev));
        }
        // The sort must be stable to keep file order among equal times: A at 0.4, B at 0.1 and C
        // at 0.4 become B, A, C.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const EventData& a, const EventData& b) { return a.time < b.time; });
    }

    void animations(const json& root) {
        const auto it = root.find("animations");
        if (it == root.end() || !isObject(*it, "/animations")) return;
        for (const auto& [name, a] : it->items()) {
            if (name.starts_with('_')) continue;
            const std::string path = child("/animations", name);
            if (!isObject(a, path)) continue;
            checkKeys(a, path, {"duration", "bones", "slots", "events"});
            AnimationData anim;
            anim.name = name;
            // The duration comes first because every key and event time is checked against it.
            // When it is absent or unusable the whole animation is skipped, as those checks would
            // only add misleading errors. A duration of 0 is allowed and leaves 0 as the one valid
            // time.
            if (!readNumber(a, "duration", path, anim.duration, true)) continue;
            if (anim.duration < 0) {
                error(child(path, "duration"), "must not be negative");
                continue;
            }
            if (const auto b = a.find("bones"); b != a.end()) boneTimelines(anim, *b, child(path, "bones"));
            if (const auto s = a.find("slots"); s != a.end()) slotTimelines(anim, *s, child(path, "slots"));
            if (const auto e = a.find("events"); e != a.end()) events(anim, *e, child(path, "events"));
            d_->animations_.push_back(std::move(anim));
        }
        // findAnimation does a binary search by name and needs this order. Sorting comes after the
        // last append, and nothing moves the entries later, so pointers into the vector hold as
        // long as the data does.
        std::sort(d_->animations_.begin(), d_->animations_.end(),
                  [](const AnimationData& x, const AnimationData& y) { return x.name < y.name; });
    }

    JsonReader reader_;
    // Refers to the caller's function; see the constructor for how long it must live.
    const SpriteSizeFn& spriteSize_;
    // Null until run sets it, and the passes use it unchecked, so they may be called only from
    // run.
    SkeletonData* d_ = nullptr;
};

std::shared_ptr<const SkeletonData> SkeletonData::fromJson(const json& j, std::string_view displayName,
                                                           const SpriteSizeFn& spriteSize,
                                                           std::vector<LoadProblem>& problems) {
    // The parser is a temporary that ends with this statement, so its references to the arguments
    // cannot outlive them.
    return SkeletonParser(displayName, spriteSize, problems).run(j);
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view jsonText,
                                                        std::string_view displayName,
                                                        const SpriteSizeFn& spriteSize,
                                                        std::vector<LoadProblem>& problems) {
    // Without a parsed document there is nothing to read, so the result is nullptr; otherwise
    // fromJson does the rest with the same problem list.
    const auto j = parseJson(jsonText, displayName, problems);
    return j ? fromJson(*j, displayName, spriteSize, problems) : nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::filesystem::path& file,
                                                       std::string_view displayName,
                                                       const SpriteSizeFn& spriteSize,
                                                       std::vector<LoadProblem>& problems) {
    const auto j = readJsonFile(file, displayName, problems);
    return j ? fromJson(*j, displayName, spriteSize, problems) : nullptr;
}

// A linear search in index order. The parser also calls it while bones_ is still growing, and then
// it finds only the bones stored so far.
int SkeletonData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Returns an index into attachments_, not a position in the slot's own list: if the list is {3, 7}
// and the name belongs to attachments_[7], the result is 7. The range check lets callers pass on
// the -1 of a failed findSlot.
int SkeletonData::findAttachment(int slot, std::string_view name) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return -1;
    for (int a : slots_[slot].attachments)
        if (attachments_[a].name == name) return a;
    return -1;
}

const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    const auto it = std::lower_bound(animations_.begin(), animations_.end(), name,
                                     [](const AnimationData& a, std::string_view n) { return a.name < n; });
    // lower_bound stops at the first name not less than the one sought, so equality must still be
    // tested: with "run" and "stand" stored, "sit" lands on "stand" and gives nullptr. The
    // returned pointer is owned by this object.
    return it != animations_.end() && it->name == name ? &*it : nullptr;
}

// An unknown name gives nullopt, which callers can tell apart from an existing animation whose
// duration is 0.
std::optional<float> SkeletonData::animationDuration(std::string_view name) const {
    const AnimationData* a = findAnimation(name);
    return a ? std::optional<float>(a->duration) : std::nullopt;
}

} // namespace gb
