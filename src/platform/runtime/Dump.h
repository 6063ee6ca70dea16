#pragma once
#include <nlohmann/json.hpp>

class GameObject;

// The state a scripted run is checked by: frame, time, scenes, and every object with its reflected fields.
class Dump {
public:
    static nlohmann::json Write();
    static nlohmann::json Object(const GameObject& object);
    static std::string PathOf(const GameObject& object);  // "Root/Child/Leaf"
};
