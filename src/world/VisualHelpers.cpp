/*
 * Small timed helpers for showing and hiding objects, plus two scrollers driven by the clock. The
 * timers count on their own component: one counts down in Update, the other uses a delayed call.
 * The scrollers compute their offset from total time, not by adding up steps. The last three
 * classes register no fields.
 */
#include "world/VisualHelpers.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void LateAwakeObjects::Awake() { delay = time; }
void LateAwakeObjects::Update() {
    if (objects.empty()) {
        Destroy(this);
        return;
    }
    // With time 2 and three objects, they switch on at about 2, 4 and 6 seconds. At most one is
    // handled per frame, even when time is 0, and an empty reference still uses up its turn.
    delay -= Time::deltaTime();
    if (delay > 0) return;
    if (objects.front()) objects.front()->SetActive(true);
    objects.erase(objects.begin());
    delay = time;
}
void LateAwakeObjects::Reflect(Fields<LateAwakeObjects>& f) {
    f("objects", &LateAwakeObjects::objects);
    f("time", &LateAwakeObjects::time).Range(0, 1e6);
    f.State("delay", &LateAwakeObjects::delay);
}
REGISTER_COMPONENT(LateAwakeObjects);

void HideAfterTime::OnEnable() {
    // Drops a pending Hide, so enabling the object again starts the full wait anew.
    CancelInvoke();
    Invoke("Hide", time);
}
void HideAfterTime::Hide() { gameObject()->SetActive(false); }
void HideAfterTime::Reflect(Fields<HideAfterTime>& f) {
    f("time", &HideAfterTime::time).Range(0, 1e6);
    f.Method("Hide", &HideAfterTime::Hide);
}
REGISTER_COMPONENT(HideAfterTime);

void PrevEnabled::SetEnabled() {
    if (enableObject) enableObject->SetActive(true);
}
void PrevEnabled::Reflect(Fields<PrevEnabled>& f) {
    f("enableObject", &PrevEnabled::enableObject);
    // The cast picks the overload without arguments, since the class also brings in the inherited
    // SetEnabled.
    f.Method("SetEnabled", static_cast<void (PrevEnabled::*)()>(&PrevEnabled::SetEnabled));
}
REGISTER_COMPONENT(PrevEnabled);

void OffsetScroller::Awake() { rend = GetComponent<SpriteRenderer>(); }
void OffsetScroller::Update() {
    if (rend) rend->material.mainTextureOffset = {Time::time() * scrollSpeed, 0};
}
void OffsetScroller::Reflect(Fields<OffsetScroller>& f) {
    f("scrollSpeed", &OffsetScroller::scrollSpeed);
    f.State("rend", &OffsetScroller::rend);
}
REGISTER_COMPONENT(OffsetScroller);

void UIOffsetScroller::Awake() { rend = GetComponent<Image>(); }
void UIOffsetScroller::Update() { offset = {Time::time() * scrollSpeed, 0}; }
void UIOffsetScroller::Reflect(Fields<UIOffsetScroller>& f) {
    f("scrollSpeed", &UIOffsetScroller::scrollSpeed);
    f.State("rend", &UIOffsetScroller::rend);
    f.State("offset", &UIOffsetScroller::offset);
}
REGISTER_COMPONENT(UIOffsetScroller);

void LightMarker::Reflect(Fields<LightMarker>& /*f*/) {}
REGISTER_COMPONENT(LightMarker);
void FreezeScale::Reflect(Fields<FreezeScale>& /*f*/) {}
REGISTER_COMPONENT(FreezeScale);
void PermsUnlock::Reflect(Fields<PermsUnlock>& /*f*/) {}
REGISTER_COMPONENT(PermsUnlock);
