#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"

// The live instances of one component kind, listed as they are made and destroyed, so a frame walks its
// renderers, lights or cameras without scanning every object of the scene. They stay in creation order.
template <class T>
class Registry {
public:
    static void Add(T* item) { List().push_back(item); }
    static void Remove(T* item) {
        auto& list = List();
        // Newer instances tend to go first (effects, projectiles): search from the back.
        auto it = std::find(list.rbegin(), list.rend(), item);
        if (it == list.rend()) return;
        list.erase(std::next(it).base());
    }
    static const std::vector<T*>& All() { return List(); }

    // Those a frame of `engine` sees, as FindObjectsOfType would: alive, active in the hierarchy, in one of
    // its loaded scenes.
    template <class Visit>
    static void ForEachActive(const Engine& engine, Visit visit) {
        const Scene* known = nullptr;
        bool knownOk = false;
        for (T* item : List()) {
            if (!item->IsAlive()) continue;
            GameObject* go = item->gameObject();
            if (!go || !go->activeInHierarchy()) continue;
            const Scene* scene = go->scene();
            if (scene != known) {
                known = scene;
                knownOk = scene && scene->isLoaded() &&
                          std::any_of(engine.scenes().begin(), engine.scenes().end(),
                                      [&](const auto& s) { return s.get() == scene; });
            }
            if (knownOk) visit(item);
        }
    }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};
