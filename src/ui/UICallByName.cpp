/*
 * Gathers the matching behaviours before calling any, so a called method can change the scene
 * without disturbing the walk; each reference is tested again just before its call.
 */
#include "ui/UICallByName.h"

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

int UICallByName::Broadcast(const std::string& method) {
    Engine* engine = Engine::Current();
    if (!engine) return 0;
    std::vector<Ref<Behaviour>> receivers;
    engine->ForEachObject([&](GameObject& go) {
        for (auto* b : go.GetComponents<Behaviour>())
            if (b->HasMethod(method)) receivers.emplace_back(b);
    });
    int called = 0;
    for (auto& r : receivers)
        if (r && r->CallMethod(method)) ++called;
    return called;
}
