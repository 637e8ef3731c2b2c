/*
 * Turns JSON text into a document and then reads typed values out of it, noting failures in a
 * problem list with the file and, where known, the path of the value. Loading runs from
 * readJsonFile through parseJson, which lets DomBuilder build the tree from the parser's events.
 * Field reads look up the key, then convert the value, and each step reports its own kind of
 * failure. A failed read leaves the caller's single value as it was, so defaults set beforehand
 * survive and one pass can gather many problems.
 */
#include "platform/core/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace gb {
namespace {

using Json = nlohmann::json;

// Line and column (both from 1) of the byte at 0-based `offset`.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, offset - lineStart + 1};
}

// The parser's own explanation without its "[json.exception...] parse error
// at line L, column C: " prefix, since we say where ourselves.
std::string parserDetail(std::string_view what) {
    // The search for the colon starts at "column " because an earlier ": " would cut in the wrong
    // place. Without that word the first ": " is used, and without any colon the whole text is
    // kept.
    const auto column = what.find("column ");
    const auto colon = column == std::string_view::npos ? what.find(": ") : what.find(": ", column);
    if (colon == std::string_view::npos) return std::string(what);
    return std::string(what.substr(colon + 2));
}

std::string describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        // Integers and floats both end here and show their value, while strings and containers are
        // named by type only, which keeps messages short.
        return "the number " + value.dump();
    }
}

// Builds the document like the library's own parser, but knows the JSON
// path of the value being read, so a number that overflows or a nesting too
// deep is reported where it is. (Its destructor only frees memory.)
class DomBuilder final : public nlohmann::json_sax<Json> { // NOLINT(bugprone-exception-escape)
public:
    // Complete only if the parse succeeded; after a stop it holds just the part built so far.
    Json root;
    std::string stopPath;    // where reading stopped on purpose
    std::string stopMessage; // why; empty when it did not
    std::size_t errorPosition = 0;
    std::string errorDetail; // a syntax error; empty when there was none

