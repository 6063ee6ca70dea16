#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Reflect.h"

class Scene;
class Transform;

// Builds objects from scene and template data. Everything is checked before anything wakes:
// a bad file raises DataError naming the file, the object path and the field, and leaves nothing behind.
class SceneLoader {
public:
    // Every data file is read through these: nesting deeper than kMaxDepth, a file beyond kMaxFileSize,
    // malformed JSON and numbers beyond the double range are DataErrors naming the file.
    static constexpr int kMaxDepth = 128;
    static constexpr std::uintmax_t kMaxFileSize = 64u << 20;
    static json ParseFile(const std::filesystem::path& file);
    static json ParseText(const std::string& text, const std::string& source);

    // Fills `scene` from a scene document {"name": ..., "objects": [...]} and wakes its objects.
    // `beforeWake` runs once the whole scene is built and checked, before any of it wakes.
    static void LoadScene(Scene& scene, const json& doc, const std::string& source,
                          const std::function<void()>& beforeWake = {});

    // Builds a template or object document under `parent` (or at a root of `scene`) and wakes it.
    static GameObject* BuildObject(const json& objectDoc, const std::string& source, Scene* scene,
                                   Transform* parent, const Vector3* position = nullptr,
                                   const Quaternion* rotation = nullptr, bool copyOfLiveObject = false);

    // Builds a template document in a scene of its own without waking it, then removes it: a DataError for
    // anything, values included, that would make the same object in a scene fail.
    static void CheckObject(const json& objectDoc, const std::string& source);

    // A document of an object and its children with every reflected field; references to objects inside
    // the copy point to the copies, others keep pointing to the originals.
    static json Serialize(const GameObject& object);
};
