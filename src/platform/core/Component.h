#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"

class GameObject;
class Transform;

// Something attached to a game object. Behaviours add the per-frame calls.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;
    // Engine components see their parent change (bodies detach, canvases rescale).
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
};
