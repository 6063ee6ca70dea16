/*
 * Carries out activation, component attachment, messaging and searches for scene objects. Changes
 * are recorded on the object first and then reported to the current engine, so the engine sees the
 * new state. The searches by name and tag go through Engine::ForEachObject and find nothing when
 * there is no engine.
 */
#include "platform/core/GameObject.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
    Engine* engine = Engine::Current();
    return engine ? engine->CreateObject(name, scene) : nullptr;
}

// Clamps to 0..31: -3 becomes 0 and 40 becomes 31.
void GameObject::SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    if (Engine* engine = Engine::Current()) engine->RefreshActive(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the engine hears of the component, because transform(), name() and
    // the other accessors go through gameObject_.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    if (Engine* engine = Engine::Current()) engine->OnComponentAdded(*raw);
    return raw;
}

void GameObject::ComponentsChanged() {
    // One counter serves all objects, so two objects cannot show the same version after a change.
    // The first value given out is 1, which leaves 0 for an object whose components have not
    // changed yet.
    static std::uint64_t changes = 0;
    componentsVersion_ = ++changes;
}

Component* GameObject::AddComponent(const TypeInfo& type) { return type.add(*this); }

void GameObject::ForEachInHierarchy(bool includeInactive,
                                    const std::function<bool(const GameObject&)>& visit) const {
    // Depth first, parent before children; `visit` returns false to stop.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        // Skipping an object skips its whole subtree, since its children are not pushed.
        if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy_)) continue;
        if (!visit(*go)) return;
        const auto& children = go->transform_->children();
        // Pushed last to first so that they pop first to last: with children A and B, A and its
        // descendants are visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

void GameObject::SendMessage(const std::string& method, const MessageArg& arg) {
    bool handled = false;
    // Copy: a handler may add or remove components.
    std::vector<Behaviour*> targets;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.push_back(b);
    for (Behaviour* b : targets) {
        // Asked again for each target, as an earlier handler may have ended the life of a later
        // one.
        if (!b->IsAlive() || !b->HasMethod(method)) continue;
        handled = true;
        b->CallMethod(method, arg);
    }
    if (!handled) Log::Warning("SendMessage " + method + " has no receiver on \"" + name + "\"");
}

namespace {
GameObject* FindFirst(const std::function<bool(GameObject&)>& match) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    GameObject* found = nullptr;
    engine->ForEachObject([&](GameObject& go) {
        // ForEachObject cannot be stopped early, so !found keeps the first hit and spares later
        // objects the match call.
        if (!found && go.activeInHierarchy() && match(go)) found = &go;
    });
    return found;
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    // A leading slash limits the first name to objects without a parent. "/A/B" becomes first "A"
    // and rest "B", while "A/B" lets A sit at any depth.
    std::string path = nameOrPath;
    bool rooted = !path.empty() && path[0] == '/';
    if (rooted) path.erase(0, 1);
    size_t slash = path.find('/');
    if (slash == std::string::npos)
        return FindFirst(
            [&](GameObject& go) { return go.name == path && (!rooted || !go.transform()->parent()); });
    std::string first = path.substr(0, slash), rest = path.substr(slash + 1);
    GameObject* result = nullptr;
    FindFirst([&](GameObject& go) {
        if (go.name != first || (rooted && go.transform()->parent())) return false;
        Transform* t = go.transform()->Find(rest);
        // An inactive target does not end the search; another object with the same first name may
        // still lead to an active one. The answer travels through result, as FindFirst itself
        // would return the object matching the first name.
        if (t && t->gameObject()->activeInHierarchy()) result = t->gameObject();
        return result != nullptr;
    });
    return result;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    return FindFirst([&](GameObject& go) { return go.tag == t; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    if (Engine* engine = Engine::Current())
        engine->ForEachObject([&](GameObject& go) {
            if (go.activeInHierarchy() && go.tag == t) out.push_back(&go);
        });
    return out;
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }
