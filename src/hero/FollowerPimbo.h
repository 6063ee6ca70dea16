#pragma once
#include "hero/Follower.h"

// The game's companion: the follower with its defaults.
class FollowerPimbo : public Follower {
public:
    static void Reflect(Fields<FollowerPimbo>& f);
};
