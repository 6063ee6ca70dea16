#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/RectTransform.h"

class Canvas;
class DrawList;
class Graphic;
class Selectable;
class Dropdown;
class OnScreenButton;
class CanvasGroup;
class HorizontalOrVerticalLayoutGroup;

// The one current selection of the interface. A scene may hold an EventSystem to name what is selected
// first; without one the selection still works.
class EventSystem : public Behaviour {
public:
    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;

    static EventSystem* current();
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);

    static void Reflect(Fields<EventSystem>& f);

protected:
    void Awake() override;
    void Start() override;
};

// Lays out, hit-tests and draws every canvas each frame; moves and presses the selection.
// Navigation: arrow keys, the left stick and the d-pad ("GP X", "GP Y"), repeating while held;
// submit: Return, keypad Enter, Space, JoystickButton0; cancel: Escape, JoystickButton1. A first move with
// nothing selected selects the scene's first selected object, else the first selectable.
class UISystem : public EngineSystem {
public:
    struct Parts;
    struct Node {
        GameObject* object = nullptr;
        UIPlacement placement;
        UIRect screen;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        const Parts* parts = nullptr;
    };

    UISystem();
    static UISystem* Get();

    GameObject* selected() const { return selected_.get(); }
    void Select(GameObject* go);
    // A selection a screen makes is not carried off by a stick already held for the game: the hold
    // repeats only a repeat delay after it.
    void SelectFresh(GameObject* go);
    bool navigationEnabled = true;
    Color focusColor{1.f, 1.f, 1.f, 1.f};  // the frame around the selection
    // The selectable a first key press goes to when nothing is selected: the top row's leftmost.
    GameObject* FirstInScreenOrder() const;

    // The element the pointer would reach at `screen` (pixels, origin bottom left), topmost first.
    Selectable* Raycast(Vector2 screen) const;
    const std::vector<Node>& nodes() const { return nodes_; }  // last collected, in drawing order
    void Collect();
    // Canvases and on-screen buttons announce themselves when they wake, so a frame visits only them.
    void Register(Canvas* canvas);
    void Register(OnScreenButton* button);

    void OnInput() override;
    void OnUpdate() override;
    void OnAnimate(float dt) override;

    ~UISystem() override;

private:
    // An object's interface components, found again only when its components change: casting every
    // component of every node twice a frame was a third of a level frame.
    const Parts& PartsOf(GameObject& go) const;
    Selectable* SelectableOf(GameObject* go) const;
    void Walk(Transform& t, const Parts& parts, const UIPlacement& placement, float alpha, bool interactable,
              bool blocks);
    // Everything a collect reads (the canvases, and of each node its activity, components, children,
    // rect, group and layout fields), folded into one word: the frame's second look collects again only
    // when it differs, so a change made between the two looks by any hand (a click, a routine, the
    // animator) is seen.
    template <class Put>
    void PutCanvases(Put&& put) const;
    template <class Put>
    void PutNode(const Node& n, Put&& put) const;
    std::uint64_t Fingerprint() const;
    bool ChangedSinceCollect() const;
    void Navigate();
    void Pointer();
    void Draw();
    void FocusFrame(DrawList& list, const Node& n, float screenH) const;
    void OnScreenButtons();

    Ref<GameObject> selected_;
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    std::vector<Node> nodes_;
    std::vector<Canvas*> canvases_;
    std::vector<Ref<Canvas>> canvasRefs_;
    std::vector<Ref<OnScreenButton>> buttons_;
    mutable std::unordered_map<const GameObject*, std::unique_ptr<Parts>> parts_;
    mutable std::uint64_t pass_ = 0;
    std::uint64_t seen_ = 0;  // what the last collect read, folded into one word
    int collectedFrame_ = -1;
    int heldDir_ = -1;
    float repeatAt_ = 0;
};
