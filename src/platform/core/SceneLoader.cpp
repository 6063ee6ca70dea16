/*
 * Turns JSON scene and template documents into live objects, and live objects back into documents.
 * A Builder walks a document recursively, creates the objects as it goes and queues every
 * reference between objects until all of them exist. Construct wraps that walk: it holds lifecycle
 * back, lets the Builder settle the queued references, and destroys what was created if any step
 * throws. Only after that are the roots activated, so no object wakes beside a half-built one. A
 * template is built inside its own id scope and error location, and the instance's own keys are
 * laid over the result.
 */
#include "platform/core/SceneLoader.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLayout.h"

namespace {
using IdScope = std::unordered_map<int, GameObject*>;

// The keys an object may have, for plain objects and template instances alike. Build refuses any
// other key, so a misspelt one is an error and not silently ignored. A new key must be added here
// as well as where it is read.
const char* const kObjectKeys[] = {"id",       "name",      "tag",   "layer",      "active",
                                   "position", "rotation",  "scale", "components", "children",
                                   "template", "overrides", "ids"};

// Serves one build and is then dropped. While it walks, path_, component_ and field_ hold the
// current place in the document for error messages, and scope_ holds the ids visible at that
// place. Fail always throws, so code after it may rely on the checked condition, and nothing needs
// tidying up before it.
class Builder final : public LoadContext {
public:
    // With liveIds a reference that matches no id in the document may still name a live object by
    // its instance id, and run-time state is accepted. This is meant for copies of live objects.
    Builder(Engine& engine, std::string source, bool liveIds)
        : engine_(engine), source_(std::move(source)), liveIds_(liveIds) {}

    // The target may stand further down in the document, so the call is only queued and Finish
    // makes it. Location, file and id scope are stored now because all three will have moved on by
    // then.
    void Resolve(int id, std::function<void(GameObject*)> apply) override {
        fixups_.push_back({id, std::move(apply), Where(), source_, scope_});
    }

    [[noreturn]] void Fail(const std::string& problem) override {
        throw DataError(source_ + ": " + Where() + problem);
    }

    // A copy of a live object carries its run-time state; a file never sets it.
    bool RefusesState() const override { return !liveIds_; }

