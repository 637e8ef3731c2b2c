#pragma once
// Reading JSON data files. Parsing never throws: malformed text is one
// problem with its line and column; a number too large for a double and
// nesting deeper than kMaxJsonDepth are problems at their JSON path.
// JsonReader then reads typed values out of the document, reporting a
// missing member, a wrong type or a number out of range at its JSON path.
//
//   std::vector<LoadProblem> problems;
//   if (auto doc = readJsonFile(root / "physics.json", "physics.json", problems)) {
//       JsonReader r("physics.json", problems);
//       float g = 0;
//       r.toFloat((*doc)["gravity"][1], "/gravity/1", g);
//   }

#include "platform/core/LoadProblem.h"

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

// Deeper than any file of the game (about 15) by far, and shallow enough
// that every recursive walk over a document stays on the stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses `text`; nullopt after adding a problem for `file`.
std::optional<nlohmann::json> parseJson(std::string_view text, std::string_view file,
                                        std::vector<LoadProblem>& problems);
// Reads and parses a file; `file` is the name problems give it.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path, std::string_view file,
                                           std::vector<LoadProblem>& problems);

// JSON pointer of a member or an element below `path` ("~" and "/" in a key
// are escaped as the pointer syntax wants).
std::string childPath(std::string_view path, std::string_view key);
std::string childPath(std::string_view path, std::size_t index);

class JsonReader {
public:
    using Json = nlohmann::json;

    JsonReader(std::string file, std::vector<LoadProblem>& problems)
        : file_(std::move(file)), problems_(&problems) {}

    const std::string& file() const { return file_; }
    std::vector<LoadProblem>& problems() const { return *problems_; }
    // No error was reported through this reader.
    bool clean() const { return errors_ == 0; }
    int errors() const { return errors_; }
    void error(std::string path, std::string message);
    void warning(std::string path, std::string message);

    // The value as an int or a float when it is one that fits; nothing is
    // reported (the fast path of readers that build the path only for a problem).
    static std::optional<int> asInt(const Json& value);
    static std::optional<float> asFloat(const Json& value);

    // A value at `path` converted; false, with `out` unchanged, after
    // reporting a wrong type or a value `out` cannot hold.
    bool toInt(const Json& value, const std::string& path, int& out);
    bool toFloat(const Json& value, const std::string& path, float& out);
    bool toBool(const Json& value, const std::string& path, bool& out);
    bool toString(const Json& value, const std::string& path, std::string& out);
    bool expectObject(const Json& value, const std::string& path);
    bool expectArray(const Json& value, const std::string& path);
    void typeError(const std::string& path, std::string_view expected, const Json& found);

    // Required members of the object at `at`: a missing one is reported at
    // `at`, the object that lacks it.
    const Json* member(const Json& object, std::string_view key, const std::string& at);
    void read(const Json& object, std::string_view key, const std::string& at, int& out);
    void read(const Json& object, std::string_view key, const std::string& at, bool& out);
    void read(const Json& object, std::string_view key, const std::string& at, std::string& out);
    void read(const Json& object, std::string_view key, const std::string& at, std::vector<int>& out);
    void read(const Json& object, std::string_view key, const std::string& at, std::vector<std::string>& out);

    // A required array of objects: readOne(element, elementPath, record)
    // fills each record; an element that is no object stays a default record.
    template <class T, class ReadOne>
    void readList(const Json& object, std::string_view key, const std::string& at, std::vector<T>& out,
                  ReadOne&& readOne) {
        const Json* list = array(object, key, at);
        if (!list) return;
        const std::string path = childPath(at, key);
        out.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& element = (*list)[i];
            const std::string elementPath = childPath(path, i);
            T record{};
            if (expectObject(element, elementPath)) readOne(element, elementPath, record);
            out.push_back(std::move(record));
        }
    }

private:
    const Json* array(const Json& object, std::string_view key, const std::string& at);
    template <class T, class Convert>
    void readArray(const Json& object, std::string_view key, const std::string& at, std::vector<T>& out,
                   Convert convert);

    std::string file_;
    std::vector<LoadProblem>* problems_;
    int errors_ = 0;
};

} // namespace gb
