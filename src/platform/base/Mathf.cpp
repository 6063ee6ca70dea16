/*
 * Turns numbers into text and back with to_chars and from_chars, which ignore the locale.
 */
#include "platform/base/Mathf.h"

#include <cfenv>

namespace Mathf {
std::string FormatFloat(double v, int maxDecimals) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, maxDecimals);
    // A number too long for the buffer comes out as "0".
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        // 2.500000 ends as "2.5", and 3.000000 loses its point too and ends as "3".
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative value rounds to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::optional<double> ParseNumber(std::string_view text) {
    std::string s(text);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    for (char& c : s)
        if (c == ',') c = '.';
    // from_chars does not accept a leading plus.
    if (!s.empty() && s.front() == '+') s.erase(s.begin());
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number: "12px" gives nullopt, not 12.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace Mathf
