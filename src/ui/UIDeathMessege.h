#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Animator;
class Button;
class Image;
class Text;
class UIWatchVideo;

// The death screen: counts down to the restart at the checkpoint and, where the death allows it, offers the
// revive on the spot by a cupcake, by buying one for 1000 coins, or by a rewarded video.
class UIDeathMessege : public Behaviour {
public:
    static inline Ref<UIDeathMessege> deathMessege;

    Ref<GameObject> mainPanel;
    Ref<Animator> backAnimator;
    Ref<Text> tickCounter;
    float ticks = 0;
    Ref<Text> allowRestartMessege;
    Ref<Text> disallowRestartMessege;
    Ref<Button> restart;
    Ref<Image> icon;
    Ref<Text> counter;
    Ref<Text> ownCoins;
    std::string mainImage;
    std::string alterImage;
    Ref<Image> cupcakeButtonImage;
    Ref<Text> cupcakePriceText;
    int ticksBeforeRestart = 5;
    bool isTriggered = false;
    bool specialRestart = false;
    Ref<UIWatchVideo> watchVideoPanel;
    bool waitForViewVideo = false;
    Ref<GameObject> coinsNotify;
    Ref<GameObject> cupcakePanel;
    bool getCupcake = false;

    static constexpr int kCupcakePrice = 1000;
    static constexpr const char* kCupcakeKey = "Item_SildraCupcake";

    static void ShowMessege(bool allowRestart);
    static void RespawnByAd();
    static void Break();

    void RespawnCharacterAtLastPoint();
    void BuyAndRespawn();
    void ShowCupcakePanel();
    void HideCupcakePanel();
    void HideCoinsNotify();
    void PublicSlideDown(bool spRestart);
    void RespawnByAD();
    // Whether this platform can show a rewarded video: the phone's ads or the desktop's own player.
    static bool VideoOffered();

    static void Reflect(Fields<UIDeathMessege>& f);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void _ShowMessege(bool allowRestart);
    void SlideDown(bool specialRestart);
    void AllowRestartText();
    void DisallowRestartText();
    void RefreshIcon();
    void DisableWindow();
    void ExitDeathMessege();
    void SpecialExitDeathMessege();
    void LaterRise();
    void ShowLabel();
};
