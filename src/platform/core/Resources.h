#pragma once
#include <memory>
#include <string>

#include "platform/base/Vector.h"
#include "platform/core/Reflect.h"

// An object template addressed by resource path ("templates/enemies/Orvik"), as data fields hold it.
struct Template {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Template&) const = default;
};

// Content loaded by path from the content folder, parsed once and kept.
class Resources {
public:
    // The parsed template, or nullptr (logged) when the path names no template or the file is damaged.
    static std::shared_ptr<const json> LoadTemplate(const std::string& path);
    static bool TemplateExists(const std::string& path);
    // Why a template a field names cannot be used ("" when it can): its file and the data files it names
    // are read and checked once, so a scene that refers to a broken template fails at its own load.
    static std::string TemplateProblem(const std::string& path);
    // Resource paths stay inside the content folder: no absolute paths, no "..".
    static bool IsSafePath(const std::string& path);
    static void ClearCache();
};

template <>
struct Codec<Template> {
    static void Read(const json& v, Template& out, LoadContext& ctx) {
        if (v.is_null()) {
            out = {};
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a template path, got " + reflect_detail::Describe(v));
        out.path = v.get<std::string>();
        if (!out.path.empty() && !Resources::TemplateExists(out.path))
            ctx.Fail("missing template \"" + out.path + "\"");
        if (!out.path.empty())
            if (std::string problem = Resources::TemplateProblem(out.path); !problem.empty())
                ctx.Fail(problem);
    }
    static json Write(const Template& t) { return t.path.empty() ? json(nullptr) : json(t.path); }
};

// Builds a template, or copies an object with its children, and wakes the copy.
// Returns nullptr (logged) when the template cannot be built.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation = {},
                        Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation = {},
                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Vector3 position,
                                                        Quaternion rotation = {},
                                                        Transform* parent = nullptr) {
    GameObject* copy = original ? Instantiate(original->gameObject(), position, rotation, parent) : nullptr;
    return copy ? copy->template GetComponent<T>() : nullptr;
}
