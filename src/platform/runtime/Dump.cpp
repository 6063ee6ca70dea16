/*
 * Turns the live scene graph into one JSON document. Write lists the loaded scenes, walks each one
 * from its roots downwards and has Object describe every living object it reaches, then lets the
 * registered sections add their own keys. Without a current engine the scene and object arrays are
 * still written, but empty. Component fields come from the type registry, so an unregistered
 * component shows little more than a placeholder name.
 */
#include "platform/runtime/Dump.h"

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/runtime/DumpSections.h"

std::string Dump::PathOf(const GameObject& go) {
    std::string path = go.name;
    // Each ancestor's name goes in front, so the path grows from "Leaf" to "Child/Leaf" to
    // "Root/Child/Leaf"; a root's path is its bare name.
    for (Transform* p = go.transform()->parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

nlohmann::json Dump::Object(const GameObject& go) {
    json o;
    o["path"] = PathOf(go);
    o["id"] = go.GetInstanceID();
    o["scene"] = go.scene() ? go.scene()->name() : "";
    o["tag"] = go.tag;
    o["layer"] = go.layer();
    o["layerName"] = Layers::LayerToName(go.layer());
    o["activeSelf"] = go.activeSelf();
    o["activeInHierarchy"] = go.activeInHierarchy();
    o["position"] = Codec<Vector3>::Write(go.transform()->position());
    o["rotation"] = Codec<Vector3>::Write(go.transform()->eulerAngles());
    o["scale"] = Codec<Vector3>::Write(go.transform()->localScale());
    json comps = json::array();
    for (const auto& c : go.components()) {
        // The transform is left out because its values already stand on the object as position,
        // rotation and scale.
        if (!c->IsAlive() || c.get() == go.transform()) continue;
        const TypeInfo* type = TypeRegistry::Get().Find(*c);
        json entry;
        entry["type"] = type ? type->name : "(unregistered)";
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) entry["enabled"] = b->enabled();
        if (type)
            for (const auto& f : type->fields) entry[f.name] = f.write(static_cast<const void*>(c.get()));
        comps.push_back(std::move(entry));
    }
    o["components"] = std::move(comps);
    return o;
}

nlohmann::json Dump::Write() {
    json dump;
    dump["frame"] = Time::frameCount();
    dump["time"] = Time::time();
    json scenes = json::array();
    json objects = json::array();
    if (Engine* engine = Engine::Current()) {
        for (const auto& s : engine->scenes())
            if (s->isLoaded()) scenes.push_back({{"name", s->name()}, {"buildIndex", s->buildIndex()}});
        dump["activeScene"] = engine->activeScene() ? engine->activeScene()->name() : "";
        // Hierarchy order, so a reader sees parents before children.
        std::function<void(const GameObject&)> visit = [&](const GameObject& go) {
            // A dead object ends the walk for its whole subtree, since its children are reached
            // only through it.
            if (!go.IsAlive()) return;
            objects.push_back(Object(go));
            for (Transform* child : go.transform()->children()) visit(*child->gameObject());
        };
        for (const auto& s : engine->scenes())
            if (s->isLoaded())
                for (GameObject* root : s->GetRootGameObjects()) visit(*root);
    }
    dump["scenes"] = std::move(scenes);
    dump["objects"] = std::move(objects);
    // Runs last, so a section named like a key set above, such as "frame", replaces that key.
    DumpSections::WriteAll(dump);
    return dump;
}
