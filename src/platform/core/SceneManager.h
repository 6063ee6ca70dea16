#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Scene;

enum class LoadSceneMode { Single, Additive };

// A scene load or unload in progress; done at the end of a later frame.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string error;  // why a load failed; the operation is still done
    std::function<void(AsyncOperation&)> completed;
};

// Scenes by build number (data/scenes/index.json) or by name. Loads complete at the end of the frame.
class SceneManager {
public:
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    // Loads at once (start-up, tests). Throws DataError; a failed load leaves the loaded scenes as they were.
    static Scene& LoadNow(const std::string& nameOrIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& LoadText(const std::string& jsonText, const std::string& source,
                           LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int buildIndex);  // "" when out of range

    // Called after a scene has loaded and woken (analytics, the loader).
    static int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    static void RemoveSceneLoadedListener(int id);

    static void ReloadIndex();  // after the content folder changes
};
