/*
 * Holds small components that remove, hide or activate objects. One group reacts to touches and
 * timers, differing in who may touch and what is removed. Another works through preferences:
 * PrefsPoint and TotalDestroy write values, and DestoyByPreffs and TotalDestroy test them when
 * enabled. HandleDifficulty and PlatformHandle choose objects by the difficulty or device in use.
 * The components share no state beyond those stored keys.
 */
#include "world/SelfRemoval.h"

#include "hero/CharHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "world/scripts/Links.h"

// A name that may be none: null in data.
template <>
struct Codec<std::optional<std::string>> {
    static void Read(const json& v, std::optional<std::string>& out, LoadContext& ctx) {
        // Null and empty text stay distinct: for triggerdestroy, null accepts any shot, while an
        // empty text accepts only a shot whose name is empty.
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a text or null, got " + reflect_detail::Describe(v));
        out = v.get<std::string>();
    }
    static json Write(const std::optional<std::string>& v) { return v ? json(*v) : json(nullptr); }
};

namespace {
// An empty key means the object has no link and is kept; with a key, any stored value above 0
// removes it.
bool RemovedForGood(const std::string& key) { return !key.empty() && Prefs::GetInt(key) > 0; }
}  // namespace

// No check on the other collider: whatever enters removes the object.
void avtosestroy::OnTriggerEnter2D(Collider2D* /*other*/) { Destroy(gameObject()); }
void avtosestroy::Reflect(Fields<avtosestroy>& /*f*/) {}
REGISTER_COMPONENT(avtosestroy);

void ondestroytime::Start() { Destroy(gameObject(), time); }
void ondestroytime::OnTriggerEnter2D(Collider2D* /*other*/) { Destroy(gameObject(), time); }
void ondestroytime::Reflect(Fields<ondestroytime>& f) { f("time", &ondestroytime::time).Range(0, 1e6); }
REGISTER_COMPONENT(ondestroytime);

// Unlike ondestroytime, nothing is scheduled at Start; the delay begins with the hero's touch.
void Ondestroytime2::OnTriggerEnter2D(Collider2D* other) {
    if (links::IsHero(other)) Destroy(gameObject(), time);
}
void Ondestroytime2::Reflect(Fields<Ondestroytime2>& f) { f("time", &Ondestroytime2::time).Range(0, 1e6); }
REGISTER_COMPONENT(Ondestroytime2);

void triggerdestroy::OnTriggerEnter2D(Collider2D* other) {
    if (!links::IsShot(other)) return;
    if (bulletName && *bulletName != other->gameObject()->name) return;
    // The knock-down comes just before the removal: with time 0.5 it runs at 0.49.
    Invoke("DebugInvoke", time - 0.01f);
    Destroy(gameObject(), time);
}
void triggerdestroy::DebugInvoke() {
    // Its own colliders are found twice (alone, then with the children), so they knock it down twice.
    std::vector<Collider2D*> found = gameObject()->GetComponents<Collider2D>();
    // Inactive children are included here, so their colliders are moved as well.
    for (Collider2D* c : GetComponentsInChildren<Collider2D>(true)) found.push_back(c);
    for (Collider2D* c : found) {
        Vector2 down = -c->transform()->up();
        c->transform()->Translate({down.x, down.y, 0});
    }
}
void triggerdestroy::destroy() { Destroy(gameObject()); }
void triggerdestroy::Reflect(Fields<triggerdestroy>& f) {
    f("time", &triggerdestroy::time).Range(0, 1e6);
    f("bulletName", &triggerdestroy::bulletName);
    f.Method("DebugInvoke", &triggerdestroy::DebugInvoke);
    f.Method("destroy", &triggerdestroy::destroy);
}
REGISTER_COMPONENT(triggerdestroy);

void DestroyObject::OnTriggerEnter2D(Collider2D* /*other*/) {
    // The target is a separate object and may be unset or already gone by a later touch.
    if (destro) Destroy(destro.get());
}
void DestroyObject::Reflect(Fields<DestroyObject>& f) { f("destro", &DestroyObject::destro); }
REGISTER_COMPONENT(DestroyObject);

// Tested on each enabling, so an object switched on again after its key was set goes then.
void DestoyByPreffs::OnEnable() {
    if (RemovedForGood(prefLink)) Destroy(gameObject());
}
void DestoyByPreffs::Reflect(Fields<DestoyByPreffs>& f) { f("prefLink", &DestoyByPreffs::prefLink); }
REGISTER_COMPONENT(DestoyByPreffs);

void TotalDestroy::OnEnable() {
    if (RemovedForGood(link)) Destroy(gameObject());
}
// Writes 1, which the test in OnEnable reads as removed; an empty link has no key to write to.
void TotalDestroy::DestroyByTotal() {
    if (link.empty()) return;
    Prefs::SetInt(link, 1);
    // Flushed at once: a crash or quit before the next save must not bring the object back.
    Prefs::Save();
}
void TotalDestroy::Reflect(Fields<TotalDestroy>& f) {
    f("link", &TotalDestroy::link);
    f.Method("DestroyByTotal", &TotalDestroy::DestroyByTotal);
}
REGISTER_COMPONENT(TotalDestroy);

void PrefsPoint::Awake() {
    // Overwrites the stored value on each load. If `data` is a key that DestoyByPreffs or
    // TotalDestroy tests, a point above 0 marks their objects as removed and 0 lifts the mark.
    Prefs::SetInt(data, point);
    Prefs::Save();
}
void PrefsPoint::Reflect(Fields<PrefsPoint>& f) {
    f("data", &PrefsPoint::data);
    f("point", &PrefsPoint::point);
}
REGISTER_COMPONENT(PrefsPoint);

void HandleDifficulty::OnEnable() {
    // The level set-up holds the difficulty being played, also for a level started on its own.
    CharHandler* setUp = CharHandler::charHandler.get();
    if (!setUp) return;
    // Only switches objects on. At any other difficulty both keep the state they were placed with,
    // so they should start inactive.
    if (setUp->currentDif == CharChoice::Difficult::EASY) links::Activate(easyObject);
    if (setUp->currentDif == CharChoice::Difficult::HARD) links::Activate(hardObject);
}
void HandleDifficulty::Reflect(Fields<HandleDifficulty>& f) {
    f("easyObject", &HandleDifficulty::easyObject);
    f("hardObject", &HandleDifficulty::hardObject);
}
REGISTER_COMPONENT(HandleDifficulty);

void PlatformHandle::Start() {
    // The desktop build is the PC player.
    if (onlyPC && !Device::IsDesktop()) gameObject()->SetActive(false);
    // The flags are tested separately: with both set, a device must pass both checks for the
    // object to stay active. With neither set, it is left as it is.
    if (onlyAndroid && !Device::IsAndroid()) gameObject()->SetActive(false);
}
void PlatformHandle::Reflect(Fields<PlatformHandle>& f) {
    f("onlyPC", &PlatformHandle::onlyPC);
    f("onlyAndroid", &PlatformHandle::onlyAndroid);
}
REGISTER_COMPONENT(PlatformHandle);
