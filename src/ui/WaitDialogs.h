#pragma once
#include <vector>

#include "level/DialogFrame.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Idle chatter: a random line in a speech bubble when its object has stood still for a while.
class WaitDialogs : public Behaviour {
public:
    std::vector<DialogFrame> dialogFrames;
    float timeToSpeak = 5;
    Vector2 lastPosition;
    float timeLepse = 0;
    int lastID = -1;
    static void Reflect(Fields<WaitDialogs>& f);

protected:
    void Update() override;
};