    // Reads the name first so that the error for an unknown key can say which object holds it. A
    // template instance comes back here through BuildInstance with the template's document, so a
    // template may itself be an instance of another.
    GameObject* Build(const json& doc, Scene* scene, Transform* parent) {
        if (!doc.is_object()) Fail("expected an object {...}, got " + reflect_detail::Describe(doc));
        std::string name = doc.contains("name") ? ReadString(doc["name"], "name") : "";
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) ==
                std::end(kObjectKeys)) {
                path_.push_back(name.empty() ? "GameObject" : name);
                Fail("unknown key \"" + it.key() + "\"");
            }
        if (doc.contains("template")) return BuildInstance(doc, name, scene, parent);
        if (doc.contains("overrides")) Fail("\"overrides\" belongs to template instances");
        if (doc.contains("ids")) Fail("\"ids\" belongs to template instances");
        return BuildPlain(doc, name.empty() ? "GameObject" : name, scene, parent);
    }

    // A template of several roots, {"objects": [...]} (a level's rig), spreads into the scene's roots where
    // an entry of "objects" names it; "ids" ({"Root/child": id}) gives ids of the scene to objects inside it.
    void BuildRoots(const json& doc, Scene* scene, std::vector<GameObject*>& roots) {
        // The template is loaded here only to see whether it is a group. A single-object template,
        // a missing one and a plain object all go to Build, which also reports the missing one.
        std::shared_ptr<const json> group;
        if (doc.is_object() && doc.contains("template") && doc["template"].is_string())
            group = Resources::LoadTemplate(doc["template"].get<std::string>());
        if (!group || !group->is_object() || !group->contains("objects")) {
            roots.push_back(Build(doc, scene, nullptr));
            return;
        }
        const std::string templatePath = doc["template"].get<std::string>();
        path_.push_back(templatePath);
        // A group has no single object that a name, position or override could apply to, so every
        // key but "ids" is refused.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "template" && it.key() != "ids")
                Fail("a template of several objects takes only \"ids\", not \"" + it.key() + "\"");
        if (!(*group)["objects"].is_array()) Fail("the template's \"objects\" is not a list");
        path_.pop_back();
        // Kept apart from `roots` so that the "ids" lookup below searches this group alone and
        // cannot match a root of the same name built earlier.
        std::vector<GameObject*> built;
        InTemplate(templatePath, [&] {
            for (const auto& o : (*group)["objects"]) built.push_back(Build(o, scene, nullptr));
        });
        roots.insert(roots.end(), built.begin(), built.end());
        if (!doc.contains("ids")) return;
        path_.push_back(templatePath);
        // Splits the path at its first slash: "Rig/Arm/Hand" picks the root "Rig" and asks its
        // transform for "Arm/Hand", while "Rig" alone is the root itself. The first root with that
        // name decides, even when the rest of the path is not found under it.
        RegisterInnerIds(doc["ids"], [&](const std::string& path) -> GameObject* {
            size_t slash = path.find('/');
            for (GameObject* r : built) {
                if (r->name != path.substr(0, slash)) continue;
                if (slash == std::string::npos) return r;
                Transform* t = r->transform()->Find(path.substr(slash + 1));
                return t ? t->gameObject() : nullptr;
            }
            return nullptr;
        });
        path_.pop_back();
    }

    // Places one layout piece. The template keeps its own z, and a scaled piece multiplies the
    // template's scale: a template of scale (2, 1) on a 3 by 1 rectangle becomes (6, 1). The
    // product is checked again because two factors within the limit can exceed it together.
    GameObject* BuildPiece(const SceneLayout::Piece& piece, Scene* scene) {
        GameObject* go = Build(json{{"template", piece.templatePath}}, scene, nullptr);
        Transform* t = go->transform();
        Vector3 p = t->localPosition();
        t->SetLocalPosition({piece.position.x, piece.position.y, p.z});
        if (piece.scaled) {
            Vector3 s = t->localScale();
            s.x *= piece.size.x;
            s.y *= piece.size.y;
            Within(s, kMaxScale);
            t->SetLocalScale(s);
        }
        return go;
    }

    // Settles the queued references once every object exists. Id 0 means "no object" and passes
    // null. Other ids are looked up in the scope where the reference was written, then, for copies
    // of live objects, among the engine's objects. The document comes first so that references
    // inside a copy land on the copy and not on its original.
    void Finish() {
        for (auto& f : fixups_) {
            GameObject* target = nullptr;
            if (f.id != 0) {
                auto it = f.scope->find(f.id);
                if (it != f.scope->end())
                    target = it->second;
                else if (liveIds_)
                    target = engine_.FindObjectByInstanceId(f.id);
                if (!target)
                    throw DataError(f.source + ": " + f.where + "dangling reference to id " +
                                    std::to_string(f.id));
            }
            // The walk is over and path_ is empty, so the stored location is put back for any
            // error that `apply` raises.
            where_ = f.where;
            source_ = f.source;
            f.apply(target);
        }
        // Where() prefers where_ to the current path, so a value left here would mislabel later
        // errors.
        where_.clear();
    }

    // Objects in the order they were created, a parent before its children. Construct uses the
    // list to undo a failed build.
    const std::vector<GameObject*>& created() const { return created_; }

