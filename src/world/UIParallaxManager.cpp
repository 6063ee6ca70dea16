/*
 * Builds a stack of background layers from one group of settings and moves it with the hero's
 * camera. Build replaces the old stack and copies the chosen group; Refresh then positions the
 * manager, scrolls each texture and sets each layer's height. Update calls Refresh while there is
 * a hero and a built group. The static calls reach the instance that Awake stored in manager, and
 * do nothing before one is stored.
 */
#include "world/UIParallaxManager.h"

#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

void UIParallaxManager::ParallaxData::Reflect(Fields<ParallaxData>& f) {
    f("speed", &ParallaxData::speed);
    f("dontUseOffset", &ParallaxData::dontUseOffset);
    f("stickY", &ParallaxData::stickY);
    f("pref", &ParallaxData::pref);
}

void UIParallaxManager::ParallaxGroup::Reflect(Fields<ParallaxGroup>& f) {
    f("name", &ParallaxGroup::name);
    f("layers", &ParallaxGroup::layers);
}

void UIParallaxManager::ParallaxLayer::Reflect(Fields<ParallaxLayer>& f) {
    f("data", &ParallaxLayer::data);
    f("layer", &ParallaxLayer::layer);
    f("scroller", &ParallaxLayer::scroller);
}

void UIParallaxManager::Awake() { manager = this; }

void UIParallaxManager::Start() {
    if (parallaxID < 0) return;
    parallaxID = 0;
    // The stick height is captured 0.1 s after Start, while the layers are built at once. The
    // string must match the name registered in Reflect.
    Invoke("LatePosition", 0.1f);
    Build(0);
}

void UIParallaxManager::LatePosition() {
    totalStartPosition = overrideStartPosition ? overStartPosition : startPosition();
}

Vector2 UIParallaxManager::startPosition() const {
    Character* hero = Hero::Active();
    if (!hero || !hasGroup) return {0, 0};
    return Hero::StartPos(hero);
}

void UIParallaxManager::InstantiateID(int ID) {
    if (!manager) return;
    if (ID < 0 || ID >= int(manager->parallax.size())) return;
    manager->Build(ID);
}

void UIParallaxManager::SetPosition(Vector2 /*startPosition*/) {
    if (!manager) return;
    manager->Refresh();
}

void UIParallaxManager::Clear() {
    if (!manager) return;
    // hasGroup stays true, so Refresh keeps running, over an empty list, until another group is
    // built.
    manager->RemoveLayers();
}

void UIParallaxManager::RemoveLayers() {
    for (auto& l : layerGroup)
        if (l.layer) Destroy(l.layer.get());
    layerGroup.clear();
}

void UIParallaxManager::Build(int ID) {
    if (ID < 0 || ID >= int(parallax.size())) return;
    RemoveLayers();
    // A copy, so data below refers to the manager's own group and not to the entry in parallax.
    currentGroup = parallax[size_t(ID)];
    hasGroup = true;
    int n = int(currentGroup.layers.size());
    Vector3 at = transform()->position();
    for (int i = 0; i < n; ++i) {
        const ParallaxData& data = currentGroup.layers[size_t(i)];
        GameObject* layer = GameObject::Create("Layer: " + std::to_string(i + 1), gameObject()->scene());
        layer->transform()->SetParent(transform(), false);
        // The first layer lies farthest back.
        layer->transform()->SetPosition({at.x, at.y, float(i - n) * 0.1f});
        layer->transform()->SetLocalScale({1, 1, 1});
        ParallaxLayer built;
        built.data = data;
        built.layer = layer;
        if (GameObject* art = Instantiate(data.pref, at, {}, layer->transform())) {
            Vector3 local = art->transform()->localPosition();
            // The artwork's own z is flattened to 0, so depth comes from its layer object alone.
            art->transform()->SetLocalPosition({local.x - (data.dontUseOffset ? 0 : 0.001f), local.y, 0});
            built.scroller = art->GetComponentInChildren<SpriteRenderer>(true);
        }
        layerGroup.push_back(built);
    }
}

void UIParallaxManager::Update() {
    if (!Hero::Active() || !hasGroup) return;
    Refresh();
}

void UIParallaxManager::Refresh() {
    Character* hero = Hero::Active();
    if (!hero || !hasGroup) return;
    Vector2 cam = Hero::CameraPos(hero);
    transform()->SetPosition({cam.x, cam.y + mainOffsetY, 100});
    // The scroll origin is read afresh on each call; the stick height below uses the stored
    // totalStartPosition instead.
    float startX = startPosition().x;
    Vector3 at = transform()->position();
    for (size_t i = 0; i < layerGroup.size(); ++i) {
        ParallaxLayer& l = layerGroup[i];
        // Start x 10, camera x 30 and speed 5 give (10 - 30) * 5 / -50 = 2, so the offset grows as
        // the camera goes right.
        if (l.scroller) l.scroller->material.mainTextureOffset = {(startX - cam.x) * l.data.speed / -50.f, 0};
        // The manager already sits mainOffsetY above the camera; a layer with dontUseOffset takes
        // that back out.
        float y = at.y - (l.data.dontUseOffset ? mainOffsetY : 0);
        if (l.data.stickY) {
            // A dead zone near the ground: the layer rests at its base until the camera has risen
            // stickYOffset above it, then follows that much lower.
            float base = float(i) * 0.5f + totalStartPosition.y;
            // With base 2 and stickYOffset 15, y 10 gives 2 and y 20 gives 5. At y 17 both
            // branches give 2, so the layer does not jump. Below the base, y 1 stays 1.
            if (y > base) y = y <= base + stickYOffset ? base : y - stickYOffset;
        }
        if (!l.layer) continue;
        Transform* t = l.layer->transform();
        t->SetPosition({at.x, y + 0.8f, t->position().z});
    }
}

void UIParallaxManager::Reflect(Fields<UIParallaxManager>& f) {
    f("parallaxID", &UIParallaxManager::parallaxID);
    f("parallax", &UIParallaxManager::parallax);
    f.State("currentGroup", &UIParallaxManager::currentGroup);
    f.State("hasGroup", &UIParallaxManager::hasGroup);
    f.State("layerGroup", &UIParallaxManager::layerGroup);
    f.State("totalStartPosition", &UIParallaxManager::totalStartPosition);
    f("overrideStartPosition", &UIParallaxManager::overrideStartPosition);
    f("overStartPosition", &UIParallaxManager::overStartPosition);
    f("stickYOffset", &UIParallaxManager::stickYOffset);
    f("mainOffsetY", &UIParallaxManager::mainOffsetY);
    f.Method("LatePosition", &UIParallaxManager::LatePosition);
}
REGISTER_COMPONENT(UIParallaxManager);
