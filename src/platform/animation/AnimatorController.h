#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

// One reflected field of a component on the animated object or one of its children, set by name.
struct AnimBinding {
    std::string child;      // path below the animated object; empty: the object itself
    std::string component;  // registered type name ("SpriteRenderer", "Transform")
    std::string field;      // reflected field name ("sprite", "localScale")
    int slot = -1;          // its place among the controller's bindings, so an animator finds it by index
};

struct AnimKey {
    AnimBinding target;
    nlohmann::json value;
};

struct AnimFrame {
    float time = 0;  // seconds from the state's start
    std::vector<AnimKey> keys;
};

// A value moving between two ends over the state's length (fades, pops, slides of panels).
struct AnimTween {
    AnimBinding target;
    nlohmann::json from, to;  // numbers or arrays of numbers of one size
    enum class Ease { Linear, In, Out, InOut } ease = Ease::Linear;
};

struct AnimEvent {
    float time = 0;  // seconds from the state's start
    std::string function;
    MessageArg arg;
};

enum class AnimParamType { Float, Int, Bool, Trigger };

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual } mode = Mode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0;
};

struct AnimTransition {
    int to = -1;  // state index in the layer
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized
    float offset = 0;    // normalized start time in the target
};

struct AnimState {
    std::string name;
    float length = 0;  // seconds
    bool loop = true;
    float speed = 1;
    std::vector<AnimFrame> frames;  // by time
    std::vector<AnimTween> tweens;
    std::vector<AnimEvent> events;  // by time
    std::vector<AnimTransition> transitions;
};

struct AnimLayer {
    std::string name = "Base Layer";
    int defaultState = 0;
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;
    int Find(const std::string& state) const;  // -1 when absent
};

// A parsed data/animations/<name>.json, shared by every animator naming it.
struct AnimatorController {
    std::string name;
    std::vector<AnimParameter> parameters;
    std::vector<AnimLayer> layers;
    int bindingCount = 0;  // the slots of every frame key's and tween's target
    int FindParameter(const std::string& parameter) const;

    // Parsed once and cached; nullptr (the error logged once) when the file is missing or wrong.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    // Throws DataError naming the file, the state and the field.
    static AnimatorController Parse(const nlohmann::json& data, const std::string& file);
    // Parses `data` as <name>.json and caches it (controllers built in code, tests). Throws DataError.
    static void Define(const std::string& name, const nlohmann::json& data);
    static void ClearCache();
};
