/*
 * Writes the positions and template names of a level's registered objects to an XML snapshot and
 * rebuilds the level from it. SaveableObjects join the objects list through Register and leave
 * through Unregister; Save turns that list into instance nodes behind a player node. Load picks a
 * file, has Read parse and check its structure, and only then destroys the current objects and
 * instantiates the listed templates. Registration has to precede Save, since an object not on the
 * list is not written.
 */
#include "services/persistence/GameHelper.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/storage/SaveFiles.h"
#include "platform/storage/XmlFile.h"
#include "services/persistence/SaveableObject.h"

REGISTER_COMPONENT(GameHelper);

void GameHelper::Reflect(Fields<GameHelper>& f) {
    f("helper", &GameHelper::helper);
    f("path", &GameHelper::path);
    f("levelID", &GameHelper::levelID);
    f("saveOnStart", &GameHelper::saveOnStart);
    f.Method("Save", &GameHelper::Save);
    f.Method("Load", &GameHelper::Load);
    f.Method("close", &GameHelper::close);
    f.Method("destroued", &GameHelper::destroued);
}

// With levelID 3 this is "level3.xml". Save and Load build the name anew on each call, while path
// is fixed in Awake.
std::string GameHelper::FileName() const { return "level" + std::to_string(levelID) + ".xml"; }

void GameHelper::Awake() {
    path = (Paths::SaveDir() / FileName()).string();
    activeGameHelper = this;
}

void GameHelper::Start() {
    // At the end of the first frame, once every saveable object of the scene has started and registered.
    if (saveOnStart)
        StartCoroutine([](Ref<GameHelper> self) -> Routine {
            // The Ref is passed as a parameter because parameters are copied into the coroutine
            // frame, whereas a capture would die with the temporary lambda. It is tested after the
            // wait, as the helper may be gone by then.
            co_await WaitForEndOfFrame();
            if (self) self->Save();
        }(Ref<GameHelper>(this)));
}

void GameHelper::Register(SaveableObject* object) {
    // A second registration is ignored; otherwise the object would be written, and later restored,
    // twice.
    for (const auto& o : objects)
        if (o == object) return;
    objects.emplace_back(object);
}

void GameHelper::Unregister(SaveableObject* object) {
    // Also drops references that have become empty, so the list does not collect dead entries.
    std::erase_if(objects, [object](const Ref<SaveableObject>& o) { return !o || o == object; });
}

// Rounds to hundredths, then prints at most 7 significant digits: 1.239 gives "1.24", -0.001 gives
// "0", and 123456.789 gives "123456.8" because the digit limit cuts in after the rounding.
// std::to_chars ignores the locale, so the decimal mark is a point on every device.
std::string GameHelper::FormatCoordinate(float value) {
    if (!std::isfinite(value)) return "0";
    double rounded = std::nearbyint(double(value) * 100.0) / 100.0;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

// Decides whether a name read from a snapshot may be instantiated. The path checks come before the
// template is loaded, and one "SaveableObject" entry in its top-level components list is enough.
// An entry without a "type" compares as null and does not match.
bool GameHelper::IsSaveableTemplate(const std::string& templatePath) {
    if (!templatePath.starts_with("templates/") || !Resources::IsSafePath(templatePath) ||
        !Resources::TemplateExists(templatePath))
        return false;
    auto doc = Resources::LoadTemplate(templatePath);
    if (!doc || !doc->is_object()) return false;
    auto components = doc->find("components");
    if (components == doc->end() || !components->is_array()) return false;
    for (const auto& c : *components)
        if (c.is_object() && c.value("type", json()) == "SaveableObject") return true;
    return false;
}

void GameHelper::AppendInstances(pugi::xml_node root, const std::vector<Ref<SaveableObject>>& saveables) {
    bool toldNotFinite = false;
    for (const auto& ref : saveables) {
        SaveableObject* object = ref.get();
        if (!object) continue;
        Vector3 p = object->transform()->position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            if (!toldNotFinite)
                Log::Warning("Saveable object \"" + object->gameObject()->name +
                             "\" is at a position that is not finite; the snapshot keeps it at 0");
            // The flag limits the warning to one per save; the object itself is still written,
            // with FormatCoordinate turning each non-finite coordinate into "0".
            toldNotFinite = true;
        }
        pugi::xml_node instance = root.append_child("instance");
        instance.append_attribute("x") = FormatCoordinate(p.x).c_str();
        instance.append_attribute("y") = FormatCoordinate(p.y).c_str();
        instance.append_attribute("z") = FormatCoordinate(p.z).c_str();
        instance.append_child(pugi::node_pcdata).set_value(object->objectName.c_str());
    }
}

void GameHelper::Save() {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("root");
    AppendInstances(root, objects);
    std::optional<int> coins = heroCoins ? heroCoins() : std::nullopt;
    // Prepended, so the player node comes ahead of the instances although it is made after them.
    // Without a heroCoins callback, or without a value from it, coins is written as 0.
    pugi::xml_node player = root.prepend_child("player");
    player.append_attribute("coins") = std::to_string(coins.value_or(0)).c_str();
    if (!XmlFile::Save(FileName(), doc)) Log::Error("Save File dont writen!");
}