private:
    // A reference waiting for Finish. `where` and `source` are copies, since the builder's own
    // strings change as the walk goes on. `scope` points at rootScope_ or at a map owned by
    // scopes_, and both last as long as the builder.
    struct Fixup {
        int id;
        std::function<void(GameObject*)> apply;
        std::string where;
        std::string source;
        IdScope* scope;
    };

    // Builds the message prefix from whatever is set: path_ {"Player", "Gun"} with component_
    // "Light" and field_ "color" gives "object 'Player/Gun': component 'Light': field 'color': ".
    // Code that sets one of these must clear it when done, or the next error names the wrong
    // place.
    std::string Where() const {
        if (!where_.empty()) return where_;
        std::string w;
        if (!path_.empty()) {
            w = "object '";
            for (size_t i = 0; i < path_.size(); ++i) w += (i ? "/" : "") + path_[i];
            w += "': ";
        }
        if (!component_.empty()) w += "component '" + component_ + "': ";
        if (!field_.empty()) w += "field '" + field_ + "': ";
        return w;
    }

    // Leaves field_ empty on success, so a caller that needs a field name in later errors must set
    // it again after this call.
    std::string ReadString(const json& v, const char* key) {
        field_ = key;
        if (!v.is_string()) Fail("expected a text, got " + reflect_detail::Describe(v));
        field_.clear();
        return v.get<std::string>();
    }

    // Touches only what the document mentions. On an instance it runs after the template is built,
    // so keys that are absent keep the template's values.
    void ApplyCommon(GameObject& go, const json& doc) {
        if (doc.contains("tag")) go.tag = ReadString(doc["tag"], "tag");
        if (doc.contains("layer")) {
            field_ = "layer";
            const json& l = doc["layer"];
            // Stays -1 for a value that is neither a text nor a whole number, such as 2.5 or a
            // list, and the range check below then refuses it.
            int layer = -1;
            if (l.is_string()) layer = Layers::NameToLayer(l.get<std::string>());
            if (l.is_number_integer())
                layer = int(reflect_detail::ReadWhole(l, 0, Layers::kCount - 1, *this));
            if (layer < 0 || layer >= Layers::kCount) Fail("unknown layer " + reflect_detail::Describe(l));
            go.SetLayer(layer);
            field_.clear();
        }
        if (doc.contains("active")) {
            bool active = true;
            field_ = "active";
            Codec<bool>::Read(doc["active"], active, *this);
            field_.clear();
            go.SetActive(active);
        }
        Transform* t = go.transform();
        if (doc.contains("position")) {
            field_ = "position";
            Vector3 p = t->localPosition();
            Codec<Vector3>::Read(doc["position"], p, *this);
            Within(p, kMaxCoordinate);
            t->SetLocalPosition(p);
        }
        if (doc.contains("rotation")) {
            field_ = "rotation";
            Vector3 e = t->localEulerAngles();
            // A single number is a turn about z: 90 gives (0, 0, 90) and drops any x or y turn the
            // template had. The list form goes through the codec instead.
            if (doc["rotation"].is_number())
                e = {0, 0, reflect_detail::ReadFloat(doc["rotation"], *this)};
            else
                Codec<Vector3>::Read(doc["rotation"], e, *this);
            Within(e, kMaxAngle);
            t->SetLocalEulerAngles(e);
        }
        if (doc.contains("scale")) {
            field_ = "scale";
            Vector3 s = t->localScale();
            // A single number scales all three axes, so 2 gives (2, 2, 2). A list of two values
            // always ends with z = 1, whatever z the template had.
            if (doc["scale"].is_number()) {
                float k = reflect_detail::ReadFloat(doc["scale"], *this);
                s = {k, k, k};
            } else {
                s.z = 1;
                Codec<Vector3>::Read(doc["scale"], s, *this);
                if (doc["scale"].is_array() && doc["scale"].size() == 2) s.z = 1;
            }
            Within(s, kMaxScale);
            t->SetLocalScale(s);
        }
        field_.clear();
    }

    // Far beyond any level, yet small enough that the physics world's bounds stay finite.
    static constexpr float kMaxCoordinate = 1e6f, kMaxAngle = 1e6f, kMaxScale = 1e4f;

    // The comparison is written as "not within" so that NaN fails too: every comparison with NaN
    // is false, and a plain "greater than" test would let it through. Infinity is refused by the
    // same test.
    void Within(const Vector3& v, float limit) {
        for (float c : {v.x, v.y, v.z})
            if (!(std::fabs(c) <= limit))
                Fail("out of range for the field (-" + std::to_string(int(limit)) + " to " +
                     std::to_string(int(limit)) + "), got " + std::to_string(c));
    }

    // Ids need to be unique only within one scope, so two instances of the same template may
    // repeat the template's ids. One object can be known by two ids, one in the template's scope
    // and one in the scope of the file that uses it.
    void RegisterId(const json& doc, GameObject& go) {
        if (!doc.contains("id")) return;
        field_ = "id";
        if (!doc["id"].is_number_integer())
            Fail("expected a whole number, got " + reflect_detail::Describe(doc["id"]));
        int id = int(reflect_detail::ReadWhole(doc["id"], INT_MIN, INT_MAX, *this));
        if (id == 0) Fail("id 0 is reserved for \"no object\"");
        if (!scope_->emplace(id, &go).second) Fail("id " + std::to_string(id) + " is used twice");
        field_.clear();
    }

    // Sets just the fields the document names, which is why an override can change one field and
    // leave the rest as the template set them. "child" is skipped only for overrides; in a plain
    // component it is looked up like any other field.
    void ReadFields(Component& c, const TypeInfo& type, const json& doc, bool isOverride) {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type" || (isOverride && key == "child")) continue;
            field_ = key;
            // "enabled" is not looked up among the type's fields but set through Behaviour, so a
            // component that is not a Behaviour refuses it.
            if (key == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(&c);
                if (!b) Fail("this component cannot be disabled");
                bool on = true;
                Codec<bool>::Read(*it, on, *this);
                b->SetEnabled(on);
                continue;
            }
            const FieldInfo* f = type.FindField(key);
            if (!f) Fail("unknown field");
            reflect_detail::ReadField(*f, static_cast<void*>(&c), *it, *this);
        }
        field_.clear();
    }

    // A data file a field names by default is checked as one the data named would be.
    void CheckDefaultFiles(const Component& c, const TypeInfo& type, const json& doc) {
        // Fields given in the document are skipped here, since only defaults are of interest, and
        // so are fields that name no file or whose default is empty.
        for (const FieldInfo& f : type.fields) {
            if (f.names.empty() || doc.contains(f.name)) continue;
            json value = f.write(static_cast<const void*>(&c));
            if (!value.is_string() || value.get<std::string>().empty()) continue;
            field_ = f.name;
            try {
                DataFileChecks::Run(f.names, value.get<std::string>());
            } catch (const DataError& e) {
                // Raised again through Fail so that the message also carries the object, component
                // and field.
                Fail(e.what());
            }
        }
        field_.clear();
        // Templates the type lists in `builds` are checked now, so a missing or faulty one stops
        // the load and does not wait until the component asks for it.
        for (const std::string& path : type.builds) {
            if (!Resources::TemplateExists(path)) Fail("missing template \"" + path + "\"");
            if (std::string problem = Resources::TemplateProblem(path); !problem.empty()) Fail(problem);
        }
    }

    // Leaves component_ set so that errors in the fields that follow name the component; the
    // callers clear it when they are done. The reference comes from the registry, and
    // ApplyOverride relies on its address to compare types.
    const TypeInfo& TypeOf(const json& comp) {
        if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string())
            Fail("a component is {\"type\": \"Name\", fields...}, got " + reflect_detail::Describe(comp));
        std::string typeName = comp["type"].get<std::string>();
        component_ = typeName;
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (!type) Fail("unknown component type");
        if (typeName == "Transform") Fail("the transform is set by \"position\", \"rotation\" and \"scale\"");
        return *type;
    }

    // Adds to whatever the object already has, so "components" on an instance extend the
    // template's own. To change one of those, a document uses "overrides".
    void BuildComponents(GameObject& go, const json& doc) {
        if (!doc.contains("components")) return;
        if (!doc["components"].is_array()) Fail("\"components\" is a list");
        for (const auto& comp : doc["components"]) {
            const TypeInfo& type = TypeOf(comp);
            Component* c = go.AddComponent(type);
            ReadFields(*c, type, comp, false);
            CheckDefaultFiles(*c, type, comp);
            component_.clear();
        }
    }

    void BuildChildren(GameObject& go, const json& doc, Scene* scene) {
        if (!doc.contains("children")) return;
        if (!doc["children"].is_array()) Fail("\"children\" is a list");
        for (const auto& child : doc["children"]) Build(child, scene, go.transform());
    }

    GameObject* BuildPlain(const json& doc, const std::string& name, Scene* scene, Transform* parent) {
        GameObject* go = engine_.CreateObject(name, scene);
        // Recorded before anything else can throw, so a failure in any later step still finds the
        // object and removes it.
        created_.push_back(go);
        if (parent) go->transform()->SetParent(parent, false);
        path_.push_back(name);
        RegisterId(doc, *go);
        ApplyCommon(*go, doc);
        BuildComponents(*go, doc);
        BuildChildren(*go, doc, scene);
        path_.pop_back();
        return go;
    }

    // The template is built first, then the instance's keys are applied in a fixed order. "ids"
    // and "overrides" come before the instance's own components and children, so their paths and
    // types match only what the template made.
    GameObject* BuildInstance(const json& doc, const std::string& name, Scene* scene, Transform* parent) {
        std::string templatePath = ReadString(doc["template"], "template");
        path_.push_back(name.empty() ? templatePath : name);
        auto tdoc = Resources::LoadTemplate(templatePath);
        if (!tdoc) {
            field_ = "template";
            Fail("missing template \"" + templatePath + "\"");
        }
        path_.pop_back();
        GameObject* go = nullptr;
        // A group template fails here, as "objects" is not a key that Build accepts. Groups
        // therefore work only as direct entries of a scene's "objects", not as children, layout
        // pieces or members of another group.
        InTemplate(templatePath, [&] { go = Build(*tdoc, scene, parent); });

        if (!name.empty()) go->name = name;
        path_.push_back(go->name);
        RegisterId(doc, *go);
        if (doc.contains("ids"))
            RegisterInnerIds(doc["ids"], [go](const std::string& path) {
                Transform* t = go->transform()->Find(path);
                return t ? t->gameObject() : nullptr;
            });
        ApplyCommon(*go, doc);
        if (doc.contains("overrides")) {
            if (!doc["overrides"].is_array()) Fail("\"overrides\" is a list");
            for (const auto& o : doc["overrides"]) ApplyOverride(*go, o);
        }
        BuildComponents(*go, doc);
        BuildChildren(*go, doc, scene);
        path_.pop_back();
        return go;
    }

    // The template's own ids and messages belong to its file.
    template <class F>
    void InTemplate(const std::string& templatePath, F&& build) {
        // A template that holds itself, directly or through others, would build until the stack ran out.
        if (instanceDepth_ >= kMaxInstanceDepth) {
            field_ = "template";
            Fail("templates nested deeper than " + std::to_string(kMaxInstanceDepth) +
                 " (does a template hold itself?)");
        }
        // Swaps in a fresh scope, source and path for the template and puts the outer ones back
        // after the build. A throw skips the restoring part, which is fine because it ends the
        // whole build.
        auto innerScope = std::make_unique<IdScope>();
        IdScope* outer = scope_;
        std::string outerSource = source_;
        auto outerPath = std::move(path_);
        path_.clear();
        scope_ = innerScope.get();
        source_ = Paths::Content(templatePath + ".json").string();
        ++instanceDepth_;
        build();
        --instanceDepth_;
        // The scope is kept, not dropped, because queued references point into it until Finish has
        // run. Moving the pointer leaves the map itself where it is.
        scopes_.push_back(std::move(innerScope));
        scope_ = outer;
        source_ = outerSource;
        path_ = std::move(outerPath);
    }

    // {"child/path": id}: objects inside an instance the instance's file refers to.
    void RegisterInnerIds(const json& ids, const std::function<GameObject*(const std::string&)>& find) {
        // Runs after InTemplate has restored the outer scope, so the ids belong to the file that
        // holds the instance and can be referred to from there.
        field_ = "ids";
        if (!ids.is_object()) Fail("expected {\"child\": id, ...}, got " + reflect_detail::Describe(ids));
        for (auto it = ids.begin(); it != ids.end(); ++it) {
            GameObject* target = find(it.key());
            if (!target) Fail("no child \"" + it.key() + "\" in the template");
            // Wrapped as a small document so that the same checks apply as for a plain "id": whole
            // number, not 0, not used twice. RegisterId clears field_, hence the assignment that
            // follows.
            RegisterId(json{{"id", *it}}, *target);
            field_ = "ids";
        }
        field_.clear();
    }

    // Without "child" the override applies to the instance's root. The component must be of
    // exactly the named type, as types are compared by address, and if there are several of that
    // type the first one is changed.
    void ApplyOverride(GameObject& go, const json& o) {
        const TypeInfo& type = TypeOf(o);
        GameObject* target = &go;
        if (o.contains("child")) {
            std::string child = ReadString(o["child"], "child");
            Transform* t = go.transform()->Find(child);
            if (!t) Fail("no child \"" + child + "\" in the template");
            target = t->gameObject();
        }
        Component* c = nullptr;
        for (const auto& candidate : target->components())
            if (const TypeInfo* ct = TypeRegistry::Get().Find(*candidate); ct == &type) {
                c = candidate.get();
                break;
            }
        if (!c) Fail("the template has no such component to override");
        ReadFields(*c, type, o, true);
        component_.clear();
    }

    Engine& engine_;
    std::string source_;
    bool liveIds_;
    IdScope rootScope_;
    // Points into the builder itself at first, so a builder must not be moved or copied while in
    // use.
    IdScope* scope_ = &rootScope_;
    std::vector<std::unique_ptr<IdScope>> scopes_;
    std::vector<Fixup> fixups_;
    std::vector<GameObject*> created_;
    std::vector<std::string> path_;
    std::string component_, field_, where_;
    static constexpr int kMaxInstanceDepth = 32;
    int instanceDepth_ = 0;
};

