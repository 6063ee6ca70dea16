#pragma once
#include <memory>
#include <string>
#include <vector>

class GameObject;

// A loaded scene: owns its objects; roots keep their order.
class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_ && !unloading_; }
    bool isUnloading() const { return unloading_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return int(roots_.size()); }
    size_t objectCount() const { return objects_.size(); }
    // Every object in creation order (destroyed ones until the end of the frame).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Engine;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};
