/*
 * Picks the clip to play for a named sound, falling back to the single clip when there are no
 * variants.
 */
#include "enemies/EnemySound.h"

#include "platform/base/Random.h"
#include "platform/core/Reflect.h"

std::string EnemySound::GetClip() const {
    if (randoms.empty()) return clip;
    return randoms[size_t(Random::Range(0, int(randoms.size()) - 1))];
}

void EnemySound::Reflect(Fields<EnemySound>& f) {
    f("name", &EnemySound::name);
    f("clip", &EnemySound::clip);
    f("playAround", &EnemySound::playAround);
    f("randoms", &EnemySound::randoms);
}