// Runs a build with lifecycle held back; on failure removes what was built.
template <class F>
void Construct(Engine& engine, Builder& builder, F&& build) {
    // Begin and End are paired on both ways out. On failure the objects are destroyed before
    // EndConstruction, while lifecycle is still held back. Finish runs inside the try, so a
    // dangling reference undoes the build just as a bad field does.
    engine.BeginConstruction();
    try {
        build();
        builder.Finish();
    } catch (...) {
        for (GameObject* go : builder.created())
            if (go->IsAlive()) engine.DestroyImmediate(go);
        engine.EndConstruction();
        throw;
    }
    engine.EndConstruction();
}
}  // namespace

// The size is asked for before opening, so an oversized file is refused without being read into
// memory. A file of exactly kMaxFileSize bytes still passes.
json SceneLoader::ParseFile(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) throw DataError(file.string() + ": cannot be read (" + ec.message() + ")");
    if (size > kMaxFileSize)
        throw DataError(file.string() + ": too large for a data file (" + std::to_string(size) + " bytes)");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseText(text.str(), file.string());
}

// Counts open brackets outside strings: 128 nested levels pass and the 129th opening bracket
// throws. A stray closing bracket may take the count below zero, but json::parse then rejects the
// text at that bracket.
json SceneLoader::ParseText(const std::string& text, const std::string& source) {
    // Nesting is bounded before parsing, so nothing downstream recurses without limit.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in "a\"[" does not end the string and the
            // bracket after it is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                throw DataError(source + ": nested deeper than " + std::to_string(kMaxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // Cuts off the library's bracketed exception tag, which would mean nothing to someone
        // editing a data file.
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        throw DataError(source + ": malformed JSON: " + what);
    } catch (const json::out_of_range& e) {
        std::string what = e.what();
        if (auto p = what.find("number overflow"); p != std::string::npos) what = what.substr(p);
        throw DataError(source + ": a number beyond the range of numbers: " + what);
    } catch (const json::exception& e) {
        throw DataError(source + ": unreadable JSON: " + e.what());
    }
}

