/*
 * Converts between floating-point numbers and text by two routes. The C library route is always
 * compiled; parseDouble and formatFloat use <charconv> where the library's feature macro announces
 * it and otherwise forward to the C route. Formatted text is a view into the caller's buffer, so
 * it lasts only as long as that buffer.
 */
#include "platform/core/NumberText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gb {

bool parseDoubleC(std::string_view text, double& out) {
    // strtod also reads what from_chars refuses: leading blanks, a '+', hexadecimal.
    if (text.empty() || text.front() == ' ' || text.front() == '\t' || text.front() == '+' ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    // strtod needs a terminating nul, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = v;
    return true;
}

// 1000 is shorter fixed (1000 against 1e+03), 100000 is shorter scientific (1e+05), and 10000 ties
// at five characters and stays fixed.
std::string_view formatFloatC(float value, std::span<char, 32> buffer) {
    // The shorter of the fewest digits in scientific and in fixed notation, fixed on a tie,
    // as <charconv> chooses.
    auto shortest = [value](const char* format, int from, int to, std::array<char, 64>& out) {
        int n = 0;
        // Precision grows until the text reads back as the same float; 8 decimals in scientific
        // form are 9 significant digits, enough for every finite float.
        for (int p = from; p <= to; ++p) {
            n = std::snprintf(out.data(), out.size(), format, p, static_cast<double>(value));
            if (n > 0 && n < static_cast<int>(out.size()) && std::strtof(out.data(), nullptr) == value)
                return n;
        }
        return n > 0 && n < static_cast<int>(out.size()) ? n : 0;
    };
    std::array<char, 64> sci{}, fixed{};
    const int ns = shortest("%.*e", 0, 8, sci);
    const int nf = shortest("%.*f", 0, 50, fixed);
    const bool useFixed = nf > 0 && nf <= ns && nf < static_cast<int>(buffer.size());
    const std::array<char, 64>& pick = useFixed ? fixed : sci;
    const int n = std::min(useFixed ? nf : ns, static_cast<int>(buffer.size()) - 1);
    std::copy_n(pick.data(), n, buffer.data());
    buffer[static_cast<std::size_t>(n)] = '\0';
    return {buffer.data(), static_cast<std::size_t>(n)};
}

#if defined(__cpp_lib_to_chars)

bool parseDouble(std::string_view text, double& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so the end must be checked too; out
    // may already be written by then, so read it only after true.
    return ec == std::errc{} && end == text.data() + text.size();
}

std::string_view formatFloat(float value, std::span<char, 32> buffer) {
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data())};
}

#else

bool parseDouble(std::string_view text, double& out) {
    return parseDoubleC(text, out);
}

std::string_view formatFloat(float value, std::span<char, 32> buffer) {
    return formatFloatC(value, buffer);
}

#endif

} // namespace gb
