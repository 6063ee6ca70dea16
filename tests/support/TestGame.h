#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"

// A headless game for scenario tests: fresh save folder, a scene from a file or text, frames stepped
// with scripted input, objects and fields read back.
class TestGame {
public:
    TestGame();
    // A scene file relative to the repository ("tests/data/scenes/flat_ground.json"), or a scene name
    // looked up in tests/data/scenes, then data/scenes ("flat_ground", "hero_test").
    explicit TestGame(const std::string& scene);
    ~TestGame();
    TestGame(const TestGame&) = delete;

    Engine& engine() { return *engine_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }
    // The number of a scene of the scene list by its name (-1 when it is not listed), so tests survive a
    // renumbering of the list.
    static int SceneNumber(const std::string& name);
    // Runs until `scene` is the active scene, through the loading scene's fixed waits; false when it does
    // not arrive within them.
    bool ArriveIn(const std::string& scene);
    static std::filesystem::path RepoPath(const std::string& relative);

    TestGame& LoadScene(const std::string& scene);
    TestGame& LoadSceneText(const std::string& text, const std::string& name = "test");

    TestGame& Step(int frames = 1);
    TestGame& Run(double seconds);  // as many frames of 1/60 s as make up the time
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // Input reaches the game at the next frame, through the same layer as devices.
    TestGame& Press(const std::string& keys);  // held until released; "Space", or one key a letter: "AD"
    TestGame& Release(const std::string& keys);
    TestGame& Hold(const std::string& keys) { return Press(keys); }
    TestGame& Tap(const std::string& key);  // down for one frame
    TestGame& Axis(const std::string& name, float value);

    GameObject* Object(const std::string& nameOrPath) const;  // also inactive objects
    template <class T>
    T* Find() const {
        return engine_->FindObjectOfType<T>(true);
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return engine_->FindObjectsOfType<T>(true);
    }
    json Field(const std::string& object, const std::string& type, const std::string& field) const;
    // Puts the object of `c` at (x, y) at rest: its body, if it has one, stops too.
    static void Place(const Component& c, float x, float y);

    // Warnings and errors logged since the game started.
    const std::vector<std::string>& logs() const { return *logs_; }
    bool Logged(const std::string& fragment) const;

private:
    std::vector<KeyCode> Keys(const std::string& keys) const;
    std::filesystem::path saveDir_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<std::vector<std::string>> logs_;
    int sink_ = 0;
};
