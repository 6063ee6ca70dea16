/*
 * Plays one of ten configured sounds through the AudioSource on the same object. The numbered
 * methods and the play-at-creation number all lead to PlaySlot, which picks the slot and hands its
 * fields to PlayAnimatorSound. There a clip is chosen, and it plays only if it has a name and both
 * TotalSound and the source exist. Awake has to find the source before it plays a slot, or that
 * first sound could be dropped.
 */
#include "services/sound/AnimatorSoundBoard.h"

#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "services/sound/TotalSound.h"

void AnimatorSoundBoard::AnimatorSound::Reflect(Fields<AnimatorSound>& f) {
    f("_clip", &AnimatorSound::_clip);
    f("randoms", &AnimatorSound::randoms);
    f("volume", &AnimatorSound::volume);
}

std::string AnimatorSoundBoard::AnimatorSound::clip() const {
    // Once there is a variant, _clip is ignored; it is used only with an empty list.
    if (randoms.empty()) return _clip;
    // The last variant is never drawn; a single one always is.
    const int n = int(randoms.size());
    // Three variants draw from Range(0, 2), giving index 0 or 1. A single variant takes index 0
    // directly, which avoids the empty Range(0, 0).
    const int i = n == 1 ? 0 : Random::Range(0, n - 1);
    return randoms[size_t(i)];
}

void AnimatorSoundBoard::Reflect(Fields<AnimatorSoundBoard>& f) {
    f("playAwake", &AnimatorSoundBoard::playAwake);
    f("source", &AnimatorSoundBoard::source);
    f("clipID01", &AnimatorSoundBoard::clipID01);
    f("clipID02", &AnimatorSoundBoard::clipID02);
    f("clipID03", &AnimatorSoundBoard::clipID03);
    f("clipID04", &AnimatorSoundBoard::clipID04);
    f("clipID05", &AnimatorSoundBoard::clipID05);
    f("clipID06", &AnimatorSoundBoard::clipID06);
    f("clipID07", &AnimatorSoundBoard::clipID07);
    f("clipID08", &AnimatorSoundBoard::clipID08);
    f("clipID09", &AnimatorSoundBoard::clipID09);
    f("clipID10", &AnimatorSoundBoard::clipID10);
    f.Method("PlaySoundID01", &AnimatorSoundBoard::PlaySoundID01);
    f.Method("PlaySoundID02", &AnimatorSoundBoard::PlaySoundID02);
    f.Method("PlaySoundID03", &AnimatorSoundBoard::PlaySoundID03);
    f.Method("PlaySoundID04", &AnimatorSoundBoard::PlaySoundID04);
    f.Method("PlaySoundID05", &AnimatorSoundBoard::PlaySoundID05);
    f.Method("PlaySoundID06", &AnimatorSoundBoard::PlaySoundID06);
    f.Method("PlaySoundID07", &AnimatorSoundBoard::PlaySoundID07);
    f.Method("PlaySoundID08", &AnimatorSoundBoard::PlaySoundID08);
    f.Method("PlaySoundID09", &AnimatorSoundBoard::PlaySoundID09);
    f.Method("PlaySoundID10", &AnimatorSoundBoard::PlaySoundID10);
}
REGISTER_COMPONENT(AnimatorSoundBoard);

void AnimatorSoundBoard::Awake() {
    // Replaces any source set through the reflected field.
    source = Ref<AudioSource>(gameObject()->GetComponent<AudioSource>());
    // The default 0, like any number outside 1 to 10, plays nothing at creation.
    if (playAwake >= 1 && playAwake <= 10) PlaySlot(playAwake);
}

void AnimatorSoundBoard::PlaySlot(int id) {
    // The order of this table is the numbering: id 3 reads slots[2], which is clipID03. A further
    // slot needs an entry here and a higher limit both below and in Awake.
    const AnimatorSound* slots[] = {&clipID01, &clipID02, &clipID03, &clipID04, &clipID05,
                                    &clipID06, &clipID07, &clipID08, &clipID09, &clipID10};
    if (id < 1 || id > 10) return;
    const AnimatorSound& s = *slots[id - 1];
    PlayAnimatorSound(s._clip, s.randoms, s.volume);
}

void AnimatorSoundBoard::PlayAnimatorSound(const std::string& clip, const std::vector<std::string>& randoms,
                                           float volume) {
    // A temporary AnimatorSound lends its choosing rule to callers that pass loose values. The
    // result is kept, because a second call to clip() could draw another variant.
    const std::string chosen = AnimatorSound{clip, randoms, volume}.clip();
    if (chosen.empty() || !TotalSound::sound || !source) return;
    // The volumes multiply: 0.5 from TotalSound and 0.8 from the slot play at 0.4. TotalSound is
    // asked at each play, so a change there affects the next sound.
    source->PlayOneShot(chosen, TotalSound::sound->ve * volume);
}

// These take no argument so that Reflect can register each under its own name; the number in the
// name is the slot it plays.
void AnimatorSoundBoard::PlaySoundID01() { PlaySlot(1); }
void AnimatorSoundBoard::PlaySoundID02() { PlaySlot(2); }
void AnimatorSoundBoard::PlaySoundID03() { PlaySlot(3); }
void AnimatorSoundBoard::PlaySoundID04() { PlaySlot(4); }
void AnimatorSoundBoard::PlaySoundID05() { PlaySlot(5); }
void AnimatorSoundBoard::PlaySoundID06() { PlaySlot(6); }
void AnimatorSoundBoard::PlaySoundID07() { PlaySlot(7); }
void AnimatorSoundBoard::PlaySoundID08() { PlaySlot(8); }
void AnimatorSoundBoard::PlaySoundID09() { PlaySlot(9); }
void AnimatorSoundBoard::PlaySoundID10() { PlaySlot(10); }
