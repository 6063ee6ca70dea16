#include "Tactics.h"

namespace tactics {
player::Tactic Sildra() {
    return [frame = 0](const player::View& v, Playthrough& play) mutable {
        CloseInAndStrike(v, play, 1.2f, frame++);
    };
}
}  // namespace tactics
