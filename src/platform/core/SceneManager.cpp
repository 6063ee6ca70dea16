/*
 * Finds scenes by name or number, loads them and makes them replace or join the ones already open.
 * Resolve turns a name or number into a file with the help of the cached scene index, LoadFile
 * parses it, and Build creates the scene, swaps out the old ones and calls the listeners.
 * LoadScene and the Async calls put their work off to the end of the frame and report failures in
 * the log or the operation. LoadNow and LoadText run at once and let DataError reach the caller.
 */
#include "platform/core/SceneManager.h"

#include <filesystem>
#include <map>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"

namespace {
// The position in the list is the scene's build index, so reordering index.json renumbers the
// scenes. `file` is relative to the scenes folder.
struct IndexEntry {
    std::string name;
    std::string file;
};

// `loaded` means that reading was attempted, so it is also true, with no entries, when there is no
// index file.
struct SceneIndex {
    bool loaded = false;
    std::vector<IndexEntry> entries;
};

// Reads the index on first use and after ReloadIndex. A missing file is not an error: the list
// stays empty, scenes are still found by file name, and numbers are refused.
SceneIndex& Index() {
    static SceneIndex index;
    if (!index.loaded) {
        index.loaded = true;
        index.entries.clear();
        auto path = Paths::Content("scenes/index.json");
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return index;
        json doc = SceneLoader::ParseFile(path);
        if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
            throw DataError(path.string() + ": expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}");
        for (size_t i = 0; i < doc["scenes"].size(); ++i) {
            const json& e = doc["scenes"][i];
            std::string where = path.string() + ": scene entry " + std::to_string(i) + ": ";
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
                throw DataError(where + "every scene entry needs a \"name\" (a text)");
            if (e.contains("file") && !e["file"].is_string())
                throw DataError(where + "field 'file': expected a text, got " +
                                reflect_detail::Describe(e["file"]));
            for (auto it = e.begin(); it != e.end(); ++it)
                if (it.key() != "name" && it.key() != "file")
                    throw DataError(where + "unknown key \"" + it.key() + "\"");
            // Without "file" the name supplies it: {"name": "Level1"} means "Level1.json". The
            // path check below covers both forms.
            IndexEntry entry{e["name"].get<std::string>(), e.contains("file")
                                                               ? e["file"].get<std::string>()
                                                               : e["name"].get<std::string>() + ".json"};
            if (!Resources::IsSafePath(entry.file))
                throw DataError(path.string() + ": scene file \"" + entry.file +
                                "\" is outside the scenes folder");
            index.entries.push_back(entry);
        }
    }
    return index;
}

// Ids only rise and the map is ordered by id, so listeners run in the order they were added. Being
// a local static, the map exists as soon as anyone asks for it, even during start-up.
std::map<int, std::function<void(Scene&, LoadSceneMode)>>& Listeners() {
    static std::map<int, std::function<void(Scene&, LoadSceneMode)>> listeners;
    return listeners;
}

// buildIndex stays -1 for a scene that the index does not list.
struct Target {
    std::string name;
    int buildIndex = -1;
    std::filesystem::path file;
};

// Digits alone are always taken as a number, then come the names in the index, where the first
// match wins, and last a file of that name in the scenes folder.
Target Resolve(const std::string& nameOrIndex) {
    SceneIndex& index = Index();
    bool numeric = !nameOrIndex.empty() && nameOrIndex.find_first_not_of("0123456789") == std::string::npos;
    if (numeric) {
        // Ten digits or more could overflow std::stoi, which would throw something other than
        // DataError. Nine digits, up to 999999999, always fit, and longer input becomes -1 and
        // gets the ordinary "no scene number" error.
        int n = nameOrIndex.size() > 9 ? -1 : std::stoi(nameOrIndex);
        if (n < 0 || n >= int(index.entries.size()))
            throw DataError("no scene number " + nameOrIndex + " in " +
                            Paths::Content("scenes/index.json").string() + " (it lists " +
                            std::to_string(index.entries.size()) + ")");
        return {index.entries[size_t(n)].name, n, Paths::Content("scenes/" + index.entries[size_t(n)].file)};
    }
    for (size_t i = 0; i < index.entries.size(); ++i)
        if (index.entries[i].name == nameOrIndex)
            return {nameOrIndex, int(i), Paths::Content("scenes/" + index.entries[i].file)};
    auto list = Paths::Content("scenes/index.json").string();
    // index.json lies in the same folder as the scenes, so without this the file lookup below
    // would find it and try to load the list as a scene.
    if (nameOrIndex == "index")
        throw DataError("\"index\" is the scene list (" + list +
                        "), not a scene; name a scene or its number");
    if (!Resources::IsSafePath(nameOrIndex)) throw DataError("bad scene name \"" + nameOrIndex + "\"");
    auto file = Paths::Content("scenes/" + nameOrIndex + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw DataError("no scene named \"" + nameOrIndex + "\" (looked in " + list + " and for " +
                        file.string() + ")");
    return {nameOrIndex, -1, file};
}

// The new scene is created beside the old ones. If its data is bad, it is unloaded before
// replaceOld has run, and the old scenes stay as they were.
Scene& Build(const json& doc, const std::string& source, const std::string& name, int buildIndex,
             LoadSceneMode mode) {
    Engine& engine = *Engine::Current();
    Scene& scene = engine.CreateScene(name, buildIndex);
    // The old scenes go only once the new one is whole, and before it wakes.
    auto replaceOld = [&] {
        if (mode == LoadSceneMode::Single) {
            // Collected first and unloaded afterwards, because unloading inside the loop could
            // change the list being walked.
            std::vector<Scene*> old;
            for (const auto& s : engine.scenes())
                if (s.get() != &scene && !engine.IsDontDestroyOnLoad(s.get())) old.push_back(s.get());
            for (Scene* s : old) engine.UnloadScene(*s);
        }
        // An additive load leaves the active scene alone unless there is none or it is the
        // DontDestroyOnLoad scene.
        if (mode == LoadSceneMode::Single || !engine.activeScene() ||
            engine.IsDontDestroyOnLoad(engine.activeScene()))
            engine.SetActiveScene(&scene);
    };
    try {
        SceneLoader::LoadScene(scene, doc, source, replaceOld);
    } catch (...) {
        engine.UnloadScene(scene);
        throw;
    }
    // A copy is walked, so a listener may add or remove listeners while it runs. One removed
    // during the round is still called this time.
    auto listeners = Listeners();
    for (auto& [id, l] : listeners) l(scene, mode);
    return scene;
}

// Parses before Build creates a scene, so malformed JSON changes nothing.
Scene& LoadFile(const Target& t, LoadSceneMode mode) {
    json doc = SceneLoader::ParseFile(t.file);
    return Build(doc, t.file.string(), t.name, t.buildIndex, mode);
}

// `step` holds itself alive through its own capture so that it can queue itself again from one
// frame end to the next. Without a current engine the operation is returned as it was made and
// never progresses.
std::shared_ptr<AsyncOperation> Queue(const std::string& nameOrIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    Engine* engine = Engine::Current();
    if (!engine) return op;
    // First end of frame: the data is read (progress 0.9); a later one completes the switch.
    auto step = std::make_shared<std::function<void()>>();
    *step = [op, nameOrIndex, mode, step, engine] {
        // The first pass only sets progress to 0.9 and queues again. Finding, reading and building
        // the scene all happen in the later pass that sees allowSceneActivation set.
        if (op->progress < 0.9f) {
            op->progress = 0.9f;
            engine->AtEndOfFrame(*step);
            return;
        }
        if (!op->allowSceneActivation) {
            engine->AtEndOfFrame(*step);
            return;
        }
        try {
            LoadFile(Resolve(nameOrIndex), mode);
        } catch (const DataError& e) {
            op->error = e.what();
            Log::Error(std::string("scene load failed: ") + e.what());
        }
        // A failed load also ends with progress 1 and isDone, so callers have to look at `error`
        // to tell the two apart.
        op->progress = 1;
        op->isDone = true;
        *step = nullptr;  // breaks the self-reference
        if (op->completed) op->completed(*op);
    };
    engine->AtEndOfFrame(*step);
    return op;
}
}  // namespace

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    LoadScene(std::to_string(buildIndex), mode);
}

