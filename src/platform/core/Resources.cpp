/*
 * Turns resource paths into parsed template documents, and documents into live GameObjects. One
 * static map keeps the parsed documents and another the result of each template check; ClearCache
 * empties both. A check parses the file, walks its objects and components with TemplateCheck,
 * follows the templates they name back through TemplateProblem, and then has
 * SceneLoader::CheckObject try the values. The Instantiate overloads go through FromTemplate or
 * FromObject to the shared Build, which turns a DataError into a log line and nullptr.
 */
#include "platform/core/Resources.h"

#include <filesystem>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"

namespace {
// Only LoadTemplate adds entries, after the path check and a successful parse, so a key found here
// needs no further test.
std::unordered_map<std::string, std::shared_ptr<const json>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const json>> cache;
    return cache;
}

std::filesystem::path TemplateFile(const std::string& path) { return Paths::Content(path + ".json"); }
}  // namespace

// Works on the text alone and never touches the disk. Only a whole ".." part is refused:
// "templates/../x" fails, while "templates/a..b" passes.
bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

// A cached template counts as existing even if its file has gone since. The error_code overload
// makes a file system error read as false instead of throwing.
bool Resources::TemplateExists(const std::string& path) {
    if (Cache().count(path)) return true;
    std::error_code ec;
    return IsSafePath(path) && std::filesystem::is_regular_file(TemplateFile(path), ec);
}

// Failures are not cached, so a damaged file is parsed and logged again at the next request. A
// missing file gives nullptr without a log line here; FromTemplate writes one. Callers share the
// cached document, which is const for that reason.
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

namespace {
std::unordered_map<std::string, std::string>& Problems() {
    static std::unordered_map<std::string, std::string> problems;
    return problems;
}

// Checks what a template file can be checked for without building it: component types, field names,
// run-time state, the data files its fields name and the templates it uses, also in text fields.
class TemplateCheck final : public LoadContext {
public:
    explicit TemplateCheck(std::string source) : source_(std::move(source)) {}
    // Nothing is built during this walk, so there is no object to hand to the callback and it is
    // dropped.
    void Resolve(int, std::function<void(GameObject*)>) override {}
    // The message starts with where_, so each step must set where_ before it can fail.
    [[noreturn]] void Fail(const std::string& problem) override {
        throw DataError(source_ + ": " + where_ + problem);
    }
    bool RefusesState() const override { return true; }

    // Recurses through the children, with `path` naming the parents: a child "Body" of "Orvik" is
    // reported as 'Orvik/Body', and an unnamed object as 'GameObject'. The first problem found
    // throws and ends the whole walk.
    void Object(const json& o, const std::string& path) {
        if (!o.is_object()) return;  // the builder reports the shape of objects
        std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "";
        std::string here = path + (path.empty() ? "" : "/") + (name.empty() ? "GameObject" : name);
        if (o.contains("template") && o["template"].is_string()) {
            std::string inner = o["template"].get<std::string>();
            where_ = "object '" + here + "': field 'template': ";
            if (!Resources::TemplateExists(inner)) Fail("missing template \"" + inner + "\"");
            // The inner template is checked by a TemplateCheck of its own, so where_ still names
            // this object when its problem is passed on.
            if (std::string problem = Resources::TemplateProblem(inner); !problem.empty()) Fail(problem);
        }
        for (const char* list : {"components", "overrides"})
            if (o.contains(list) && o[list].is_array())
                for (const auto& c : o[list]) Component(c, here);
        if (o.contains("children") && o["children"].is_array())
            for (const auto& child : o["children"]) Object(child, here);
    }

private:
    // Entries without a text "type" are skipped here without a report; the rest must name a
    // registered type and only fields that type has.
    void Component(const json& c, const std::string& here) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return;
        std::string typeName = c["type"].get<std::string>();
        where_ = "object '" + here + "': component '" + typeName + "': ";
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (!type) Fail("unknown component type");
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            // These keys belong to the entry itself and are not looked up among the type's fields.
            if (key == "type" || key == "child" || key == "enabled") continue;
            where_ = "object '" + here + "': component '" + typeName + "': field '" + key + "': ";
            const FieldInfo* f = type->FindField(key);
            if (!f) Fail("unknown field");
            if (f->state) Fail("run-time state, not a setting: a data file cannot set it");
            if (!f->names.empty() && it->is_string()) {
                // The error is caught and thrown again through Fail so that it also names the
                // object, component and field.
                try {
                    DataFileChecks::Run(f->names, it->get<std::string>());
                } catch (const DataError& e) {
                    Fail(e.what());
                }
            }
            // A text that merely looks like a template path is no error: it is followed only when
            // such a template exists.
            if (it->is_string() && it->get<std::string>().starts_with("templates/") &&
                Resources::TemplateExists(it->get<std::string>()))
                if (std::string problem = Resources::TemplateProblem(it->get<std::string>());
                    !problem.empty())
                    Fail(problem);
        }
    }

    std::string source_, where_;
};
}  // namespace

// The result is kept under the path, success included, so the file is not read again until
// ClearCache. The empty entry stored first also ends longer cycles: if A names B and B names A,
// the check of B finds the entry of A and returns. A missing or refused path gives "" as well, so
// callers test TemplateExists first.
std::string Resources::TemplateProblem(const std::string& path) {
    auto& problems = Problems();
    if (auto it = problems.find(path); it != problems.end()) return it->second;
    problems[path] = "";  // a template that names itself is not checked twice
    std::string problem;
    if (IsSafePath(path) && TemplateExists(path)) {
        std::string source = TemplateFile(path).string();
        try {
            json doc = SceneLoader::ParseFile(TemplateFile(path));
            if (!doc.is_object())
                throw DataError(source + ": a template is an object {...}, got " +
                                reflect_detail::Describe(doc));
            TemplateCheck check(source);
            check.Object(doc, "");
            // Built once as a scene would build it, so its values are checked at the load of the scene
            // that reaches it, not when a boss or a shot is made in the middle of play.
            SceneLoader::CheckObject(doc, source);
        } catch (const DataError& e) {
            problem = e.what();
        }
    }
    problems[path] = problem;
    return problem;
}

// Both maps go together, so a changed file is parsed and checked anew. Documents still held
// through a shared_ptr stay valid.
void Resources::ClearCache() {
    Cache().clear();
    Problems().clear();
}

namespace {
// The object goes into the parent's scene, or into the active scene when there is no parent. Null
// position or rotation pointers are passed on as they are; without a current engine the result is
// nullptr.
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
    return Build(*doc, TemplateFile(t.path).string(), parent, position, rotation, false);
}

// Copies by serializing the original and building the result like a template. Position and
// rotation left out are taken from the original's transform, so unlike FromTemplate this never
// passes null for them. Copying a copy adds the suffix again: "X(Clone)(Clone)".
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
