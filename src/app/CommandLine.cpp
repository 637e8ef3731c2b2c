/*
 * Turns the program's arguments into an Options value and holds the help text. parseCommandLine
 * walks argv once from left to right; an option that takes a value consumes the next argument,
 * which is checked before it is stored. The first bad argument ends the parse with a message and
 * no options, so a caller never sees a half-filled result. When a single-valued option is repeated
 * the last one wins, while --pref pairs pile up in order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace gb {
namespace {

// The whole text must be the number: "12x", an empty string, a leading space or a plus sign all
// fail, as does a value too large for T. A minus sign is accepted only when T is signed, so --seed
// refuses "-1".
template <class T> bool parseNumber(std::string_view s, T& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing past U+10FFFF. Saved strings are written out as JSON text, which must be UTF-8.
bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // Length of the sequence by its first byte; 0 marks bytes that cannot start one:
        // continuation bytes 0x80 to 0xbf, 0xc0 and 0xc1 (always overlong), and 0xf5 upward (past
        // U+10FFFF).
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xc2 && lead < 0xe0 ? 2
                           : lead >= 0xe0 && lead < 0xf0 ? 3
                           : lead >= 0xf0 && lead < 0xf5 ? 4
                                                         : 0;
        // Checked before the loop below reads the continuation bytes, so a sequence cut off at the
        // end of the text is never read past it.
        if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) return false;
        // The mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for lengths 2, 3
        // and 4. For the bytes c3 a9 that gives 3, and the next byte makes it (3 << 6) | 0x29 =
        // 0xe9.
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        // Catches what the lead byte alone cannot: e0 80 80 decodes to 0, below 0x800, and so is
        // overlong; ed a0 80 gives the surrogate 0xd800; f4 90 80 80 gives 0x110000.
        const char32_t smallest = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < smallest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace

// The defaults quoted here, 1280x720 and 40, are written by hand and have to follow the initial
// values in Options.
std::string usageText() {
    return "usage: gatebreak [options]\n"
           "  --headless            no window and no audio device; frames run as fast as possible\n"
           "  --frames N            quit after N frames\n"
           "  --seed N              seed of the random generator\n"
           "  --data-dir DIR        folder of the saved progress\n"
           "  --assets DIR          root of the assets\n"
           "  --lang en|vi          language instead of the device's\n"
           "  --pref KEY=VALUE      write a saved key before the first scene (repeatable)\n"
           "  --scene 0|1|2|showcase|gallery   first scene to load\n"
           "  --script FILE         play an input script\n"
           "  --screenshot FILE     at exit, save the last frame as PNG\n"
           "  --dump-scene FILE     at exit, write the live scene as JSON\n"
           "  --dump-prefs FILE     at exit, write every saved key as JSON\n"
           "  --size WxH            window size, or the size of headless pictures (default 1280x720)\n"
           "  --no-ads              no rewarded video is ever ready and no advert is shown\n"
           "  --autoplay            a built-in player plays\n"
           "  --validate-content    check all content and exit\n"
           "  --bench               run the stress battle and print frame-time figures\n"
           "  --bench-monsters N    monsters kept alive in the stress battle (default 40)\n";
}

// `error` has to be empty on entry: the numeric options write their own message only if none is
// there, so older text would be reported in its place.
std::optional<Options> parseCommandLine(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves i onto the value, so the outer loop does not read it as an option. Whatever comes
        // next is taken, even if it looks like an option: "--lang --bench" fails as a bad
        // language.
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            auto v = value(a);
            long long n = 0;
            // 0 is allowed. A missing value has already set "needs a value", which the check on
            // error keeps.
            if (!v || !parseNumber(*v, n) || n < 0) {
                if (error.empty()) error = "--frames needs a whole number of frames";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            auto v = value(a);
            unsigned long long n = 0;
            if (!v || !parseNumber(*v, n)) {
                if (error.empty()) error = "--seed needs a whole number";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--data-dir" || a == "--assets" || a == "--script" || a == "--screenshot" ||
                   a == "--dump-scene" || a == "--dump-prefs") {
            auto v = value(a);
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = std::string(a) + " needs a path";
                return std::nullopt;
            }
            // The last arm takes whatever is left, so a path option added to the condition above
            // needs an arm of its own here, or its value lands in dumpPrefs.
            std::string& target = a == "--data-dir"     ? o.dataDir
                                  : a == "--assets"     ? o.assetsDir
                                  : a == "--script"     ? o.script
                                  : a == "--screenshot" ? o.screenshot
                                  : a == "--dump-scene" ? o.dumpScene
                                                        : o.dumpPrefs;
            target = std::string(*v);
        } else if (a == "--size") {
            auto v = value(a);
            if (!v) return std::nullopt;
            const auto x = v->find('x');
            int w = 0, h = 0;
            // Splits at the first lower-case x: "1280x720" gives 1280 and 720. With nothing before
            // or after the x, one half is empty and parseNumber turns it down.
            if (x == std::string_view::npos || !parseNumber(v->substr(0, x), w) ||
                !parseNumber(v->substr(x + 1), h) || w < 320 || h < 240 || w > 7680 || h > 4320) {
                error = "--size takes WIDTHxHEIGHT, from 320x240 to 7680x4320";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--lang") {
            auto v = value(a);
            if (!v) return std::nullopt;
            if (*v != "en" && *v != "vi") {
                error = "--lang takes en or vi";
                return std::nullopt;
            }
            o.lang = std::string(*v);
        } else if (a == "--pref") {
            auto v = value(a);
            if (!v) return std::nullopt;
            // Only the first equals sign splits, so "a=b=c" saves "b=c" under "a". "k=" is valid
            // and gives an empty value; "=v" has no key and is refused.
            const auto eq = v->find('=');
            if (eq == std::string_view::npos || eq == 0) {
                error = "--pref takes KEY=VALUE";
                return std::nullopt;
            }
            // One check on the whole argument covers both halves, since the equals sign is a
            // single byte that never occurs inside a longer UTF-8 sequence.
            if (!isUtf8(*v)) {
                error = "--pref KEY=VALUE must be UTF-8 text";
                return std::nullopt;
            }
            o.prefs.emplace_back(std::string(v->substr(0, eq)), std::string(v->substr(eq + 1)));
        } else if (a == "--scene") {
            auto v = value(a);
            if (!v) return std::nullopt;
            if (*v != "0" && *v != "1" && *v != "2" && *v != "showcase" && *v != "gallery") {
                error = "--scene takes 0, 1, 2, showcase or gallery";
                return std::nullopt;
            }
            o.scene = std::string(*v);
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--validate-content") {
            o.validateContent = true;
        } else if (a == "--bench") {
            o.bench = true;
        } else if (a == "--bench-monsters") {
            auto v = value(a);
            long long n = 0;
            // Read as long long and range-checked first, so the cast to int below cannot lose
            // anything.
            if (!v || !parseNumber(*v, n) || n < 1 || n > kMostBenchMonsters) {
                if (error.empty()) {
                    error = "--bench-monsters needs a whole number from 1 to " +
                            std::to_string(kMostBenchMonsters);
                }
                return std::nullopt;
            }
            o.benchMonsters = static_cast<int>(n);
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still ends in an
            // error instead of the help.
            o.help = true;
        } else {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
    }
    return o;
}

} // namespace gb
