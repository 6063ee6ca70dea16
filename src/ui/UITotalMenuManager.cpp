#include "ui/UITotalMenuManager.h"

#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "services/language/LocalText.h"
#include "services/language/UILanguageHandler.h"
#include "ui/UIInputsSettings.h"
#include "ui/UIModalWindow.h"

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void UITotalMenuManager::MenuWindow::Reflect(Fields<MenuWindow>& f) {
    f("name", &MenuWindow::name);
    f("panel", &MenuWindow::panel);
    f("outborders", &MenuWindow::outborders);
    f("header", &MenuWindow::header);
    f("returnButton", &MenuWindow::returnButton);
    f("useBorders", &MenuWindow::useBorders);
    f("firstSelected", &MenuWindow::firstSelected);
}

void UITotalMenuManager::Awake() { manager = this; }

void UITotalMenuManager::Start() { OpenMenuPanel(0); }

void UITotalMenuManager::Update() {
    // Escape and the pad's B press the window's Back, as the pause window's Escape closes it; not while a
    // question is open or a key is being caught for a binding.
    if (!Input::GetKeyDown(KeyCode::Escape) && !Input::GetKeyDown(KeyCode::JoystickButton1)) return;
    if (currentWindow == 0 || UIModalWindow::IsOpen() || catchingKey_) return;
    if (UIInputsSettings::inputSettings && UIInputsSettings::inputSettings->waitingForKey) return;
    if (!returnButton || !returnButton->activeInHierarchy()) return;
    if (auto* back = returnButton->GetComponent<Button>(); back && back->IsInteractable()) back->Press();
}

// Read after the frame's updates: an Escape that ends the catching of a key belongs to the catcher, whichever
// of the two updates first.
void UITotalMenuManager::LateUpdate() {
    catchingKey_ = UIInputsSettings::inputSettings && UIInputsSettings::inputSettings->waitingForKey;
}

void UITotalMenuManager::OpenMenu(int ID) {
    if (UITotalMenuManager* m = manager.get()) m->OpenMenuPanel(ID);
}

void UITotalMenuManager::OpenMenuPanel(int ID) {
    // In index order, so an object shared by several windows ends as the last of them leaves it.
    for (int i = 0; i < int(windows.size()); ++i) {
        MenuWindow& w = windows[i];
        bool on = i == ID;
        Show(w.panel, on);
        Show(w.header, on);
        Show(w.outborders, on);
        if (on) {
            Show(returnButton, w.returnButton);
            Show(windowBorders, w.useBorders);
        }
    }
    currentWindow = ID;
    if (ID >= 0 && ID < int(windows.size()) && windows[ID].firstSelected)
        EventSystem::SetSelectedGameObject(windows[ID].firstSelected.get());
}

void UITotalMenuManager::BackToMenu() { OpenMenuPanel(0); }

void UITotalMenuManager::ExitGame() {
    UIModalWindow::ShowModal(
        [self = Ref<UITotalMenuManager>(this)](bool v) {
            if (self) self->TrueExitGame(v);
        },
        TranslateBy(Exit.get(), "Выход из игры", "Exit game"),
        TranslateBy(Quest.get(), "Вы хотите выйти?", "You want exit game?"),
        TranslateBy(Yes.get(), "Да", "Yes"), TranslateBy(No.get(), "Нет", "no"));
}

void UITotalMenuManager::TrueExitGame(bool val) {
    if (val) Device::Quit();
}

void UITotalMenuManager::Reflect(Fields<UITotalMenuManager>& f) {
    f("Exit", &UITotalMenuManager::Exit);
    f("Quest", &UITotalMenuManager::Quest);
    f("Yes", &UITotalMenuManager::Yes);
    f("No", &UITotalMenuManager::No);
    f("returnButton", &UITotalMenuManager::returnButton);
    f("windowBorders", &UITotalMenuManager::windowBorders);
    f("windows", &UITotalMenuManager::windows);
    f.State("currentWindow", &UITotalMenuManager::currentWindow);
    f.Method("OpenMenuPanel", &UITotalMenuManager::OpenMenuPanel);
    f.Method("BackToMenu", &UITotalMenuManager::BackToMenu);
    f.Method("ExitGame", &UITotalMenuManager::ExitGame);
    f.Method("TrueExitGame", &UITotalMenuManager::TrueExitGame);
}
REGISTER_COMPONENT(UITotalMenuManager);
