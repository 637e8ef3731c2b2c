/*
 * Reads an input script into commands and plays them against a host. parseScript checks each line
 * and sorts the commands by time; ScriptPlayer::run, called again as time passes, carries out
 * those that have come due and remembers where it stopped. The first bad line ends the parsing and
 * the first failed command ends that call, each with the script line in the error.
 */
#include "app/ScriptPlayer.h"

#include "platform/core/NumberText.h"
#include "platform/input/PadNames.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace gb {
namespace {

// A finite number: "nan" and "inf" are not times or places.
bool toDouble(const std::string& s, double& out) {
    return parseDouble(s, out) && std::isfinite(out);
}
bool toInt(const std::string& s, int& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word has to be used up: "12" passes, while "12x" stops at the x and is refused.
    return ec == std::errc{} && p == s.data() + s.size();
}

} // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, ScriptError& error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Captures by reference, so the error carries the number of the line being read at the time of
    // the call.
    auto fail = [&](const std::string& msg) {
        error = {lineNo, msg};
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A "#" cuts the line wherever it stands, even inside a word, so no name or file in a
        // script can contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty()) continue;
        ScriptCommand c;
        c.line = lineNo;
        // Three words at least are needed before w[2] is read, and they keep the unsigned w.size()
        // - 3 below from wrapping round.
        if (w.size() < 3 || w[0] != "at") return fail("expected \"at SECONDS COMMAND ...\"");
        if (!toDouble(w[1], c.at) || c.at < 0)
            return fail("the time \"" + w[1] + "\" is not a number of seconds, 0 or more");
        const std::string& cmd = w[2];
        const std::size_t n = w.size() - 3;
        // Counts from the first word after the command: in "at 1.0 press 1 100 600", num(1) reads
        // w[4], the 100. The target keeps its value when the word is not a number.
        auto num = [&](std::size_t i, float& v) {
            double d = 0;
            if (!toDouble(w[3 + i], d)) return false;
            v = static_cast<float>(d);
            return true;
        };
        // The argument count is part of each condition, so "tap 640" matches no branch and ends in
        // the general error at the bottom.
        if (cmd == "tap" && n == 2) {
            c.kind = ScriptCommand::Kind::Tap;
            if (!num(0, c.point.x) || !num(1, c.point.y)) return fail("tap takes X Y");
        } else if ((cmd == "press" || cmd == "move") && n == 3) {
            c.kind = cmd == "press" ? ScriptCommand::Kind::Press : ScriptCommand::Kind::Move;
            if (!toInt(w[3], c.pointer) || c.pointer < 0 || !num(1, c.point.x) || !num(2, c.point.y))
                return fail(cmd + " takes POINTER X Y");
        } else if (cmd == "release" && n == 1) {
            c.kind = ScriptCommand::Kind::Release;
            if (!toInt(w[3], c.pointer) || c.pointer < 0) return fail("release takes POINTER");
        } else if (cmd == "key" && n == 2 && (w[4] == "down" || w[4] == "up")) {
            c.kind = ScriptCommand::Kind::Key;
            c.text = w[3];
            c.down = w[4] == "down";
        } else if (cmd == "pad" && n == 2 && (w[4] == "down" || w[4] == "up")) {
            c.kind = ScriptCommand::Kind::PadButton;
            c.text = w[3];
            c.down = w[4] == "down";
            if (padButtonIndex(c.text) < 0) return fail("no gamepad button \"" + c.text + "\"");
        } else if (cmd == "pad" && n == 2) {
            // Has to follow the branch for down and up, which has the same word count; here the
            // last word is taken as an axis value.
            c.kind = ScriptCommand::Kind::PadAxis;
            c.text = w[3];
            const int axis = padAxisIndex(c.text);
            // A real button given a number gets its own message, since its name is not the
            // mistake.
            if (axis < 0 && padButtonIndex(c.text) >= 0) return fail("pad " + c.text + " takes down or up");
            if (axis < 0) return fail("no gamepad button or axis \"" + c.text + "\"");
            // A trigger rests at 0 and a stick axis at its middle, so "pad leftx -1.0" is accepted
            // while -1.0 on a trigger is refused.
            const float lowest = isTriggerAxis(axis) ? 0.f : -1.f;
            if (!num(1, c.value) || c.value < lowest || c.value > 1)
                return fail("pad " + c.text + " takes a value from " + (lowest < 0 ? "-1" : "0") + " to 1");
        } else if (cmd == "click" && n == 1) {
            c.kind = ScriptCommand::Kind::Click;
            c.text = w[3];
        } else if ((cmd == "screenshot" || cmd == "dump-scene" || cmd == "dump-prefs") && n == 1) {
            c.kind = cmd == "screenshot"   ? ScriptCommand::Kind::Screenshot
                     : cmd == "dump-scene" ? ScriptCommand::Kind::DumpScene
                                           : ScriptCommand::Kind::DumpPrefs;
            c.text = w[3];
        } else if (cmd == "focus" && n == 1 && (w[3] == "lost" || w[3] == "gained")) {
            c.kind = ScriptCommand::Kind::Focus;
            c.down = w[3] == "gained";
        } else if (cmd == "quit" && n == 0) {
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("unknown command or wrong arguments: \"" + cmd + "\"");
        }
        out.push_back(std::move(c));
    }
    // Commands run in time order; lines with the same time keep their order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return out;
}

