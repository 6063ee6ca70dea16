/*
 * Runs the real engine headless for one test, with its own temporary save folder and a list of
 * logged warnings and errors. The constructor sets the content roots, save folder, log sink and
 * layers before it makes the engine and runs the start hooks. After that a test loads a scene,
 * queues keys, steps frames and reads objects back. Input is only queued for coming frames, so a
 * key call does nothing until Step(), Run() or RunUntil() moves the game on.
 */
#include "TestGame.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/base/Paths.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/AppHooks.h"
#include "platform/runtime/Dump.h"

std::filesystem::path TestGame::RepoPath(const std::string& relative) {
    return std::filesystem::path(PLATFORMER_SOURCE_DIR) / relative;
}

int TestGame::SceneNumber(const std::string& name) {
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i)
        if (SceneManager::NameOfBuildIndex(i) == name) return i;
    return -1;
}

bool TestGame::ArriveIn(const std::string& scene) {
    // The loader's pause, its 0.5 s, the 6 s countdown and 3 s more, with a margin.
    const int loaderFrames = int((1.0 + 0.5 + 6.0 + 3.0 + 1.0) / engine_->options().headlessDelta);
    return RunUntil(
        [&] {
            // Looked up again at each check, since the active scene changes during the wait and
            // may be null.
            Scene* active = SceneManager::GetActiveScene();
            return active && active->name() == scene;
        },
        loaderFrames);
}

TestGame::TestGame() : logs_(std::make_shared<std::vector<std::string>>()) {
    // mkdtemp writes the real folder name over the X's, so it needs a writable string that keeps
    // that name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "platformer-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
    saveDir_ = pattern;
    // The tests' own fixture content first, the game's content behind it.
    Paths::SetContentRoots({RepoPath("tests/data"), RepoPath("data")});
    Paths::SetSaveDir(saveDir_);
    // Reread here because the content roots have just changed.
    SceneManager::ReloadIndex();
    Log::SetQuiet(true);
    // The sink captures the shared list rather than `this`, so the list lives as long as the sink
    // does.
    sink_ = Log::AddSink([logs = logs_](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) logs->emplace_back(line);
    });
    Layers::Load();
    engine_ = std::make_unique<Engine>(EngineOptions{});
    for (auto& start : AppHooks::onStart) start(*engine_);
}

TestGame::TestGame(const std::string& scene) : TestGame() { LoadScene(scene); }

TestGame::~TestGame() {
    // The engine goes first, while the sink and the save folder still exist for whatever its
    // teardown logs or writes.
    engine_.reset();
    Log::RemoveSink(sink_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
}

TestGame& TestGame::LoadScene(const std::string& scene) {
    // A path is parsed here and loaded as text, with the whole path as the scene's name; any other
    // string goes to the scene manager as a name.
    if (scene.size() > 5 && scene.ends_with(".json")) {
        auto path = RepoPath(scene);
        json doc = SceneLoader::ParseFile(path);
        SceneManager::LoadText(doc.dump(), scene);
    } else {
        SceneManager::LoadNow(scene);
    }
    return *this;
}

TestGame& TestGame::LoadSceneText(const std::string& text, const std::string& name) {
    SceneManager::LoadText(text, name);
    return *this;
}

TestGame& TestGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
    return *this;
}

TestGame& TestGame::Run(double seconds) {
    // Rounded, not cut, so a quotient just below a whole number loses no frame: 1.05 s at 1/60 s a
    // frame is 63 frames.
    int frames = int(std::lround(seconds / engine_->options().headlessDelta));
    return Step(frames);
}

// The condition is checked before each frame and once after the last, so one that already holds
// runs no frame.
bool TestGame::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine_->Frame();
    }
    return condition();
}

std::vector<KeyCode> TestGame::Keys(const std::string& keys) const {
    // The whole string is tried as one key name first, so "Space" is one key; only then is it
    // split into letters.
    if (auto k = KeyCodeFromName(keys)) return {*k};
    std::vector<KeyCode> out;
    for (char c : keys) {
        auto k = KeyCodeFromName(std::string(1, c));
        if (!k) throw std::invalid_argument("unknown key \"" + keys + "\"");
        out.push_back(*k);
    }
    return out;
}

TestGame& TestGame::Press(const std::string& keys) {
    for (KeyCode k : Keys(keys)) engine_->System<InputScript>().Add({Time::frameCount() + 1, k, true, "", 0});
    return *this;
}

TestGame& TestGame::Release(const std::string& keys) {
    for (KeyCode k : Keys(keys))
        engine_->System<InputScript>().Add({Time::frameCount() + 1, k, false, "", 0});
    return *this;
}

// From frame N the key goes down at N + 1 and up at N + 2, so the release takes effect only after
// two steps.
TestGame& TestGame::Tap(const std::string& key) {
    for (KeyCode k : Keys(key)) {
        engine_->System<InputScript>().Add({Time::frameCount() + 1, k, true, "", 0});
        engine_->System<InputScript>().Add({Time::frameCount() + 2, k, false, "", 0});
    }
    return *this;
}

TestGame& TestGame::Axis(const std::string& name, float value) {
    // An axis entry has no key and carries the axis name; the key entries above leave that name
    // empty.
    engine_->System<InputScript>().Add({Time::frameCount() + 1, KeyCode::None, false, name, value});
    return *this;
}

// The first match in the engine's order wins, so give the full path where a name repeats. Null
// when nothing matches.
GameObject* TestGame::Object(const std::string& nameOrPath) const {
    GameObject* found = nullptr;
    engine_->ForEachObject([&](GameObject& go) {
        if (!found && (go.name == nameOrPath || Dump::PathOf(go) == nameOrPath)) found = &go;
    });
    return found;
}

// Reads from the first component whose registered name equals `type`. A wrong object, type or
// field name throws, so a typo cannot pass for a value.
json TestGame::Field(const std::string& object, const std::string& type, const std::string& field) const {
    GameObject* go = Object(object);
    if (!go) throw std::invalid_argument("no object \"" + object + "\"");
    for (const auto& c : go->components()) {
        const TypeInfo* t = TypeRegistry::Get().Find(*c);
        if (!t || t->name != type) continue;
        const FieldInfo* f = t->FindField(field);
        if (!f) {
            std::string what = type;
            what += " has no field \"" + field + "\"";
            throw std::invalid_argument(what);
        }
        return f->write(static_cast<const void*>(c.get()));
    }
    throw std::invalid_argument("\"" + object + "\" has no " + type);
}

bool TestGame::Logged(const std::string& fragment) const {
    for (const auto& line : *logs_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// This also sets z to 0.
void TestGame::Place(const Component& c, float x, float y) {
    c.transform()->SetPosition({x, y, 0});
    if (auto* body = c.GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
}
