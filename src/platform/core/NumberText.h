#pragma once
// Floating-point numbers to and from decimal text, whatever the C locale. Standard libraries
// without floating-point <charconv> (the browser build's) get the same results through the C
// library.

#include <span>
#include <string_view>

namespace gb {

// The whole of text is one decimal number ("1.5", "-2", "3e2"); no leading spaces or '+'.
bool parseDouble(std::string_view text, double& out);
// The shortest text that reads back as the same float, written into buffer.
std::string_view formatFloat(float value, std::span<char, 32> buffer);

// The same through the C library; what the two above use where <charconv> has no floating point.
// Built everywhere so that tests hold both ways to one result.
bool parseDoubleC(std::string_view text, double& out);
std::string_view formatFloatC(float value, std::span<char, 32> buffer);

} // namespace gb
