// Level snapshots as a damaged disk or an edited save would leave them: the reader answers a snapshot or
// nothing, never a coordinate a float cannot hold, and what it answers is restored into a small level.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneManager.h"
#include "platform/runtime/AppHooks.h"
#include "platform/storage/SaveFiles.h"
#include "services/persistence/GameHelper.h"

namespace {
// A level with its snapshot keeper and one saveable crate, as a real level starts.
const char* const kLevel = R"({"name": "fuzz_level", "objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "GameHelper", "components": [{"type": "GameHelper", "levelID": 1}]},
  {"name": "Ground", "position": [0, -3, 0], "components": [{"type": "BoxCollider2D", "size": [40, 1]}]},
  {"name": "Crate A", "template": "templates/snapshot/Crate", "position": [-2.5, 0.125, 0]}
]})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Paths::SetContentDir(std::filesystem::path(PLATFORMER_SOURCE_DIR) / "data");
        Paths::SetSaveDir(std::filesystem::temp_directory_path() / "platformer-fuzz-snapshot");
        Log::SetQuiet(true);
        Layers::Load();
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
    // The restore itself, where a snapshot once crashed the game: a fresh engine for each input.
    Engine engine(EngineOptions{});
    for (auto& start : AppHooks::onStart) start(engine);
    SceneManager::LoadText(kLevel, "fuzz_level");
    engine.Frame();
    GameHelper* helper = GameHelper::activeGameHelper.get();
    if (!helper) std::abort();
    helper->Load();
    engine.Frame();
    engine.Frame();
    return 0;
}
