#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Two typed developer codes: one wipes every saved value and the platform's achievements, the other opens
// the first 21 levels of the map. They answer only with the developer switch on, so a player typing
// letters never loses a save.
class PlayerPrefsPlus : public Behaviour {
public:
    std::string inputCombo;
    float timeToFlush = 0;
    std::string comboToClean = "QZ";
    std::string comboToOpen = "WQ";

    static inline bool developerSwitch = false;  // off in every player's build
    static constexpr float kGap = 0.5f;          // the most time between two letters of a code
    static constexpr int kOpenLevels = 21;

    void Update() override;
    // What the frame typed; Update passes the input layer's text.
    void Type(const std::string& typed, float deltaTime);
    void CleanAll();
    void OpenAll();

    static void Reflect(Fields<PlayerPrefsPlus>& f);
};