// Goes by existence alone: the shared "level.xml" stands in when the level's own file is absent,
// not when that file is damaged.
std::optional<std::string> GameHelper::ChooseFile(const std::string& own) {
    if (SaveFiles::Exists(own)) return own;
    Log::Info("Save data not found...");
    if (SaveFiles::Exists("level.xml")) return std::string("level.xml");
    Log::Warning("Level load failed...!");
    return std::nullopt;
}

// All or nothing: a single bad instance rejects the whole file. Load relies on this, since it
// destroys the present objects as soon as it has a snapshot.
std::optional<GameHelper::Snapshot> GameHelper::Read(const std::string& fileName) {
    // Read here rather than through XmlFile::Load, so a damaged file makes exactly one warning.
    std::optional<std::string> text = SaveFiles::ReadText(fileName);
    pugi::xml_document doc;
    pugi::xml_parse_result parsed;
    if (text) parsed = doc.load_buffer(text->data(), text->size());
    if (!text || !parsed) {
        Log::Warning(
            "Level load failed...! " + fileName + " is not a readable snapshot" +
            (text ? std::string(": ") + parsed.description() + " at byte " + std::to_string(parsed.offset)
                  : std::string()));
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (!root || std::string_view(root.name()) != "root") {
        Log::Warning("Level load failed...! " + fileName + " has no \"root\"");
        return std::nullopt;
    }
    Snapshot snapshot;
    if (pugi::xml_node player = root.child("player")) {
        if (auto a = player.attribute("coins")) snapshot.coins = a.value();
        if (auto a = player.attribute("energy")) snapshot.energy = a.value();
    }
    int index = 0;
    for (pugi::xml_node instance : root.children("instance")) {
        // Tested before the entry is added, so exactly kMaxInstances objects are accepted and the
        // next one rejects the file.
        if (index == kMaxInstances) {
            Log::Warning("Level load failed...! " + fileName + " names more than " +
                         std::to_string(kMaxInstances) + " objects; nothing restored");
            return std::nullopt;
        }
        Entry entry;
        float* coordinate[] = {&entry.position.x, &entry.position.y, &entry.position.z};
        const char* names[] = {"x", "y", "z"};
        const char* labels[] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            pugi::xml_attribute a = instance.attribute(names[i]);
            // A missing attribute and an unparsable one both become an empty value and meet the
            // same refusal below.
            std::optional<double> v = a ? Mathf::ParseNumber(a.value()) : std::nullopt;
            // A float cannot hold it: it would restore at infinity.
            if (!v || !std::isfinite(*v) || std::abs(*v) > double(std::numeric_limits<float>::max())) {
                Log::Warning(std::string("Error: Parse ") + labels[i] + " " + (a ? a.value() : "(missing)") +
                             " at instance " + std::to_string(index) + " of " + fileName +
                             "; nothing restored");
                return std::nullopt;
            }
            *coordinate[i] = float(*v);
        }
        entry.templatePath = instance.child_value();
        if (entry.templatePath.empty()) {
            Log::Warning("Level load failed...! instance " + std::to_string(index) + " of " + fileName +
                         " names no template; nothing restored");
            return std::nullopt;
        }
        snapshot.instances.push_back(std::move(entry));
        ++index;
    }
    return snapshot;
}

void GameHelper::Load() {
    std::optional<std::string> file = ChooseFile(FileName());
    if (!file) return;
    std::optional<Snapshot> snapshot = Read(*file);
    if (!snapshot) return;
    // Reached only with a complete snapshot; a missing or unreadable file has returned above with
    // the scene untouched.
    for (const auto& ref : objects)
        if (ref) Destroy(ref->gameObject());
    // Objects of an earlier restore in this frame have not registered yet; they go too.
    for (const auto& ref : restored_) {
        if (!ref) continue;
        // Restored objects that have started are on the objects list and were handled by the loop
        // above, so only those not yet started are destroyed here.
        auto* saveable = ref->GetComponent<SaveableObject>();
        if (saveable && !saveable->started()) Destroy(ref.get());
    }
    restored_.clear();
    bool toldRefused = false;
    for (const Entry& entry : snapshot->instances) {
        // Unlike a malformed file, a refused template costs only its own entry and the rest are
        // still restored. The warning names just the first one refused.
        if (!IsSaveableTemplate(entry.templatePath)) {
            if (!toldRefused)
                Log::Warning("Level load: " + *file + " names \"" + entry.templatePath +
                             "\", which is no saveable template; not restored");
            toldRefused = true;
            continue;
        }
        if (GameObject* made = Instantiate(Template{entry.templatePath}, entry.position))
            restored_.emplace_back(made);
    }
}

// Deactivates the helper object and leaves this component's own object alone; destroued is the one
// that removes the latter.
void GameHelper::close() {
    if (helper) helper->SetActive(false);
}

void GameHelper::destroued() { Destroy(gameObject()); }
