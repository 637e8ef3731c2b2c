/*
 * Reads typed values out of parsed JSON and records each mismatch with its path instead of
 * throwing. The read overloads look a key up through member or array, check the type, and write to
 * the output only when it fits; otherwise the caller's default stays. Failures end in error, which
 * appends to the shared problem list and raises this reader's own count, the one clean() looks at.
 */
#include "data/content/JsonReader.h"

#include <cstdint>
#include <limits>

namespace gb::content {

namespace {

// Words a value for the "found ..." part of a message. Numbers are quoted, since the value itself
// is often the clue; other kinds are only named, which keeps a large array or object out of the
// message.
std::string describe(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::number_float:
        return "the number " + value.dump();
    default:
        return "the number " + value.dump();
    }
}

} // namespace

void JsonReader::error(std::string path, std::string message) {
    problems_.push_back({file_, std::move(path), std::move(message), false});
    // Counted here rather than taken from the size of problems_, which may already hold entries
    // from other files.
    ++errors_;
}

void JsonReader::typeError(const std::string& path, std::string_view expected, const Json& found) {
    error(path, "expected " + std::string(expected) + ", found " + describe(found));
}

bool JsonReader::expectObject(const Json& value, const std::string& path) {
    if (value.is_object()) return true;
    typeError(path, "an object", value);
    return false;
}

// The returned pointer points into the document, so it is valid only while the document lives and
// is unchanged. A key whose value is null counts as present and fails later on its type.
const nlohmann::json* JsonReader::member(const Json& object, std::string_view key, const std::string& at) {
    const auto it = object.find(key);
    if (it == object.end()) {
        error(at + "/" + std::string(key), "missing field \"" + std::string(key) + "\"");
        return nullptr;
    }
    return &*it;
}

const nlohmann::json* JsonReader::array(const Json& object, std::string_view key, const std::string& at) {
    const Json* value = member(object, key, at);
    if (!value) return nullptr;
    if (!value->is_array()) {
        typeError(at + "/" + std::string(key), "an array", *value);
        return nullptr;
    }
    return value;
}

bool JsonReader::toInt(const Json& value, const std::string& path, int& out) {
    // Tests the stored type, not the value: 3.0 is held as a float and is refused, although it is
    // a whole number.
    if (!value.is_number_integer()) {
        typeError(path, "an integer", value);
        return false;
    }
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    // Unsigned values are compared as unsigned, because a very large one would turn negative as
    // int64 and pass the upper check. For example, 3000000000 is above 2147483647 and is refused
    // instead of being cut down to an int.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)
                                   : (value.get<std::int64_t>() < lo || value.get<std::int64_t>() > hi)) {
        error(path, "integer " + value.dump() + " is out of range");
        return false;
    }
    out = value.get<int>();
    return true;
}

// The result of toInt isn't needed: on failure it has reported the problem and left out alone.
void JsonReader::read(const Json& object, std::string_view key, const std::string& at, int& out) {
    if (const Json* value = member(object, key, at)) toInt(*value, at + "/" + std::string(key), out);
}

void JsonReader::read(const Json& object, std::string_view key, const std::string& at, bool& out) {
    const Json* value = member(object, key, at);
    if (!value) return;
    if (value->is_boolean())
        out = value->get<bool>();
    else
        typeError(at + "/" + std::string(key), "true or false", *value);
}

void JsonReader::read(const Json& object, std::string_view key, const std::string& at, std::string& out) {
    const Json* value = member(object, key, at);
    if (!value) return;
    if (value->is_string())
        out = value->get<std::string>();
    else
        typeError(at + "/" + std::string(key), "a string", *value);
}

void JsonReader::read(const Json& object, std::string_view key, const std::string& at,
                      std::vector<int>& out) {
    const Json* list = array(object, key, at);
    if (!list) return;
    const std::string path = at + "/" + std::string(key);
    out.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        // A bad element is reported and stored as 0 so that later ones keep their index. [5, "x",
        // 7] gives 5, 0, 7 and one error at the path ending in /1.
        int v = 0;
        toInt((*list)[i], path + "/" + std::to_string(i), v);
        out.push_back(v);
    }
}

// Appends to out without clearing it, so the caller should pass an empty vector.
void JsonReader::read(const Json& object, std::string_view key, const std::string& at,
                      std::vector<std::string>& out) {
    const Json* list = array(object, key, at);
    if (!list) return;
    const std::string path = at + "/" + std::string(key);
    out.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& element = (*list)[i];
        if (element.is_string())
            out.push_back(element.get<std::string>());
        else {
            typeError(path + "/" + std::to_string(i), "a string", element);
            // An empty string holds the place of the bad element, for the same reason as the 0 in
            // the integer list.
            out.emplace_back();
        }
    }
}

} // namespace gb::content
