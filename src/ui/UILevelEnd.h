#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "services/language/StringToString.h"

class Animator;
class Text;
class UILanguageHandler;

// The statistics screen at a level's exit: counts the four statistics up, rates the level, and its Next
// banks the level's coins and hands over to the exit.
class UILevelEnd : public Behaviour {
public:
    static inline Ref<UILevelEnd> levelEnd;
    // The exit's road onward (open the next map entry, load the next scene); the level exit sets it.
    static inline std::function<void()> nextLevelStart;

    Ref<GameObject> statisticsField;
    Ref<Animator> blackmask;
    Ref<Text> coins;
    Ref<Text> enemy;
    Ref<Text> items;
    Ref<Text> secrets;
    Ref<Animator> anim;
    Ref<Text> total;
    Ref<GameObject> skipBTN;
    Ref<GameObject> nextBTN;
    int _coins = 0;
    int _enemy = 0;
    int _items = 0;
    int _secrets = 0;
    float _coinsTotal = 0;
    float _enemyTotal = 0;
    float _itemsTotal = 0;
    float _secretsTotal = 0;
    std::vector<StringToString> rates;
    bool isEnabled = false;
    bool isLeaving = false;  // Next was taken: the level is banked and the exit asked once
    int rateIndex = -1;

    // True once the screen has opened in this scene; it stays so until the scene goes.
    static bool isActive();
    static void ShowStatistics();
    void SkipInfo();
    void StartNextLevel();

    static int Percent(float a, float b);
    static int RateIndex(float coins, float enemies, float items, float secrets);

    static void Reflect(Fields<UILevelEnd>& f);

protected:
    void Awake() override;

private:
    void _ShowStatistics();
    void RiseCoins();
    void RiseEnemy();
    void RiseItems();
    void RiseSecrets();
    void RiseRate();
    void RiseText();
    // One step of a counter's count-up; true when it has reached the collected count.
    bool Rise(int ID, int& position, float& percent, const Ref<Text>& label);
};
