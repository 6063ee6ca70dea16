// Preference stores as a crash, a full disk or a hand edit could leave them: what is readable is kept.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "platform/base/Log.h"
#include "platform/storage/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Log::SetQuiet(true), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = Prefs::ParseStore(text);
    if (!parsed) return 0;
    // A store that was read must survive being written and read again unchanged.
    static const auto dir = std::filesystem::temp_directory_path() / "platformer-fuzz-prefs";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json", std::ios::binary) << text;
    Prefs::Open(dir);
    for (const auto& [key, value] : parsed->values) {
        if (!Prefs::HasKey(key)) std::abort();
        if (auto* f = std::get_if<float>(&value); f && !std::isnan(*f) && Prefs::GetFloat(key) != *f)
            std::abort();
        if (auto* i = std::get_if<int>(&value); i && Prefs::GetInt(key) != *i) std::abort();
    }
    Prefs::SetInt("fuzz.touched", 1);
    Prefs::Close();
    Prefs::Open(dir);
    if (Prefs::GetInt("fuzz.touched") != 1) std::abort();
    Prefs::Close();
    return 0;
}
