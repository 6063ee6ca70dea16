#pragma once
#include <string>
#include <vector>

// Picks a text's version for the stored language code.
class DrommSystem {
public:
    // "ru" (or no code) the Russian text, "en" the English one, a table code its slot, any other code slot 0.
    // A slot the array does not have answers the English text.
    static std::string GetTranslate(const std::vector<std::string>& Translates, const std::string& Rus,
                                    const std::string& Eng);
    // The same choice for a code already read; labels that refresh themselves use it too.
    static std::string ForCode(const std::string& code, const std::vector<std::string>& Translates,
                               const std::string& Rus, const std::string& Eng);
};
