/*
 * Sets a source's volume from three factors, and compares entries so that a stored copy can be
 * found again.
 */
#include "services/sound/SoundListener.h"

#include <utility>

#include "platform/core/Reflect.h"
#include "services/common/SmartMath.h"

SoundListener::SoundListener(std::string title_, Ref<AudioSource> source_, bool musicSound_, float multiply_)
    : title(std::move(title_)), source(std::move(source_)), multiply(multiply_), musicSound(musicSound_) {}

void SoundListener::Reflect(Fields<SoundListener>& f) {
    f("title", &SoundListener::title);
    f("source", &SoundListener::source);
    f("multiply", &SoundListener::multiply);
    f("musicSound", &SoundListener::musicSound);
    f("useDistanceRate", &SoundListener::useDistanceRate);
    f("pointOfRate", &SoundListener::pointOfRate);
    f("distance", &SoundListener::distance);
}

void SoundListener::SetVolume(float volume) const {
    if (!source) return;
    // The rate stays 1 unless fading is on and a point is set. With rate 0.5, multiply 0.8 and
    // volume 0.5 the source gets 0.2.
    float rate = 1;
    if (useDistanceRate && pointOfRate) {
        Vector3 p = pointOfRate->position();
        rate = SmartMath::GetRateByDistanceToCharacter({p.x, p.y}, distance);
    }
    source->volume = rate * multiply * volume;
}

// TotalSound::RemoveListener finds its stored copy through this, so the compared fields must keep
// their values between adding and removing. useDistanceRate and distance take no part.
bool SoundListener::operator==(const SoundListener& other) const {
    return title == other.title && source.get() == other.source.get() && musicSound == other.musicSound &&
           multiply == other.multiply && pointOfRate.get() == other.pointOfRate.get();
}