// "name" is accepted but not used here; the caller has already named the scene. Layout pieces are
// built before "objects", and the roots wake in that same order.
void SceneLoader::LoadScene(Scene& scene, const json& doc, const std::string& source,
                            const std::function<void()>& beforeWake) {
    Engine& engine = *Engine::Current();
    if (!doc.is_object()) throw DataError(source + ": a scene is {\"name\": ..., \"objects\": [...]}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "name" && it.key() != "objects" && it.key() != "layout")
            throw DataError(source + ": unknown key \"" + it.key() + "\"");
    if (doc.contains("objects") && !doc["objects"].is_array())
        throw DataError(source + ": \"objects\" is a list");
    std::vector<GameObject*> roots;
    Builder builder(engine, source, false);
    std::vector<SceneLayout::Piece> pieces;
    // Worked out before Construct, so a bad layout is reported before a single object exists.
    if (doc.contains("layout")) pieces = SceneLayout::Pieces(doc["layout"], source);
    Construct(engine, builder, [&] {
        for (const auto& piece : pieces) roots.push_back(builder.BuildPiece(piece, &scene));
        if (doc.contains("objects"))
            for (const auto& o : doc["objects"]) builder.BuildRoots(o, &scene, roots);
    });
    if (beforeWake) beforeWake();
    // An earlier root may destroy a later one as it wakes, so each is checked just before its
    // turn.
    for (GameObject* r : roots)
        if (r->IsAlive()) engine.Activate(*r);
}

// A given position or rotation replaces what the document says. It is set before activation, so
// the object's first wake already sees its final place.
GameObject* SceneLoader::BuildObject(const json& objectDoc, const std::string& source, Scene* scene,
                                     Transform* parent, const Vector3* position, const Quaternion* rotation,
                                     bool copyOfLiveObject) {
    Engine& engine = *Engine::Current();
    GameObject* root = nullptr;
    Builder builder(engine, source, copyOfLiveObject);
    Construct(engine, builder, [&] {
        root = builder.Build(objectDoc, scene, parent);
        if (position) root->transform()->SetPosition(*position);
        if (rotation) root->transform()->SetRotation(*rotation);
    });
    engine.Activate(*root);
    return root;
}

// Does a full build, so every value is really read, but never activates the result. Without a
// current engine there is nothing to build in and the check passes silently. The scratch scene is
// unloaded on both ways out.
void SceneLoader::CheckObject(const json& objectDoc, const std::string& source) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    Scene& scratch = engine->CreateScene("template check");
    Builder builder(*engine, source, false);
    try {
        Construct(*engine, builder, [&] { builder.Build(objectDoc, &scratch, nullptr); });
    } catch (...) {
        engine->UnloadScene(scratch);
        throw;
    }
    engine->UnloadScene(scratch);
}

