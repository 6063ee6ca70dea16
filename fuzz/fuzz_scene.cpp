// Scene and template documents as a level designer's broken file or a hostile download would hand them
// to the loader: every input ends in a loaded scene or a DataError, never a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/runtime/AppHooks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Paths::SetContentDir(std::filesystem::path(PLATFORMER_SOURCE_DIR) / "data");
        Paths::SetSaveDir(std::filesystem::temp_directory_path() / "platformer-fuzz-scene");
        Log::SetQuiet(true);
        Layers::Load();
        return true;
    }();
    (void)ready;
    // A fresh engine for each input, as each test has: one input's objects never meet the next one's.
    Engine engine(EngineOptions{});
    for (auto& start : AppHooks::onStart) start(engine);
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        json doc = SceneLoader::ParseText(text, "fuzz.json");
        // A template is one object document; a scene holds "objects".
        if (doc.is_object() && !doc.contains("objects") && doc.contains("components"))
            SceneLoader::BuildObject(doc, "fuzz.json", engine.activeScene(), nullptr);
        else
            SceneManager::LoadText(text, "fuzz");
        engine.Frame();
        engine.Frame();
    } catch (const DataError&) {
    }
    return 0;
}
