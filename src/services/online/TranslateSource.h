#pragma once
#include <array>
#include <string>

// One text to translate: the Russian source and its 13 translation slots, in the language table's order.
struct TranslateSource {
    std::string src;
    std::string result;  // not used
    std::array<std::string, 13> translates{};

    explicit TranslateSource(std::string source = "") : src(std::move(source)) {}
};