// Writes the keys that Build reads. The id is the live instance id, which lets BuildObject with
// copyOfLiveObject tell references inside the copy from those to outside objects. Dead components
// and children are left out.
json SceneLoader::Serialize(const GameObject& go) {
    json doc;
    doc["id"] = go.GetInstanceID();
    doc["name"] = go.name;
    doc["tag"] = go.tag;
    doc["layer"] = go.layer();
    doc["active"] = go.activeSelf();
    Transform* t = go.transform();
    doc["position"] = Codec<Vector3>::Write(t->localPosition());
    doc["rotation"] = Codec<Vector3>::Write(t->localEulerAngles());
    doc["scale"] = Codec<Vector3>::Write(t->localScale());
    json comps = json::array();
    for (const auto& c : go.components()) {
        if (!c->IsAlive()) continue;
        const TypeInfo* type = TypeRegistry::Get().Find(*c);
        // TypeOf refuses a "Transform" entry, so position, rotation and scale above stand in for
        // it. A component whose type is not registered is skipped, as it could not be read back.
        if (!type || type->name == "Transform") continue;
        json entry;
        entry["type"] = type->name;
        // Written only for a Behaviour, because ReadFields refuses "enabled" on anything else.
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) entry["enabled"] = b->enabled();
        for (const auto& f : type->fields) entry[f.name] = f.write(static_cast<const void*>(c.get()));
        comps.push_back(std::move(entry));
    }
    if (!comps.empty()) doc["components"] = std::move(comps);
    json children = json::array();
    for (Transform* child : t->children())
        if (child->gameObject()->IsAlive()) children.push_back(Serialize(*child->gameObject()));
    if (!children.empty()) doc["children"] = std::move(children);
    return doc;
}
