#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Ten numbered sound slots that animation events (and the portal) play at the effects volume.
class AnimatorSoundBoard : public Behaviour {
public:
    struct AnimatorSound {
        std::string _clip;
        std::vector<std::string> randoms;  // variants; the last one is never drawn
        float volume = 1;

        std::string clip() const;
        static void Reflect(Fields<AnimatorSound>& f);
    };

    int playAwake = 0;  // 1..10: the slot played at creation
    Ref<AudioSource> source;
    AnimatorSound clipID01, clipID02, clipID03, clipID04, clipID05;
    AnimatorSound clipID06, clipID07, clipID08, clipID09, clipID10;

    void PlaySoundID01();
    void PlaySoundID02();
    void PlaySoundID03();
    void PlaySoundID04();
    void PlaySoundID05();
    void PlaySoundID06();
    void PlaySoundID07();
    void PlaySoundID08();
    void PlaySoundID09();
    void PlaySoundID10();
    void PlayAnimatorSound(const std::string& clip, const std::vector<std::string>& randoms, float volume);

    static void Reflect(Fields<AnimatorSoundBoard>& f);

protected:
    void Awake() override;

private:
    void PlaySlot(int id);
};
