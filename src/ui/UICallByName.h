#pragma once
#include <string>

// Reaches scene objects that answer an operation by name, for screens that switch parts of a level owned
// elsewhere (the level set-up's object sets, an older level's canvas switch).
class UICallByName {
public:
    // Calls `method` on every live behaviour that registers it; returns how many answered.
    static int Broadcast(const std::string& method);
};
