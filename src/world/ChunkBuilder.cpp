/*
 * Switches a container on or off by the hero's distance once a start delay has run out.
 */
#include "world/ChunkBuilder.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/scripts/Links.h"

void ChunkBuilder::FixedUpdate() {
    // Every other frame is enough for content this far away.
    if (Time::frameCount() % 2 == 0 || !links::Hero()) return;
    // Only odd frames with a hero present get here, so the wait can last longer than delay
    // seconds.
    if (delay > 0) {
        delay -= Time::fixedDeltaTime();
        return;
    }
    // A hero exactly at distance still keeps the container on.
    if (container) container->SetActive(links::DistanceToHero(*this) <= distance);
}

void ChunkBuilder::Reflect(Fields<ChunkBuilder>& f) {
    f("distance", &ChunkBuilder::distance);
    f("container", &ChunkBuilder::container);
    f("delay", &ChunkBuilder::delay);
    f("range", &ChunkBuilder::range);
    f("rect", &ChunkBuilder::rect);
    f("coinPreff", &ChunkBuilder::coinPreff);
}
REGISTER_COMPONENT(ChunkBuilder);
