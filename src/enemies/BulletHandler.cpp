/*
 * Passes the first touch of the hero on this trigger to `shotHandler`. `handle` latches on that
 * touch, even when no `shotHandler` is set, so later contacts are ignored.
 */
#include "enemies/BulletHandler.h"

#include "enemies/kinds/EnemyPashkelShot.h"
#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void BulletHandler::OnTriggerEnter2D(Collider2D* other) {
    if (handle || !other) return;
    Character* hero = HeroHits::From(this, other);
    if (!hero) return;
    handle = true;
    if (shotHandler) shotHandler->OnBulletCallback(hero);
}

void BulletHandler::Reflect(Fields<BulletHandler>& f) {
    f("shotHandler", &BulletHandler::shotHandler);
    f.State("handle", &BulletHandler::handle);
}
REGISTER_COMPONENT(BulletHandler);
