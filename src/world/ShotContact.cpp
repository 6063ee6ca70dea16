/*
 * Keeps a list of tests that other code registers, and calls an object a shot as soon as one of
 * them accepts it.
 */
#include "world/ShotContact.h"

#include "platform/core/GameObject.h"

std::vector<ShotContact::Test>& ShotContact::Kinds() {
    // Built on first call, so a static initialiser in another file can register before this file's
    // own statics are set up.
    static std::vector<Test> kinds;
    return kinds;
}

bool ShotContact::AddKind(Test test) {
    Kinds().push_back(std::move(test));
    return true;
}

bool ShotContact::IsShot(const GameObject* object) {
    if (!object) return false;
    for (const Test& t : Kinds())
        if (t(*object)) return true;
    return false;
}
