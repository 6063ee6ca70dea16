#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The scene's audio clips by name.
class AudioManager : public Behaviour {
public:
    struct AudioConstructor {
        std::string name;
        std::string audio;  // the clip's sound path under data/sounds
        static void Reflect(Fields<AudioConstructor>& f);
    };

    std::vector<AudioConstructor> audio;

    static Ref<AudioManager> manager;

    // The clip of the first entry of that name; "" for none or without a manager.
    static std::string GetAudio(const std::string& name);

    static void Reflect(Fields<AudioManager>& f);

protected:
    void Awake() override;
};