// The name is resolved only at the end of the frame, so a wrong one shows up in the log and not at
// the call.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    engine->AtEndOfFrame([name, mode] {
        try {
            LoadFile(Resolve(name), mode);
        } catch (const DataError& e) {
            Log::Error(std::string("scene load failed: ") + e.what());
        }
    });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(std::to_string(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Queue(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    Engine* engine = Engine::Current();
    if (!engine) return op;
    // The scene is looked up when the callback runs, so one that has gone by then counts as not
    // loaded. The operation finishes either way, with `error` set in that case.
    engine->AtEndOfFrame([op, name, engine] {
        if (Scene* s = engine->FindScene(name))
            engine->UnloadScene(*s);
        else
            op->error = "no loaded scene \"" + name + "\"";
        op->progress = 1;
        op->isDone = true;
        if (op->completed) op->completed(*op);
    });
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    // The number is turned into a name now, and the unload itself goes by name. If no loaded scene
    // has this number, the name from the index is used so that the error can mention it.
    Scene* s = GetSceneByBuildIndex(buildIndex);
    return UnloadSceneAsync(s ? s->name() : NameOfBuildIndex(buildIndex));
}

Scene& SceneManager::LoadNow(const std::string& nameOrIndex, LoadSceneMode mode) {
    return LoadFile(Resolve(nameOrIndex), mode);
}

// The scene's name comes from the document, or else from the source: "levels/Intro.json" gives
// "Intro". A document that is not an object gets this far and is refused when Build loads it.
Scene& SceneManager::LoadText(const std::string& jsonText, const std::string& source, LoadSceneMode mode) {
    json doc = SceneLoader::ParseText(jsonText, source);
    std::string name = doc.is_object() && doc.contains("name") && doc["name"].is_string()
                           ? doc["name"].get<std::string>()
                           : std::filesystem::path(source).stem().string();
    return Build(doc, source, name, -1, mode);
}

Scene* SceneManager::GetActiveScene() {
    Engine* e = Engine::Current();
    return e ? e->activeScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine* e = Engine::Current();
    if (!e || !scene || !scene->isLoaded()) return false;
    e->SetActiveScene(scene);
    return true;
}

// Counts with the same filter as GetSceneAt, so indices from 0 to sceneCount() - 1 each give a
// scene. Change both together.
int SceneManager::sceneCount() {
    Engine* e = Engine::Current();
    if (!e) return 0;
    int n = 0;
    for (const auto& s : e->scenes())
        if (s->isLoaded() && !e->IsDontDestroyOnLoad(s.get())) ++n;
    return n;
}

Scene* SceneManager::GetSceneAt(int index) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    // The countdown is tested last, so only scenes that pass the filter use up an index. A
    // negative index never reaches 0 and gives null.
    for (const auto& s : e->scenes())
        if (s->isLoaded() && !e->IsDontDestroyOnLoad(s.get()) && index-- == 0) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    Engine* e = Engine::Current();
    return e ? e->FindScene(name) : nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (const auto& s : e->scenes())
        if (s->isLoaded() && s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

// May be the first to read the index, in which case a malformed index.json raises DataError here.
int SceneManager::sceneCountInBuildSettings() { return int(Index().entries.size()); }

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    auto& entries = Index().entries;
    return buildIndex >= 0 && buildIndex < int(entries.size()) ? entries[size_t(buildIndex)].name : "";
}

// Ids start at 1 and are never reused, so an old id cannot remove somebody else's listener.
int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    static int next = 1;
    Listeners()[next] = std::move(listener);
    return next++;
}

void SceneManager::RemoveSceneLoadedListener(int id) { Listeners().erase(id); }

// Only marks the index as stale; the next call that needs it clears the entries and reads the file
// again.
void SceneManager::ReloadIndex() {
    Index().loaded = false;
    Resources::ClearCache();
}
