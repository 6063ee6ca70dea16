#pragma once
// Each boss's own way of being fought by the test player, and the moves they share. A tactic chooses the
// keys of one frame from the view; the player steps.
#include "TestPlayer.h"

class BossLomisa;
class LomisaUstrelBird;

namespace tactics {
// Walks up to the boss until `reach` from it, turns to it and strikes every few frames; jumps a shot that
// comes at the hero's height.
void CloseInAndStrike(const player::View& v, Playthrough& play, float reach, int frame);
// Walks toward `x` until within `within` of it, then stands.
void StandAt(const player::View& v, Playthrough& play, float x, float within = 0.4f);
// A shot within `range` of the hero, horizontally, and not far above him.
bool ShotNear(const player::View& v, float range);

// What Lomisa's fight shows: the x between her blast columns nearest to `hero` and east of `eastOf` (NaN
// while none hang over the arena), the bird nobody has sent yet nearest to him, whether a bird the hero
// touched is still on its way to her, and whether her aura has grown past what he should stand in.
float LomisaBlastGap(TestGame& game, Vector2 hero, float eastOf = -1e9f);
LomisaUstrelBird* FreeBird(TestGame& game, Vector2 hero);
bool BirdSent(TestGame& game);
bool HarshAura(const BossLomisa& lomisa);

player::Tactic Ubrek();
player::Tactic Sildra();
player::Tactic Lomisa();
}  // namespace tactics
