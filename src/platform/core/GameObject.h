/*
 * Defines the scene object and the templates that look up components on it, below it and above it.
 * Components are held in one list in the order they were attached, with the transform in slot 0,
 * and look-ups scan that list by dynamic_cast, so asking for a base class also finds derived ones.
 * Additions go through Attach, which sets the owner, renews the version and tells the engine;
 * UseTransform swaps slot 0 in place instead.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class Scene;
struct TypeInfo;

// A scene object: name, tag, layer, active flag, a transform and components. Owned by its scene.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";

    // Creates an active object at the root of the active scene (or of `scene`).
    static GameObject* Create(const std::string& name = "GameObject", Scene* scene = nullptr);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // A new value, unique across objects, whenever a component is added or removed, so systems may
    // cache what they look up here.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    // Replaces the plain transform with a derived one (a RectTransform), keeping its place in the tree.
    template <class T>
    T* UseTransform();

    // Calls a registered operation on every behaviour of this object; logs when none has it.
    void SendMessage(const std::string& method, const MessageArg& arg = {});

    // Look-ups over the loaded scenes; inactive objects are skipped, as players expect of "find".
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

private:
    // The constructor is private, so objects are made by these friends or through Create, which
    // hands the work to the engine. Engine's look-ups also read components_ and destroyQueued_
    // directly.
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class SceneLoader;
    GameObject();
    Component* Attach(std::unique_ptr<Component> component);
    void ComponentsChanged();
    void ForEachInHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    // Slot 0 belongs to the transform: UseTransform overwrites it without looking, so nothing else
    // may be placed or moved there.
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    std::uint64_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    // Differs from activeSelf_ on a new object, which starts with its own flag on and this one
    // off. SetActive writes only activeSelf_ and then calls Engine::RefreshActive.
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool dontDestroyOnLoad_ = false;
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    // T's constructor runs before Attach sets gameObject_, so it must not use the owner, the
    // transform or sibling look-ups.
    return static_cast<T*>(Attach(std::unique_ptr<Component>(new T())));
}

// The first live match in list order wins. Dead components can still be in the list, hence the
// IsAlive test.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // The walk starts at this object, so its own T wins over one in a child. Returning false on a
    // hit stops it. If this object is inactive and includeInactive is false, the result is null.
    ForEachInHierarchy(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInHierarchy(includeInactive, [&](const GameObject& go) {
        for (const auto& c : go.components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        return true;
    });
    return out;
}

// Also starts at this object, but climbs through parents and, unlike the search through children,
// does not check whether they are active.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* GameObject::UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>);
    // A second call with the same T changes nothing and leaves the version as it is.
    if (auto* already = dynamic_cast<T*>(transform_)) return already;
    auto replacement = std::unique_ptr<T>(new T());
    T* raw = replacement.get();
    raw->gameObject_ = this;
    // The copy has to come before the next assignment, which destroys the old transform. From then
    // on, pointers to the old transform are invalid, and transform_ itself is stale until it is
    // set just below.
    raw->CopyFrom(*transform_);
    components_[0] = std::move(replacement);
    transform_ = raw;
    // Attach is bypassed here, so the version is renewed by hand to make systems drop a cached
    // pointer to the old transform.
    ComponentsChanged();
    return raw;
}

// Component's look-ups are defined here because their bodies need the full GameObject. They
// require gameObject_ to be set, and so work only once the component is attached.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