    // A callback returns true to go on and false to end the parse. Plain values always go on; only
    // open and parse_error stop it.
    bool null() override { return add(Json(nullptr)); }
    bool boolean(bool v) override { return add(Json(v)); }
    bool number_integer(number_integer_t v) override { return add(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return add(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return add(Json(v)); }
    bool string(string_t& v) override { return add(Json(std::move(v))); }
    // The interface demands this one, though JSON text has no binary values.
    bool binary(binary_t& v) override { return add(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool key(string_t& k) override {
        // The key waits here until its value arrives and place uses it.
        keys_.back() = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& ex) override {
        if (ex.id == 406) { // a number beyond the range of a double
            stopPath = currentPath();
            stopMessage = "the number " + token + " is out of range";
        } else {
            errorPosition = position;
            errorDetail = parserDetail(ex.what());
        }
        // Parsing ends in both cases. parseJson tells them apart by whether stopMessage is empty.
        return false;
    }

private:
    // The path of the value about to be added: through the pending key of
    // each open object and the last element of each open array, to the next
    // index of the innermost one.
    std::string currentPath() const {
        std::string path;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const bool innermost = i + 1 == open_.size();
            // An outer array already contains the child being filled, so that child's index is
            // size - 1; the innermost one is about to grow, so its next index is size. In
            // {"a":[1,[2, the next value is at /a/1/1.
            path = open_[i]->is_object() ? childPath(path, keys_[i])
                                         : childPath(path, open_[i]->size() - (innermost ? 0 : 1));
        }
        return path;
    }

    Json* place(Json v) {
        // With nothing open, this value is the whole document.
        if (open_.empty()) {
            root = std::move(v);
            return &root;
        }
        Json& parent = *open_.back();
        if (parent.is_object()) {
            // A repeated key finds its existing slot, so the later value replaces the earlier one.
            Json& slot = parent[keys_.back()];
            slot = std::move(v);
            return &slot;
        }
        // Only the last element of an array can be open, so growing the
        // array never moves a container still being filled.
        parent.push_back(std::move(v));
        return &parent.back();
    }

    bool add(Json v) {
        place(std::move(v));
        return true;
    }

    bool open(Json container) {
        // Checked before the container is placed, so the path names the one that was refused.
        // Exactly kMaxJsonDepth open containers are allowed.
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            stopPath = currentPath();
            stopMessage = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        open_.push_back(place(std::move(container)));
        // Arrays get an unused key too, so that keys_[i] always belongs to open_[i].
        keys_.emplace_back();
        return true;
    }

    bool close() {
        // Nothing has to be stored here: the container was put in its parent when it was opened
        // and was filled in place.
        open_.pop_back();
        keys_.pop_back();
        return true;
    }

    std::vector<Json*> open_;       // the containers being filled, outermost first
    std::vector<std::string> keys_; // each one's pending key (objects only)
};

} // namespace

// Appends a key in JSON Pointer form, so a slash inside a key is not taken for a separator:
// "/items" and "a/b" give "/items/a~1b". The tilde is escaped as well, or a key spelled "~1" would
// read as a slash.
std::string childPath(std::string_view path, std::string_view key) {
    std::string out(path);
    out.reserve(out.size() + key.size() + 1);
    out += '/';
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// Array elements use their 0-based index: "/items" and 2 give "/items/2".
std::string childPath(std::string_view path, std::size_t index) {
    std::string out(path);
    out += '/';
    out += std::to_string(index);
    return out;
}

std::optional<Json> parseJson(std::string_view text, std::string_view file,
                              std::vector<LoadProblem>& problems) {
    DomBuilder builder;
    const bool ok = Json::sax_parse(text, &builder);
    if (ok) return std::move(builder.root);
    // A deliberate stop has a document path to report; a syntax error leaves the path empty and
    // gives line and column instead. Position 0 is kept at offset 0, since taking 1 from an
    // unsigned zero would wrap around.
    if (!builder.stopMessage.empty()) {
        problems.push_back({std::string(file), builder.stopPath, builder.stopMessage});
    } else {
        // The parser's position counts from 1 and points at the character
        // that could not be read.
        const auto [line, column] =
            lineAndColumn(text, builder.errorPosition == 0 ? 0 : builder.errorPosition - 1);
        problems.push_back({std::string(file), "",
                            "malformed JSON at line " + std::to_string(line) + ", column " +
                                std::to_string(column) + ": " + builder.errorDetail});
    }
    return std::nullopt;
}

std::optional<Json> readJsonFile(const std::filesystem::path& path, std::string_view file,
                                 std::vector<LoadProblem>& problems) {
    // Binary mode keeps line endings as stored, so error offsets match the bytes of the file. The
    // path is what gets opened, while the separate file name labels the problems.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back({std::string(file), "", "cannot open " + path.string()});
        return std::nullopt;
    }
    std::ostringstream buffer;
    // An empty file passes on empty text, which parseJson reports as malformed JSON.
    buffer << in.rdbuf();
    return parseJson(buffer.str(), file, problems);
}

void JsonReader::error(std::string path, std::string message) {
    problems_->push_back({file_, std::move(path), std::move(message), false});
    // Only errors are counted; a warning joins the same list, marked by its last field.
    ++errors_;
}

void JsonReader::warning(std::string path, std::string message) {
    problems_->push_back({file_, std::move(path), std::move(message), true});
}

void JsonReader::typeError(const std::string& path, std::string_view expected, const Json& found) {
    error(path, "expected " + std::string(expected) + ", found " + describe(found));
}

bool JsonReader::expectObject(const Json& value, const std::string& path) {
    if (value.is_object()) return true;
    typeError(path, "an object", value);
    return false;
}

bool JsonReader::expectArray(const Json& value, const std::string& path) {
    if (value.is_array()) return true;
    typeError(path, "an array", value);
    return false;
}

std::optional<int> JsonReader::asInt(const Json& value) {
    // Unsigned values are compared as unsigned first. Read as a signed 64-bit number,
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    // Floats are refused even when whole, so 2.0 is not an int.
    if (!value.is_number_integer()) return std::nullopt;
    const auto i = value.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

std::optional<float> JsonReader::asFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // A double can hold 1e300 but a float cannot, so the range is checked before narrowing. NaN
    // needs the isfinite test, because it compares false with any limit.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(d);
}

bool JsonReader::toInt(const Json& value, const std::string& path, int& out) {
    if (const auto i = asInt(value)) {
        out = *i;
        return true;
    }
    // asInt gives no reason for failing, so it is worked out here: 3000000000 is out of range,
    // while 2.5 is the wrong type.
    if (value.is_number_integer()) {
        error(path, "integer " + value.dump() + " is out of range");
    } else {
        typeError(path, "an integer", value);
    }
    return false;
}

bool JsonReader::toFloat(const Json& value, const std::string& path, float& out) {
    if (const auto f = asFloat(value)) {
        out = *f;
        return true;
    }
    // Integers are accepted as floats, so a number that gets here can only be too large.
    if (value.is_number()) {
        error(path, "the number " + value.dump() + " is out of range");
    } else {
        typeError(path, "a number", value);
    }
    return false;
}

bool JsonReader::toBool(const Json& value, const std::string& path, bool& out) {
    // Numbers do not stand in for booleans: 1 is reported as a type error.
    if (!value.is_boolean()) {
        typeError(path, "true or false", value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool JsonReader::toString(const Json& value, const std::string& path, std::string& out) {
    if (!value.is_string()) {
        typeError(path, "a string", value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

const Json* JsonReader::member(const Json& object, std::string_view key, const std::string& at) {
    const auto it = object.find(key);
    if (it == object.end()) {
        // Reported at the enclosing object, as the field itself has no place in the document. A
        // field present with the value null is not missing; its conversion decides.
        error(at, "missing field \"" + std::string(key) + "\"");
        return nullptr;
    }
    // Points into the document, so it is usable only while that document lives unchanged.
    return &*it;
}

const Json* JsonReader::array(const Json& object, std::string_view key, const std::string& at) {
    const Json* value = member(object, key, at);
    // A value of the wrong type is reported at its own path, unlike a missing one, which member
    // has already reported at the object.
    if (!value || !expectArray(*value, childPath(at, key))) return nullptr;
    return value;
}

void JsonReader::read(const Json& object, std::string_view key, const std::string& at, int& out) {
    // One read adds at most one error, since the conversion runs only when the field exists.
    if (const Json* value = member(object, key, at)) toInt(*value, childPath(at, key), out);
}

void JsonReader::read(const Json& object, std::string_view key, const std::string& at, bool& out) {
    if (const Json* value = member(object, key, at)) toBool(*value, childPath(at, key), out);
}

void JsonReader::read(const Json& object, std::string_view key, const std::string& at, std::string& out) {
    if (const Json* value = member(object, key, at)) toString(*value, childPath(at, key), out);
}

template <class T, class Convert>
void JsonReader::readArray(const Json& object, std::string_view key, const std::string& at,
                           std::vector<T>& out, Convert convert) {
    const Json* list = array(object, key, at);
    if (!list) return;
    const std::string path = childPath(at, key);
    // Elements are added after whatever out already holds; it is not cleared.
    out.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        T v{};
        (this->*convert)((*list)[i], childPath(path, i), v);
        // A bad element is still added, as the default value, so later ones keep their positions:
        // [1,"x",3] gives 1, 0, 3 and one error at index 1.
        out.push_back(std::move(v));
    }
}

void JsonReader::read(const Json& object, std::string_view key, const std::string& at,
                      std::vector<int>& out) {
    // The converter's output type must match the vector's element type, since readArray hands it a
    // fresh element to fill.
    readArray(object, key, at, out, &JsonReader::toInt);
}

void JsonReader::read(const Json& object, std::string_view key, const std::string& at,
                      std::vector<std::string>& out) {
    // An element that is not a string becomes an empty one, with its error on record.
    readArray(object, key, at, out, &JsonReader::toString);
}

} // namespace gb
