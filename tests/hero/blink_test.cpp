/*
 * Drives the hero's damage blink with a rate of 1 and reads the sprite colour at chosen moments. A
 * blink starts tinted, turns white, ends by its own clock and leaves the sprite white; death ends
 * it and refuses new ones.
 */
#include <gtest/gtest.h>

#include "hero/Character.h"
#include "hero/ColorBlink.h"
#include "hero_level.h"

namespace {
bool Tinted(const HeroLevel& level) { return level.hero->sprite->color == level.hero->blinks->damageColor; }
}  // namespace

TEST(DamageBlink, TintThenWhiteThenHeldWhite) {
    HeroLevel level;
    ColorBlink* blink = level.hero->blinks.get();
    // At this rate the tint fills the first second and white the next, so a blink of 1.8 s ends in
    // white.
    blink->blinkRate = 1;
    blink->BlinkLikeDamage();
    level.game.Run(0.5);
    EXPECT_TRUE(Tinted(level));
    level.game.Run(0.6);  // 1.1 s
    EXPECT_EQ(level.hero->sprite->color, Color::white());
    level.game.Run(0.8);  // 1.9 s: the blink is over before the tint would come back
    EXPECT_EQ(blink->activeType, ColorBlink::BlinkType::None);
    level.game.Run(0.3);
    EXPECT_EQ(level.hero->sprite->color, Color::white());

    // A colour set once by someone else is whitened at the next step.
    level.hero->sprite->color = {0, 1, 0, 1};
    level.game.Step(2);
    EXPECT_EQ(level.hero->sprite->color, Color::white());
}

TEST(DamageBlink, NewBlinkRestartsAndDeadRefuses) {
    HeroLevel level;
    ColorBlink* blink = level.hero->blinks.get();
    blink->blinkRate = 1;
    blink->BlinkLikeDamage();
    level.game.Run(1.2);
    EXPECT_FALSE(Tinted(level));
    blink->BlinkLikeDamage();
    // After 1.2 s the first blink had about 0.6 s left; the full 1.8 s shows that the clock was
    // set anew.
    EXPECT_FLOAT_EQ(blink->blinkTime, 1.8f);
    level.game.Step(1);
    EXPECT_TRUE(Tinted(level)) << "restarts from the tint";

    blink->BlinkLikeDied();
    blink->BlinkLikeDamage();
    blink->BlinkLikeImmortal();
    EXPECT_EQ(blink->activeType, ColorBlink::BlinkType::None);
    EXPECT_TRUE(blink->dead);
}
