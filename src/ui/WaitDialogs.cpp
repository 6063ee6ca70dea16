/*
 * Counts the time its object has stayed in place and, at timeToSpeak, opens a bubble with one of
 * dialogFrames. The count restarts after each attempt, so lines repeat at that interval while
 * nothing moves.
 */
#include "ui/WaitDialogs.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "services/common/SmartMath.h"
#include "ui/UIDialogs.h"
#include "ui/UIPortretDialogs.h"

void WaitDialogs::Update() {
    // Held, talking or fighting: the idle time stands still, it is not reset.
    Character* hero = Hero::Active();
    if (!hero || Hero::IsLocked(hero) || UIPortretDialogs::isEnabled || UIDialogs::isEnabled()) return;
    Vector3 p = transform()->position();
    // Any change in x or y, however small, restarts the count; z is ignored.
    if (p.x != lastPosition.x || p.y != lastPosition.y) {
        lastPosition = {p.x, p.y};
        timeLepse = 0;
    }
    timeLepse += Time::deltaTime();
    if (timeLepse < timeToSpeak) return;
    timeLepse = 0;
    if (dialogFrames.empty()) return;
    int id = 0;
    // The redraw avoids saying the same line twice running. It needs two lines to choose from:
    // with a single one, id would equal lastID forever. The initial lastID of -1 lets the first
    // draw through.
    if (dialogFrames.size() >= 2) {
        do {
            id = SmartMath::GetRandom(0, float(dialogFrames.size() - 1));
        } while (id == lastID);
    }
    lastID = id;
    UIDialogs::Create(nullptr, {dialogFrames[size_t(id)]});
}

void WaitDialogs::Reflect(Fields<WaitDialogs>& f) {
    f("dialogFrames", &WaitDialogs::dialogFrames);
    f("timeToSpeak", &WaitDialogs::timeToSpeak);
    f("lastPosition", &WaitDialogs::lastPosition);
    f("timeLepse", &WaitDialogs::timeLepse);
    f("lastID", &WaitDialogs::lastID);
}
REGISTER_COMPONENT(WaitDialogs);
