#pragma once
#include <array>
#include <map>
#include <string>

// The table of translation slots: every translation array in the game has these 13 slots in this order.
class LangSource {
public:
    static constexpr int SlotCount = 13;
    static const std::array<std::string, SlotCount> arr;     // codes in slot order; slot 0 is "en"
    static const std::map<std::string, std::string> src;     // code -> the language's Russian name
    static const std::array<std::string, SlotCount> arrSrc;  // Russian display names in slot order

    // The slot of a table code, or -1 (Russian and unknown codes have none).
    static int SlotOf(const std::string& code);
};
