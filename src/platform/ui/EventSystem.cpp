/*
 * Runs the interface's frame. The update flattens the active objects under each root canvas into a
 * list of nodes, tests the pointer against that list from the back, moves or triggers the
 * selection and then tints. The animate step gathers the nodes again if a fold of their inputs has
 * changed, then emits the draw items. Component lookups are cached per object, and the nodes point
 * into that cache. The selection itself lives in UISystem; an EventSystem component supplies its
 * starting object and the navigation switch.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/runtime/AppHooks.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugOverlay.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/OnScreenButton.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {
// Initialising this constant is what adds the start hook; its value is not read, hence
// maybe_unused.
[[maybe_unused]] const bool registered = [] {
    AppHooks::onStart.push_back([](Engine& engine) { engine.System<UISystem>(); });
    return true;
}();

// The EventSystem that woke last; a later one replaces an earlier one.
Ref<EventSystem> currentEventSystem;

constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatRate = 0.1f;
constexpr float kStickThreshold = 0.5f;

// Picks by magnitude and keeps the sign: -0.8 against 0.5 gives -0.8. A tie goes to the first.
float Stronger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

}  // namespace

// Cached casts of one object's components. `version` is the component version the lists were built
// from, 0 meaning not built yet; `seen` is the last collect pass that asked for them.
struct UISystem::Parts {
    std::uint64_t version = 0, seen = 0;
    const RectTransform* rect = nullptr;  // the object's transform, when it is a rect transform
    std::vector<CanvasGroup*> groups;
    std::vector<HorizontalOrVerticalLayoutGroup*> layouts;
    std::vector<Graphic*> graphics;
    std::vector<Selectable*> selectables;
};

namespace {
// Components torn down with their object stay listed until the object goes: they are skipped.
template <class T, class F>
void ForEachLive(const std::vector<T*>& list, F&& visit) {
    for (T* t : list)
        if (t->IsAlive()) visit(*t);
}
}  // namespace

UISystem::~UISystem() = default;

// Nodes hold pointers to the returned Parts. Each sits behind a unique_ptr, so it stays put when
// the map grows.
const UISystem::Parts& UISystem::PartsOf(GameObject& go) const {
    auto& slot = parts_[&go];
    if (!slot) slot = std::make_unique<Parts>();
    Parts& p = *slot;
    // Stamped on a cache hit too, otherwise Collect would evict entries that are still in use.
    p.seen = pass_;
    // Versions are unique across objects, so an object made where a gone one lived is found afresh.
    if (p.version == go.componentsVersion() && p.version != 0) return p;
    p.version = go.componentsVersion();
    p.groups.clear();
    p.layouts.clear();
    p.graphics.clear();
    p.selectables.clear();
    p.rect = dynamic_cast<const RectTransform*>(go.transform());
    for (const auto& c : go.components()) {
        Component* raw = c.get();
        if (auto* g = dynamic_cast<CanvasGroup*>(raw)) p.groups.push_back(g);
        if (auto* l = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(raw)) p.layouts.push_back(l);
        if (auto* g = dynamic_cast<Graphic*>(raw)) p.graphics.push_back(g);
        if (auto* s = dynamic_cast<Selectable*>(raw)) p.selectables.push_back(s);
    }
    return p;
}

Selectable* UISystem::SelectableOf(GameObject* go) const {
    if (!go) return nullptr;
    for (Selectable* s : PartsOf(*go).selectables)
        if (s->IsAlive() && s->isActiveAndEnabled()) return s;
    return nullptr;
}

EventSystem* EventSystem::current() { return currentEventSystem.get(); }

GameObject* EventSystem::currentSelectedGameObject() {
    UISystem* ui = UISystem::Get();
    return ui ? ui->selected() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (auto* e = Engine::Current()) e->System<UISystem>().SelectFresh(go);
}

void EventSystem::Awake() {
    currentEventSystem = this;
    if (auto* e = Engine::Current()) e->System<UISystem>();
}

void EventSystem::Start() {
    if (auto* ui = UISystem::Get()) {
        ui->navigationEnabled = sendNavigationEvents;
        // A selection made before this start is kept.
        if (firstSelectedGameObject && !ui->selected()) ui->Select(firstSelectedGameObject.get());
    }
}

void EventSystem::Reflect(Fields<EventSystem>& f) {
    f("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    f("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}
REGISTER_COMPONENT(EventSystem);

UISystem::UISystem() {
    // Devices and scripted keys are latched before the interface looks at them.
    if (auto* e = Engine::Current()) e->System<InputDevices>();
}

UISystem* UISystem::Get() {
    Engine* e = Engine::Current();
    return e ? e->FindSystem<UISystem>() : nullptr;
}

void UISystem::Select(GameObject* go) {
    GameObject* old = selected_.get();
    if (old == go) return;
    // Changed before the old object is told, so an OnDeselect handler that asks for the selection
    // already sees the new one.
    selected_ = go;
    if (old) ForEachLive(PartsOf(*old).selectables, [](Selectable& s) { s.OnDeselect(); });
}

void UISystem::SelectFresh(GameObject* go) {
    Select(go);
    // A direction already held at time 10 next moves the selection at 10.5, however soon its
    // repeat was due.
    repeatAt_ = Time::unscaledTime() + kRepeatDelay;
}

void UISystem::Register(Canvas* canvas) { canvasRefs_.emplace_back(canvas); }
void UISystem::Register(OnScreenButton* button) { buttons_.emplace_back(button); }

namespace {
// Floats go in by bit pattern; a plain conversion to an integer would make 0.25 and 0.75 the same
// word.
template <class T>
std::uint64_t Word(T v) {
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(v);
    else if constexpr (std::is_pointer_v<T>)
        return std::uint64_t(reinterpret_cast<std::uintptr_t>(v));
    else
        return std::uint64_t(v);
}

// Folds words into one: each step is a bijection of the running value, so a change of any one word always
// shows; several changes cancelling out would take a 64-bit coincidence.
struct Fold {
    // The 64-bit FNV-1a starting value and prime, applied to whole words instead of bytes. The
    // multiplier is odd, which is what makes each multiplication modulo 2^64 reversible.
    std::uint64_t value = 0xcbf29ce484222325ull;
    template <class... T>
    void operator()(T... v) {
        ((value = (value ^ Word(v)) * 0x100000001b3ull), ...);
    }
};
}  // namespace

template <class Put>
void UISystem::PutCanvases(Put&& put) const {
    Resolution screen = Device::ScreenSize();
    // The screen size and the number of registered canvases go in first, so a resize or a newly
    // registered canvas shows.
    put(screen.width, screen.height, canvasRefs_.size());
    for (const auto& ref : canvasRefs_) {
        const Canvas* c = ref.get();
        put(c && c->isActiveAndEnabled());
    }
    bool world = false;
    for (const Canvas* c : canvases_) {
        if (!c->IsAlive()) {
            put(false);
            continue;
        }
        UIPlacement p = c->RootPlacement();
        world = world || p.world;
        put(true, c, int(c->renderMode), c->sortingOrder, p.world);
        // Still a root canvas while its ancestors and their components stay as they were.
        for (const Transform* up = c->transform()->parent(); up; up = up->parent())
            put(up, up->gameObject()->componentsVersion());
        put(p.pivot.x, p.pivot.y, p.scale.x, p.scale.y, p.rect.x, p.rect.y, p.rect.width, p.rect.height);
    }
    // World-space canvases are placed through the camera that draws.
    if (world) {
        const Camera* cam = Camera::main();
        // The camera's identity counts as well as its position, so switching to another one is
        // noticed.
        put(cam);
        if (cam) {
            Vector3 at = cam->transform()->position();
            put(at.x, at.y, cam->orthographicSize);
        }
    }
}

// Has to put each value that Walk and the layouts read from a node. An input left out here could
// change between the two looks without causing a new collect.
template <class Put>
void UISystem::PutNode(const Node& n, Put&& put) const {
    const GameObject& go = *n.object;
    if (!go.IsAlive()) {
        put(false);
        return;
    }
    const Transform& t = *go.transform();
    Vector3 scale = t.localScale();
    put(true, go.activeSelf(), go.componentsVersion(), scale.x, scale.y, t.children().size());
    // Inactive children have no node of their own, so switching one on shows up through its parent
    // here. Putting the children in sequence also makes a reordering of siblings visible.
    for (const Transform* child : t.children()) put(child, child->gameObject()->activeSelf());
    if (const RectTransform* r = n.parts->rect)
        put(r->anchorMin.x, r->anchorMin.y, r->anchorMax.x, r->anchorMax.y, r->pivot.x, r->pivot.y,
            r->anchoredPosition.x, r->anchoredPosition.y, r->sizeDelta.x, r->sizeDelta.y);
    for (const CanvasGroup* g : n.parts->groups) {
        put(g->IsAlive());
        if (g->IsAlive())
            put(g->enabled(), g->alpha, g->interactable, g->blocksRaycasts, g->ignoreParentGroups);
    }
    for (const HorizontalOrVerticalLayoutGroup* l : n.parts->layouts) {
        put(l->IsAlive());
        if (l->IsAlive())
            put(l->enabled(), l->padding.left, l->padding.right, l->padding.top, l->padding.bottom,
                l->spacing, l->childControlWidth, l->childControlHeight);
    }
}

std::uint64_t UISystem::Fingerprint() const {
    Fold fold;
    PutCanvases(fold);
    for (const Node& n : nodes_) PutNode(n, fold);
    return fold.value;
}

bool UISystem::ChangedSinceCollect() const {
    // The frame is compared first, so the fold is not computed when this frame has had no collect.
    return collectedFrame_ != Time::frameCount() || Fingerprint() != seen_;
}

void UISystem::Collect() {
    nodes_.clear();
    canvases_.clear();
    // Reset up front, so that leaving early below does not pass for a collect of this frame.
    collectedFrame_ = -1;
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Removing dead references first is what lets the loop below use each pointer without a null
    // check.
    std::erase_if(canvasRefs_, [](const Ref<Canvas>& c) { return !c; });
    for (const auto& ref : canvasRefs_) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases_.push_back(c);
    }
    // The world's canvases first, then the overlays by their order; ties keep the scene order. An insertion
    // sort: stable like stable_sort, without its buffer, over the few canvases there are.
    auto before = [](const Canvas* a, const Canvas* b) {
        bool wa = a->renderMode == Canvas::RenderMode::WorldSpace,
             wb = b->renderMode == Canvas::RenderMode::WorldSpace;
        if (wa != wb) return wa;
        return a->sortingOrder < b->sortingOrder;
    };
    // Orders 2, 0, 1 become 0, 2, 1 and then 0, 1, 2. Equal neighbours are not swapped.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && before(canvases_[j], canvases_[j - 1]); --j)
            std::swap(canvases_[j], canvases_[j - 1]);
    // Advanced before the walk, so the Parts met in it carry the new number and outlive the
    // eviction below.
    ++pass_;
    for (Canvas* c : canvases_)
        Walk(*c->transform(), PartsOf(*c->gameObject()), c->RootPlacement(), 1, true, true);
    // Taken after the walk because it runs over nodes_, and so that anything the layouts wrote
    // while arranging belongs to the recorded state and does not look like a later change.
    seen_ = Fingerprint();
    collectedFrame_ = Time::frameCount();
    // Objects not met for a while (gone, or long hidden) leave the cache.
    if (pass_ % 600 == 0) std::erase_if(parts_, [&](const auto& p) { return pass_ - p.second->seen > 600; });
}

// Visits a parent before its children and siblings in order, which makes nodes_ the drawing order,
// back to front. Alpha and both flags are passed by value, so a group affects its own object and
// those below it but not its siblings.
void UISystem::Walk(Transform& t, const Parts& parts, const UIPlacement& placement, float alpha,
                    bool interactable, bool blocks) {
    GameObject& go = *t.gameObject();
    ForEachLive(parts.groups, [&](CanvasGroup& g) {
        if (!g.enabled()) return;
        // Under an inherited alpha of 0.5, a group with 0.4 gives 0.2; one that ignores its
        // parents gives 0.4 and also starts the two flags afresh.
        if (g.ignoreParentGroups) {
            alpha = g.alpha;
            interactable = g.interactable;
            blocks = g.blocksRaycasts;
        } else {
            alpha *= g.alpha;
            interactable = interactable && g.interactable;
            blocks = blocks && g.blocksRaycasts;
        }
    });
    nodes_.push_back({&go, placement, placement.Screen(), alpha, interactable, blocks, &parts});
    // Arranged before the children are placed, so that Place below works from the fields the
    // layout has just set.
    ForEachLive(parts.layouts, [&](HorizontalOrVerticalLayoutGroup& l) {
        if (l.enabled()) l.Arrange(placement.rect);
    });
    for (Transform* child : t.children()) {
        GameObject& under = *child->gameObject();
        // An inactive child is left out together with everything under it.
        if (!under.activeInHierarchy()) continue;
        const Parts& p = PartsOf(under);
        Walk(*child, p, RectTransform::Place(placement, p.rect, *child), alpha, interactable, blocks);
    }
}

Selectable* UISystem::Raycast(Vector2 p) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        // Where a group has turned blocking off, the pointer passes through to whatever lies
        // behind.
        if (!it->blocksRaycasts || !it->screen.Contains(p)) continue;
        bool hit = false;
        ForEachLive(it->parts->graphics, [&](Graphic& g) { hit = hit || (g.enabled() && g.raycastTarget); });
        if (!hit) continue;
        // The topmost graphic takes the pointer; the selectable it belongs to (itself or a parent) gets it.
        for (Transform* t = it->object->transform(); t; t = t->parent())
            if (Selectable* s = SelectableOf(t->gameObject())) return s;
        // A raycast target with no usable selectable on it or above it still stops the search, so
        // a plain panel covers the buttons behind it.
        return nullptr;
    }
    return nullptr;
}

void UISystem::OnInput() {
    // The renderer empties the list after drawing it; where nothing draws (headless) it must not pile up.
    DrawList::UI().Clear();
    OnScreenButtons();
}

void UISystem::OnScreenButtons() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    const InputDevices* devices = engine->FindSystem<InputDevices>();
    std::erase_if(buttons_, [](const Ref<OnScreenButton>& b) { return !b; });
    for (const auto& ref : buttons_) {
        OnScreenButton& b = *ref;
        if (!b.isActiveAndEnabled()) continue;
        auto* rt = dynamic_cast<RectTransform*>(b.transform());
        if (!rt) continue;
        UIRect r = rt->screenRect();
        // Held by the mouse or by any touch inside the rect that has not ended, so one button can
        // stay down while fingers elsewhere come and go.
        bool down = Input::GetMouseButton(0) && r.Contains(Input::mousePosition());
        if (devices)
            for (const auto& touch : devices->touches())
                down = down || (!touch.ended && r.Contains(touch.position));
        // Passed on each input step, false included, which is how the button learns of a release.
        b.Refresh(down);
    }
}

void UISystem::OnUpdate() {
    // The order matters: the pointer and first-selection searches need fresh nodes, and the tint
    // must follow both handlers to show the selection they leave behind.
    Collect();
    Pointer();
    Navigate();
    GameObject* focused = selected_.get();
    for (const auto& n : nodes_)
        ForEachLive(n.parts->selectables, [&](Selectable& s) { s.ApplyTint(n.object == focused); });
}

void UISystem::Pointer() {
    Vector2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // An open list takes the click: a choice, or closing it when the click is elsewhere.
        if (auto* d = dynamic_cast<Dropdown*>(SelectableOf(selected_.get())); d && d->expanded()) {
            for (int i = 0; i < int(d->options.size()); ++i)
                if (d->OptionRect(i).Contains(p)) {
                    // Hidden first, so listeners to the new value see a closed list. Returning
                    // keeps the click from whatever lies under the row.
                    d->Hide();
                    d->SetValue(i);
                    return;
                }
            // This click only closes the list: a button under it is not pressed, and a click on
            // the dropdown itself does not open it again.
            d->Hide();
            return;
        }
    }
    Selectable* over = Raycast(p);
    // Told only when the element under the pointer changes, the old one before the new.
    if (over != hovered_.get()) {
        if (auto* old = hovered_.get()) old->SetHovered(false);
        hovered_ = over;
        if (over) over->SetHovered(true);
    }
    if (Input::GetMouseButtonDown(0) && over && over->IsInteractable()) {
        pressed_ = over;
        over->SetPressed(true);
        // Selecting comes before OnPointerDown, so the previous selection has been told it lost
        // its place by the time the pressed element reacts.
        Select(over->gameObject());
        over->OnPointerDown(p);
    } else if (Input::GetMouseButton(0) && pressed_) {
        // The drag stays with the element first pressed, even after the pointer has left it.
        pressed_->OnDrag(p);
    }
    // Separate from the branch above, so a press and release within one frame still make a click.
    if (Input::GetMouseButtonUp(0) && pressed_) {
        Selectable* s = pressed_.get();
        s->SetPressed(false);
        // Forgotten before the click is delivered, so a handler runs with no press pending.
        pressed_.Reset();
        // Releasing somewhere else ends the press without a click.
        if (s == over) s->OnPointerClick(p);
    }
}

void UISystem::Navigate() {
    if (!navigationEnabled) return;
    // A selection whose object or ancestor was switched off is dropped, so keys do not act on
    // something hidden.
    if (GameObject* go = selected_.get(); go && !go->activeInHierarchy()) Select(nullptr);

    int dir = -1;
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        dir = int(MoveDirection::Left);
    else if (Input::GetKeyDown(KeyCode::UpArrow))
        dir = int(MoveDirection::Up);
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        dir = int(MoveDirection::Right);
    else if (Input::GetKeyDown(KeyCode::DownArrow))
        dir = int(MoveDirection::Down);

    // The stick and the d-pad move once when pushed, then repeat while held.
    float x = Input::GetAxisRaw("GP X"), y = Input::GetAxisRaw("GP Y");
    // The named axes and the pad's own stick are merged, whichever is pushed further.
    if (Engine* e = Engine::Current())
        if (const auto* devices = e->FindSystem<InputDevices>()) {
            x = Stronger(x, devices->PadAxisValue(InputDevices::PadAxis::LeftX));
            y = Stronger(y, devices->PadAxisValue(InputDevices::PadAxis::LeftY));
        }
    int stick = -1;
    // The longer axis decides: x 0.6 and y -0.7 mean Down, while 0.4 on both means nothing. Equal
    // lengths count as horizontal.
    if (std::max(std::fabs(x), std::fabs(y)) >= kStickThreshold)
        stick = std::fabs(x) >= std::fabs(y) ? int(x > 0 ? MoveDirection::Right : MoveDirection::Left)
                                             : int(y > 0 ? MoveDirection::Up : MoveDirection::Down);
    float now = Time::unscaledTime();
    if (stick < 0) {
        // Letting go forgets the direction, so the next push moves at once without waiting for the
        // repeat.
        heldDir_ = -1;
    } else if (stick != heldDir_) {
        // Pushed at time 2.0, the stick moves the selection then, again from 2.5, and about every
        // 0.1 after that. An arrow key pressed in the same frame takes precedence over the stick.
        heldDir_ = stick;
        repeatAt_ = now + kRepeatDelay;
        if (dir < 0) dir = stick;
    } else if (now >= repeatAt_) {
        // Counted from now and not from the time missed, so a long frame gives one move, not a
        // burst.
        repeatAt_ = now + kRepeatRate;
        if (dir < 0) dir = stick;
    }

    Selectable* current = SelectableOf(selected_.get());
    if (dir >= 0) {
        if (!current) {
            GameObject* first = nullptr;
            if (auto* es = EventSystem::current()) first = es->firstSelectedGameObject.get();
            Selectable* wanted = SelectableOf(first);
            // The named first object is passed over when it has no active selectable or cannot be
            // interacted with.
            if (!wanted || !wanted->IsInteractable()) first = FirstInScreenOrder();
            Select(first);
            // The first move just selects; a submit key pressed in the same frame does not trigger
            // the new selection.
            return;
        }
        // The element gets the move first and can keep it, as an open dropdown does; otherwise the
        // selection goes to a neighbour, if there is one.
        if (!current->OnMove(MoveDirection(dir)))
            if (Selectable* next = current->FindSelectable(MoveDirection(dir))) Select(next->gameObject());
        // Read again because the move may have changed it, so a submit in the same frame goes to
        // the new selection.
        current = SelectableOf(selected_.get());
    }
    if (!current) return;
    // Submit is tested first, so it wins when both kinds of key go down in one frame.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
        Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::JoystickButton0))
        current->OnSubmit();
    else if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::JoystickButton1))
        current->OnCancel();
}

GameObject* UISystem::FirstInScreenOrder() const {
    // Reading order: the top row first, and in it the leftmost.
    const Node* best = nullptr;
    for (const auto& n : nodes_) {
        Selectable* s = SelectableOf(n.object);
        // Both checks are needed: the node carries what the groups above allow, the selectable
        // answers for itself.
        if (!s || !n.interactable || !s->IsInteractable()) continue;
        // y grows upward here, so the top edge is y plus height. Tops within half a pixel, such as
        // 100.3 and 100, count as one row, and the smaller x wins.
        float top = n.screen.y + n.screen.height, bestTop = best ? best->screen.y + best->screen.height : 0;
        if (!best || top > bestTop + 0.5f ||
            (std::fabs(top - bestTop) <= 0.5f && n.screen.x < best->screen.x))
            best = &n;
    }
    return best ? best->object : nullptr;
}

void UISystem::OnAnimate(float) {
    // Collected this frame already; click handlers, routines and other systems may have changed the
    // interface since.
    if (ChangedSinceCollect()) Collect();
    Draw();
}

void UISystem::FocusFrame(DrawList& list, const Node& n, float screenH) const {
    // The keyboard's and gamepad's one selection wears a frame; the pointer's hover only tints, so the two
    // never look alike.
    Selectable* s = SelectableOf(n.object);
    if (!s || !s->IsInteractable()) return;
    constexpr float kGap = 3, kWidth = 3;
    DrawItem frame;
    frame.kind = DrawItem::Kind::OutlineRect;
    frame.x = n.screen.x - kGap - kWidth;
    // Node rects count y from the bottom, draw items from the top: on a 600 pixel screen, a node
    // at y 100 and 50 high gets its frame at 600 - 150 - 6 = 444.
    frame.y = screenH - (n.screen.y + n.screen.height) - kGap - kWidth;
    // Gap and line width add 6 pixels on each side, 12 in all.
    frame.w = n.screen.width + 2 * (kGap + kWidth);
    frame.h = n.screen.height + 2 * (kGap + kWidth);
    frame.thickness = kWidth;
    frame.color = focusColor;
    // Fades along with the groups around the selected object.
    frame.color.a *= n.alpha;
    list.Add(std::move(frame));
}

void UISystem::Draw() {
    DrawList& list = DrawList::UI();
    float screenH = float(Device::ScreenSize().height);
    GameObject* focused = selected_.get();
    for (const auto& n : nodes_) {
        // Fully faded nodes are not drawn, but they stay in nodes_, and Raycast does not look at
        // alpha; blocksRaycasts is what lets the pointer through.
        if (n.alpha <= 0) continue;
        ForEachLive(n.parts->graphics, [&](Graphic& g) {
            if (g.enabled()) g.Emit(list, n.screen, n.alpha, screenH);
        });
        // Added right after the object's own graphics, so nodes later in the order can cover the
        // frame.
        if (n.object == focused && n.interactable) FocusFrame(list, n, screenH);
    }
    // An open list is drawn over everything else.
    if (auto* d = dynamic_cast<Dropdown*>(SelectableOf(selected_.get())); d && d->expanded()) {
        for (int i = 0; i < int(d->options.size()); ++i) {
            UIRect r = d->OptionRect(i);
            DrawItem box;
            box.kind = DrawItem::Kind::FillRect;
            box.x = r.x;
            box.y = screenH - (r.y + r.height);
            box.w = r.width;
            box.h = r.height;
            box.color = i == d->highlightedOption() ? Color{0.8f, 0.85f, 1, 1} : Color::white();
            // Copied before the box is moved into the list, so the label starts from the same
            // rectangle.
            DrawItem label = box;
            list.Add(std::move(box));
            label.kind = DrawItem::Kind::Text;
            label.text = d->options[size_t(i)].text;
            label.color = Color::black();
            // Half the row height but at least 10: a 30 pixel row gets 15, a 16 pixel row gets 10.
            label.fontSize = std::max(10.f, r.height * 0.5f);
            // Insets the text by 8 pixels on both sides, which is why the width loses 16.
            label.x += 8;
            label.w -= 16;
            list.Add(std::move(label));
        }
    }
    // Flushed last, so debug items come after the open list too.
    DebugOverlay::Flush();
}
