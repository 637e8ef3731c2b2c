#pragma once
// Plays an input script: one command a line, "#" starts a comment.
//
//   at 0.5 tap 640 360        at 1.0 press 1 100 600     at 1.2 move 1 150 600
//   at 1.5 release 1          at 2.0 key d down          at 3.0 click btnPlay
//   at 2.6 pad dpright down   at 2.9 pad leftx -1.0
//   at 4.0 screenshot out.png at 4.0 dump-scene s.json   at 4.0 dump-prefs p.json
//   at 5.0 focus lost         at 6.0 focus gained         at 9.0 quit
//
// "at T" is the first frame whose real time since start is at least T (a
// finite number, 0 or more). Coordinates are canvas pixels (1280 x 720,
// origin top left). "pad" drives one gamepad by SDL's names for its buttons
// (down or up) and axes (sticks -1 to 1, triggers 0 to 1). "focus" is the
// window losing or gaining the focus, as the window system reports it.

#include "platform/core/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gb {

// The name the script's gamepad goes by, so a mapping file can name it too.
inline constexpr const char* kScriptPadName = "Gatebreak Script Pad";

struct ScriptCommand {
    enum class Kind {
        Tap,
        Press,
        Move,
        Release,
        Key,
        PadButton,
        PadAxis,
        Click,
        Screenshot,
        DumpScene,
        DumpPrefs,
        Focus,
        Quit
    };
    double at = 0;
    Kind kind = Kind::Quit;
    int pointer = 0;
    Vec2 point{};
    std::string text;  // key, pad button or axis name, object path or file
    bool down = false; // a key or button pressed; the window's focus gained
    float value = 0;   // pad axis
    int line = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses a script; on a bad line returns nothing and says which.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, ScriptError& error);
// The whole script file; false with the reason (a folder, missing, unreadable).
bool readScriptFile(const std::filesystem::path& file, std::string& text, std::string& error);
// Whether any command drives the gamepad (the run then plugs one in first).
bool usesPad(const std::vector<ScriptCommand>& commands);

// What the player needs from the running game to carry commands out.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void pointer(int id, int phase /*0 down, 1 move, 2 up*/, Vec2 canvasPoint) = 0;
    virtual void key(const std::string& name, bool down) = 0;
    // The script's gamepad; false with the reason when there is none.
    virtual bool padButton(const std::string& name, bool down, std::string& error) = 0;
    virtual bool padAxis(const std::string& name, float value, std::string& error) = 0;
    // Centre of the named live object in canvas pixels, if it exists.
    virtual std::optional<Vec2> locate(const std::string& path) = 0;
    virtual bool screenshot(const std::string& file) = 0;
    virtual bool dumpScene(const std::string& file) = 0;
    virtual bool dumpPrefs(const std::string& file) = 0;
    virtual void windowFocus(bool gained) = 0;
    virtual void quit() = 0;
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
    // Runs every command due by `realTime`. Returns false (and sets the
    // error) when a command cannot be carried out; the run then stops with exit code 3.
    bool run(double realTime, ScriptHost& host, ScriptError& error);
    bool finished() const { return next_ >= commands_.size(); }

private:
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
};

} // namespace gb
