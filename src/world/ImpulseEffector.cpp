#include "world/ImpulseEffector.h"

#include <algorithm>
#include <cmath>

#include "level/LevelHolds.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

// The first swing is half as long, so the swing is centred on the start angle.
void ImpulseEffector::Awake() { _delayEffector = timeEffector * 0.5f; }

void ImpulseEffector::FixedUpdate() {
    if (LevelHolds::PausedOrBag()) return;
    _delayEffector -= Time::fixedDeltaTime();
    Vector3 e = transform()->localEulerAngles();
    // Toward z ± 10 degrees by the fraction, the shorter way round: 1 degree a step with the defaults.
    float target = e.z + (_leftSide ? 10.f : -10.f);
    float delta = std::remainder(target - e.z, 360.f);
    e.z += delta * std::clamp(speedRotation, 0.f, 1.f);
    transform()->SetLocalEulerAngles(e);
    if (_delayEffector < 0) {
        _delayEffector = timeEffector;
        _leftSide = !_leftSide;
    }
}

void ImpulseEffector::Reflect(Fields<ImpulseEffector>& f) {
    f("parent", &ImpulseEffector::parent);
    f("rb", &ImpulseEffector::rb);
    f("timeEffector", &ImpulseEffector::timeEffector);
    f("speedRotation", &ImpulseEffector::speedRotation);
    f.State("_delayEffector", &ImpulseEffector::_delayEffector);
    f.State("_leftSide", &ImpulseEffector::_leftSide);
    f("radius", &ImpulseEffector::radius);
}
REGISTER_COMPONENT(ImpulseEffector);
