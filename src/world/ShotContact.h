#pragma once
#include <functional>
#include <vector>

class GameObject;

// Whether an object touching a prop is a shot. Each projectile family says how to know its own shots, so
// ropes, chains and switches need no header of theirs.
class ShotContact {
public:
    using Test = std::function<bool(const GameObject&)>;

    static bool IsShot(const GameObject* object);
    // Returns true so a static initialiser can call it.
    static bool AddKind(Test test);

private:
    static std::vector<Test>& Kinds();
};
