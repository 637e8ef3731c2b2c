// Reading JSON data files: damaged text becomes one problem at the place it
// names, never an exception, and typed reads say what they found.

#include "platform/core/JsonReader.h"

#include <gtest/gtest.h>
#include <string>

namespace gb {
namespace {

// A damaged text and the single report it must give, file name and path included.
struct ParseCase {
    const char* what;
    std::string text;
    std::string expected; // the one problem, formatted
};

// Each step of depth adds an object and an array, so two levels: nested(1) is {"a": [1]} and
// nested(100) is 200 levels deep.
std::string nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "{\"a\": [";
    s += "1";
    for (int i = 0; i < depth; ++i)
        s += "]}";
    return s;
}

TEST(JsonReader, DamagedTextIsOneProblemAtItsPlace) {
    // Syntax errors are placed by line and column under the path "/", since no document exists yet
    // to point into. Numbers out of range are placed by their JSON path and quoted as written,
    // even with 401 digits. In a path, a "/" inside a key becomes ~1 and a "~" becomes ~0, so
    // "a/b~" is shown as a~1b~0.
    const ParseCase cases[] = {
        {"syntax error", "{\"a\": 1,\n  \"b\": ]}",
         "x.json: /: malformed JSON at line 2, column 8: syntax error while parsing value - unexpected ']'; "
         "expected '[', '{', or a literal"},
        {"empty file", "",
         "x.json: /: malformed JSON at line 1, column 1: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
        {"member overflows a double", R"({"gravity": [0, 9], "size": {"w": -1e400}})",
         "x.json: /size/w: the number -1e400 is out of range"},
        {"element overflows a double", R"({"pos": [1, 2, 1e400]})",
         "x.json: /pos/2: the number 1e400 is out of range"},
        {"digits beyond any double", "{\"hp\": 1" + std::string(400, '0') + "}",
         "x.json: /hp: the number 1" + std::string(400, '0') + " is out of range"},
        {"key with a slash", R"({"a/b~": 1e999})", "x.json: /a~1b~0: the number 1e999 is out of range"},
        {"nesting too deep", nested(200),
         "x.json: " +
             [] {
                 std::string p;
                 // Each /a/0 stands for two levels, so 128 of them make the 256 allowed.
                 // nested(200) would go to 400, and the report names the place where the limit was
                 // met.
                 for (int i = 0; i < 128; ++i)
                     p += "/a/0";
                 return p;
             }() +
             ": nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        std::vector<LoadProblem> problems;
        EXPECT_FALSE(parseJson(c.text, "x.json", problems)) << c.what;
        // Exactly one problem, even if more of the text is damaged. It is an ASSERT because the
        // next line reads element 0.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0].format(), c.expected) << c.what;
    }
}

TEST(JsonReader, ParsesWhatTheGameWrites) {
    std::vector<LoadProblem> problems;
    // 200 levels, below the limit of 256.
    const auto doc = parseJson(nested(100), "x.json", problems);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(problems.empty());
    // The key "a" appears twice. The later value replaces the earlier one whole, without merging,
    // so x is gone and only y remains.
    const auto same =
        parseJson(R"({"b": [1, 2.5, "t", null, true], "a": {"x": -3}, "a": {"y": 4}})", "x.json", problems);
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, nlohmann::json::parse(R"({"b": [1, 2.5, "t", null, true], "a": {"y": 4}})"));
}

TEST(JsonReader, TypedReadsReportTypeAndRange) {
    const auto doc = nlohmann::json::parse(
        R"({"n": 7, "big": 3000000000, "neg": -3000000000, "f": 1.5, "huge": 1e300, "s": "x", "t": true})");
    std::vector<LoadProblem> problems;
    // The reader appends to the list it is given, so the reports can be compared in the order of
    // the calls.
    JsonReader r("x.json", problems);
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    EXPECT_TRUE(r.toInt(doc["n"], "/n", i));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(r.toFloat(doc["f"], "/f", f));
    EXPECT_EQ(f, 1.5f);
    // A whole number is accepted where a float is wanted. This also leaves f at 7, which the check
    // after the failed reads relies on.
    EXPECT_TRUE(r.toFloat(doc["n"], "/n", f));
    EXPECT_TRUE(r.toBool(doc["t"], "/t", b));
    EXPECT_TRUE(r.toString(doc["s"], "/s", s));
    EXPECT_TRUE(r.clean());

    // An int of 32 bits ends at 2147483647, so 3000000000 is refused and not wrapped around; the
    // negative one likewise.
    EXPECT_FALSE(r.toInt(doc["big"], "/big", i));
    EXPECT_FALSE(r.toInt(doc["neg"], "/neg", i));
    // A fraction is refused and not cut down to 1.
    EXPECT_FALSE(r.toInt(doc["f"], "/f", i));
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38.
    EXPECT_FALSE(r.toFloat(doc["huge"], "/huge", f));
    EXPECT_FALSE(r.toFloat(doc["s"], "/s", f));
    EXPECT_FALSE(r.toBool(doc["n"], "/n", b));
    // A refused read leaves its target as it was: i keeps the 7 from the first read and f the 7
    // read from "n".
    EXPECT_EQ(i, 7);
    EXPECT_EQ(f, 7.f);
    int missing = 0;
    // The path given is that of the surrounding object. It is empty for the document itself and
    // printed as "/", with the missing name in the message.
    r.read(doc, "gone", "", missing);
    std::vector<std::string> lines;
    for (const auto& p : problems)
        lines.push_back(p.format());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "x.json: /big: integer 3000000000 is out of range",
                         "x.json: /neg: integer -3000000000 is out of range",
                         "x.json: /f: expected an integer, found the number 1.5",
                         "x.json: /huge: the number 1e+300 is out of range",
                         "x.json: /s: expected a number, found a string",
                         "x.json: /n: expected true or false, found the number 7",
                         "x.json: /: missing field \"gone\"",
                     }));
    EXPECT_FALSE(r.clean());
}

TEST(LoadProblem, OneFormatForErrorsAndWarnings) {
    EXPECT_EQ((LoadProblem{"content/levels.json", "/data/0/waves", "needs at least 3 waves"}).format(),
              "content/levels.json: /data/0/waves: needs at least 3 waves");
    // The last member marks a warning. With false, or left out as in the first case, no "warning:"
    // appears; an empty path is printed as "/".
    EXPECT_EQ((LoadProblem{"physics.json", "", "cannot open", false}).format(),
              "physics.json: /: cannot open");
    EXPECT_EQ((LoadProblem{"content/levels.json", "/data/3/Boss", "no template named \"B\"", true}).format(),
              "content/levels.json: /data/3/Boss: warning: no template named \"B\"");
}

} // namespace
} // namespace gb
