/*
 * Runs the same inputs through two implementations of number reading and writing and requires them
 * to agree. Reading is checked against a table of accepted and refused texts, writing by reading
 * the text back.
 */
#include "platform/core/NumberText.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace gb {
namespace {

// The <charconv> way and the C-library way read and write numbers alike.
TEST(NumberText, BothWaysParseTheSameTexts) {
    // The C library's strtod alone would take a leading space, a plus sign and 0x10, so the
    // refusals here are stricter than its own rules.
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5}, {"-2", true, -2},    {"3e2", true, 300}, {".25", true, 0.25}, {"0", true, 0},
        {"", false, 0},     {" 1", false, 0},    {"+1", false, 0},   {"1x", false, 0},    {"0x10", false, 0},
        {"1.5s", false, 0}, {"1e999", false, 0}, {"-", false, 0},    {"e3", false, 0},
    };
    for (const auto& c : cases) {
        // No case expects -7, so an output that was never written cannot pass for a result.
        double a = -7, b = -7;
        EXPECT_EQ(parseDouble(c.text, a), c.ok) << c.text;
        EXPECT_EQ(parseDoubleC(c.text, b), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(a, c.value) << c.text;
            EXPECT_EQ(b, c.value) << c.text;
        }
    }
}

TEST(NumberText, BothWaysWriteTheShortestTextThatReadsBack) {
    for (const float v :
         {0.f, -0.f, 0.1f, 1.5f, -2.25f, 100.f, 1e-7f, 123456.7f, 1234567.f, 3e10f, 1.f / 3}) {
        std::array<char, 32> a{}, b{};
        const std::string viaStd(formatFloat(v, a)), c(formatFloatC(v, b));
        EXPECT_EQ(viaStd, c) << v;
        // 0 and -0 compare equal here, so the sign of zero is covered only by the comparison of
        // the two texts above.
        EXPECT_EQ(std::stof(c), v) << c;
    }
}

} // namespace
} // namespace gb
