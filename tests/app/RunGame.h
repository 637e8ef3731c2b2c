#pragma once
// Runs the built gatebreak binary for end-to-end tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace gbtest {

inline std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

struct RunResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// The environment of a run that draws a picture: the GL driver keeps allocations that
// LeakSanitizer cannot see through, so leaks are not checked there (as in the drawing tests).
inline const char* const kDrawsPictures = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";

// Runs gatebreak with the built assets and the given arguments (shell-quoted by the caller),
// in the environment `envPrefix` puts before the command.
inline RunResult runGame(const std::string& args, bool withAssets = true, const char* envPrefix = "") {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() /
        ("gb_run_" + std::to_string(::getpid()) + "_" + std::to_string(std::rand()));
    // Appended piece by piece: GCC 12 at -O3 takes "'" + std::string for an overlapping copy.
    std::string cmd = envPrefix;
    cmd.append("'");
    cmd.append(env("GB_BINARY")).append("' ");
    if (withAssets) cmd.append("--assets '").append(env("GB_ASSETS")).append("' ");
    cmd.append(args).append(" > '").append(out.string()).append("' 2>&1");
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    std::filesystem::remove(out);
    return r;
}

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline nlohmann::json readJson(const std::filesystem::path& p) {
    return nlohmann::json::parse(readText(p));
}

// The first object of a scene dump with that name, breadth first as the game finds it.
inline const nlohmann::json* findObject(const nlohmann::json& dump, const std::string& name) {
    std::vector<const nlohmann::json*> queue;
    for (const auto& o : dump.at("objects"))
        queue.push_back(&o);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->at("name") == name) return queue[i];
        if (auto children = queue[i]->find("children"); children != queue[i]->end())
            for (const auto& c : *children)
                queue.push_back(&c);
    }
    return nullptr;
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("gb_test_" + std::to_string(::getpid()) + "_" + std::to_string(std::rand()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string str(const std::string& leaf = "") const {
        return (leaf.empty() ? path : path / leaf).string();
    }
};

// A copy of the built asset tree to damage. The art, sound and fonts are
// shared with the build through links unless the test damages them too.
struct BrokenCopy {
    TempDir dir;
    std::filesystem::path root = dir.path / "assets";

    enum class Art { Shared, Copied };
    explicit BrokenCopy(Art art = Art::Shared) {
        namespace fs = std::filesystem;
        const fs::path built = env("GB_ASSETS");
        fs::create_directories(root);
        for (const char* name : {"content", "scenes", "skeletons", "templates", "physics.json"})
            fs::copy(built / name, root / name, fs::copy_options::recursive);
        for (const char* name : {"art", "audio", "fonts"}) {
            if (art == Art::Copied)
                fs::copy(built / name, root / name, fs::copy_options::recursive);
            else
                fs::create_directory_symlink(built / name, root / name);
        }
    }
    nlohmann::json load(const std::string& file) const { return readJson(root / file); }
    void save(const std::string& file, const nlohmann::json& j) const {
        std::ofstream(root / file) << j.dump(1);
    }
    void edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json j = load(file);
        change(j);
        save(file, j);
    }
    // Replaces the first `from` in the file's text.
    void replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = readText(root / file);
        const auto at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << text;
    }
    std::string arg() const { return "--assets '" + root.string() + "'"; }
};

} // namespace gbtest
