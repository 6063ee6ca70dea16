// Level snapshots as a damaged disk or an edited save would leave them: the reader answers a snapshot or
// nothing, and never a coordinate a float cannot hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/storage/SaveFiles.h"
#include "services/persistence/GameHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Paths::SetContentDir(std::filesystem::path(PLATFORMER_SOURCE_DIR) / "data");
        Paths::SetSaveDir(std::filesystem::temp_directory_path() / "platformer-fuzz-snapshot");
        Log::SetQuiet(true);
        return true;
    }();
    (void)ready;
    if (!SaveFiles::WriteText("level1.xml", std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    auto snapshot = GameHelper::Read("level1.xml");
    if (!snapshot) return 0;
    for (const auto& entry : snapshot->instances) {
        for (float c : {entry.position.x, entry.position.y, entry.position.z})
            if (!std::isfinite(c)) std::abort();
        (void)GameHelper::IsSaveableTemplate(entry.templatePath);
    }
    return 0;
}