bool readScriptFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    // Tested before opening, because some systems let a folder be opened as a file and fail only
    // on reading. With the error code overload a missing path does not throw; it goes on to the
    // open below.
    if (std::filesystem::is_directory(file, ec)) {
        error = "is a folder, not a script";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream ss;
    // An empty file sets the fail state on ss, not on in, so it is returned as empty text and
    // parses to no commands.
    ss << in.rdbuf();
    if (in.bad()) {
        error = std::strerror(errno);
        return false;
    }
    text = ss.str();
    return true;
}

bool usesPad(const std::vector<ScriptCommand>& commands) {
    return std::any_of(commands.begin(), commands.end(), [](const ScriptCommand& c) {
        return c.kind == ScriptCommand::Kind::PadButton || c.kind == ScriptCommand::Kind::PadAxis;
    });
}

bool ScriptPlayer::run(double realTime, ScriptHost& host, ScriptError& error) {
    // Allows for rounding in a clock built from small steps: 0.1 added ten times gives just under
    // 1, and a command at 1 still runs on that frame.
    constexpr double kEpsilon = 1e-9;
    while (next_ < commands_.size() && commands_[next_].at <= realTime + kEpsilon) {
        // The position moves on before the command is tried, so a failed one is not repeated by a
        // later call.
        const ScriptCommand& c = commands_[next_++];
        auto fail = [&](const std::string& msg) {
            error = {c.line, msg};
            return false;
        };
        switch (c.kind) {
        case ScriptCommand::Kind::Tap:
            // Down and up go out in the same call on pointer 0, the same pointer that "press 0"
            // uses.
            host.pointer(0, 0, c.point);
            host.pointer(0, 2, c.point);
            break;
        case ScriptCommand::Kind::Press:
            host.pointer(c.pointer, 0, c.point);
            break;
        case ScriptCommand::Kind::Move:
            host.pointer(c.pointer, 1, c.point);
            break;
        case ScriptCommand::Kind::Release:
            // A release line names no place, so the host is given a point outside the canvas.
            host.pointer(c.pointer, 2, {-1, -1});
            break;
        case ScriptCommand::Kind::Key:
            host.key(c.text, c.down);
            break;
        case ScriptCommand::Kind::PadButton:
        case ScriptCommand::Kind::PadAxis: {
            std::string why;
            const bool ok = c.kind == ScriptCommand::Kind::PadButton ? host.padButton(c.text, c.down, why)
                                                                     : host.padAxis(c.text, c.value, why);
            if (!ok) return fail("cannot drive the gamepad: " + why);
            break;
        }
        case ScriptCommand::Kind::Click: {
            // Looked up when the click is due, not when the script is parsed, so the object need
            // only exist by then.
            auto p = host.locate(c.text);
            if (!p) return fail("no live object \"" + c.text + "\" to click");
            host.pointer(0, 0, *p);
            host.pointer(0, 2, *p);
            break;
        }
        case ScriptCommand::Kind::Screenshot:
            if (!host.screenshot(c.text)) return fail("cannot save screenshot " + c.text);
            break;
        case ScriptCommand::Kind::DumpScene:
            if (!host.dumpScene(c.text)) return fail("cannot write " + c.text);
            break;
        case ScriptCommand::Kind::DumpPrefs:
            if (!host.dumpPrefs(c.text)) return fail("cannot write " + c.text);
            break;
        case ScriptCommand::Kind::Focus:
            host.windowFocus(c.down);
            break;
        case ScriptCommand::Kind::Quit:
            host.quit();
            // Leaves at once: commands after the quit do not run in this call, even those with the
            // same time, and finished() stays false while any remain.
            return true;
        }
    }
    return true;
}

} // namespace gb
