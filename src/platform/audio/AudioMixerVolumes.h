#pragma once
#include <algorithm>

// The player's global volumes (0..1), set by the game's settings; every voice sounds scaled by one of them.
class AudioMixerVolumes {
public:
    static float effects() { return effects_; }
    static float music() { return music_; }
    static void SetEffects(float v) { effects_ = std::clamp(v, 0.f, 1.f); }
    static void SetMusic(float v) { music_ = std::clamp(v, 0.f, 1.f); }

private:
    static inline float effects_ = 1, music_ = 1;
};
