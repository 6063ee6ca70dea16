#include "platform/core/Resources.h"

#include <filesystem>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"

namespace {
std::unordered_map<std::string, std::shared_ptr<const json>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const json>> cache;
    return cache;
}

std::filesystem::path TemplateFile(const std::string& path) { return Paths::Content(path + ".json"); }
}  // namespace

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

bool Resources::TemplateExists(const std::string& path) {
    if (Cache().count(path)) return true;
    std::error_code ec;
    return IsSafePath(path) && std::filesystem::is_regular_file(TemplateFile(path), ec);
}

std::shared_ptr<const json> Resources::LoadTemplate(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (!IsSafePath(path)) {
        Log::Warning("template path refused: \"" + path + "\"");
        return nullptr;
    }
    if (!TemplateExists(path)) return nullptr;
    try {
        auto doc = std::make_shared<const json>(SceneLoader::ParseFile(TemplateFile(path)));
        cache.emplace(path, doc);
        return doc;
    } catch (const DataError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

void Resources::ClearCache() { Cache().clear(); }

namespace {
GameObject* Build(const json& doc, const std::string& source, Transform* parent, const Vector3* position,
                  const Quaternion* rotation, bool copy) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    try {
        Scene* scene = parent ? parent->gameObject()->scene() : engine->activeScene();
        return SceneLoader::BuildObject(doc, source, scene, parent, position, rotation, copy);
    } catch (const DataError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

GameObject* FromTemplate(const Template& t, Transform* parent, const Vector3* position,
                         const Quaternion* rotation) {
    auto doc = Resources::LoadTemplate(t.path);
    if (!doc) {
        Log::Error("cannot instantiate missing template \"" + t.path + "\"");
        return nullptr;
    }
    return Build(*doc, t.path + ".json", parent, position, rotation, false);
}

GameObject* FromObject(GameObject* original, Transform* parent, const Vector3* position,
                       const Quaternion* rotation) {
    if (!original || !original->IsAlive()) return nullptr;
    json doc = SceneLoader::Serialize(*original);
    doc["active"] = original->activeSelf();
    doc["name"] = original->name + "(Clone)";
    Vector3 where = position ? *position : original->transform()->position();
    Quaternion turn = rotation ? *rotation : original->transform()->rotation();
    return Build(doc, "copy of \"" + original->name + "\"", parent, &where, &turn, true);
}
}  // namespace

GameObject* Instantiate(const Template& t, Transform* parent) {
    return FromTemplate(t, parent, nullptr, nullptr);
}
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    return FromTemplate(t, parent, &position, &rotation);
}
GameObject* Instantiate(GameObject* original, Transform* parent) {
    return FromObject(original, parent, nullptr, nullptr);
}
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return FromObject(original, parent, &position, &rotation);
}
