#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"

// The skip prompt: a scripted sequence arms it with what a skip runs; the player's skip hides it and runs
// that half a second later, optionally under a fade to black.
class UISkip : public Behaviour {
public:
    using ReturnSkip = std::function<void()>;

    static inline Ref<UISkip> skip;

    ReturnSkip returnSkip;
    Ref<Image> skipPanel;
    bool showShadows = false;

    bool isInited() const { return isInited_; }
    void SetInited(bool value);

    // Arms the prompt; while it is armed the first sequence keeps it.
    static void SkipWith(ReturnSkip returnSkip, bool showShadows);
    static void Break();
    void _Break();

    void Skip();  // the on-screen button; phones only
    void SkipSpace();
    void SkipAfterTime();

    static void Reflect(Fields<UISkip>& f);

protected:
    void Awake() override;
    void Update() override;

private:
    bool isInited_ = false;
};
