#pragma once
// Reads typed fields out of a parsed JSON document, reporting a missing field or a wrong type as
// an error at its JSON pointer. Used by the content loader; knows nothing of the tables.

#include "data/content/ContentProblem.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gb::content {

class JsonReader {
public:
    using Json = nlohmann::json;

    JsonReader(std::string file, std::vector<ContentProblem>& problems)
        : file_(std::move(file)), problems_(problems) {}

    const std::string& file() const { return file_; }
    bool clean() const { return errors_ == 0; }
    void error(std::string path, std::string message);

    // The member `key` of the object at `at`, or null after reporting it missing.
    const Json* member(const Json& object, std::string_view key, const std::string& at);

    void read(const Json& object, std::string_view key, const std::string& at, int& out);
    void read(const Json& object, std::string_view key, const std::string& at, bool& out);
    void read(const Json& object, std::string_view key, const std::string& at, std::string& out);
    void read(const Json& object, std::string_view key, const std::string& at, std::vector<int>& out);
    void read(const Json& object, std::string_view key, const std::string& at, std::vector<std::string>& out);

    // An array of objects: readOne(element, elementPath, record) fills each record.
    template <class T, class ReadOne>
    void readList(const Json& object, std::string_view key, const std::string& at, std::vector<T>& out,
                  ReadOne&& readOne) {
        const std::string path = at + "/" + std::string(key);
        const Json* list = array(object, key, at);
        if (!list) return;
        out.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& element = (*list)[i];
            const std::string elementPath = path + "/" + std::to_string(i);
            T record{};
            if (!element.is_object())
                typeError(elementPath, "an object", element);
            else
                readOne(element, elementPath, record);
            out.push_back(std::move(record));
        }
    }

    // Checks that the value at `path` is an object; reports it otherwise.
    bool expectObject(const Json& value, const std::string& path);

private:
    const Json* array(const Json& object, std::string_view key, const std::string& at);
    bool toInt(const Json& value, const std::string& path, int& out);
    void typeError(const std::string& path, std::string_view expected, const Json& found);

    std::string file_;
    std::vector<ContentProblem>& problems_;
    int errors_ = 0;
};

} // namespace gb::content
