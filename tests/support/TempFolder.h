#pragma once
// A fresh folder under the temporary directory for one test, removed with
// everything in it at the end.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace gb::test {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "gb-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace gb::test
