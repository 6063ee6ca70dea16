/*
 * Plays a sound on a timer while the component is enabled. Enabling refills the counter and starts
 * the coroutine, and disabling stops it, so each enable begins a fresh run. Separately, Update
 * keeps the source's volume in step with the hero's distance and the manager's effects volume.
 */
#include "services/sound/ReplaySound.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "services/common/SmartMath.h"
#include "services/sound/TotalSound.h"

void ReplaySound::Reflect(Fields<ReplaySound>& f) {
    f("source", &ReplaySound::source);
    f("sound", &ReplaySound::sound).Names("sound");
    f("replayCount", &ReplaySound::replayCount);
    f("replayLeft", &ReplaySound::replayLeft);
    f("replayDelay", &ReplaySound::replayDelay);
    f("replayVolume", &ReplaySound::replayVolume);
    f("replayDistance", &ReplaySound::replayDistance);
    f("playAlways", &ReplaySound::playAlways);
    f("mute", &ReplaySound::mute);
    f("playAround", &ReplaySound::playAround);
}
REGISTER_COMPONENT(ReplaySound);

void ReplaySound::OnEnable() {
    replayLeft = replayCount;
    replay = StartCoroutine(SoundReplay());
}

void ReplaySound::OnDisable() {
    StopCoroutine(replay);
    replay = {};
}

void ReplaySound::FollowDistance() {
    if (!source) return;
    const Vector3 p = transform()->position();
    // Without a manager the volume becomes 0. At ve 0.5 and a distance rate of 0.4 the source gets
    // 0.2.
    const float ve = TotalSound::sound ? TotalSound::sound->ve : 0.f;
    source->volume = SmartMath::GetRateByDistanceToCharacter({p.x, p.y}, replayDistance) * ve;
}

void ReplaySound::Update() { FollowDistance(); }

// The wait follows the play: a count of 3 with a delay of 1 sounds at about 0, 1 and 2 seconds.
Routine ReplaySound::SoundReplay() {
    while (replayLeft > 0 || playAlways) {
        // Falls below zero under playAlways, so clearing that flag later ends the loop at its next
        // check.
        --replayLeft;
        if (!mute && TotalSound::sound) {
            if (playAround)
                TotalSound::PlayAround(std::to_string(GetInstanceID()), sound, replayVolume);
            else if (source)
                source->PlayOneShot(sound, replayVolume);
            FollowDistance();
        }
        co_await WaitForSeconds(replayDelay);
    }
}
