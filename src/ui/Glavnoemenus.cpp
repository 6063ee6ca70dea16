/*
 * Drives a larger main menu by showing and hiding its panels from button handlers registered by
 * name. No handler records which screen is open: each sets only the panels it names, so what the
 * player sees depends on the handlers called before it.
 */
#include "ui/Glavnoemenus.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "services/persistence/GameHelper.h"

namespace {
// Lets a scene leave panels unset; a handler then skips the missing one and still switches the
// rest.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// The older menus change scene directly, without the loading scene.
void Glavnoemenus::Levelbuttons(int level) { SceneManager::LoadScene(level); }
// Hides the chooser and nothing else, whereas scenoff also brings up scena1.
void Glavnoemenus::Exit() { Show(levelChanger, false); }
void Glavnoemenus::OnclickStart() {
    Show(Menuigre, false);
    Show(scena1, true);
}
// Adds two panels without hiding Menuigre, unlike OnclickStartGame.
void Glavnoemenus::OnclickstartLevelscren() {
    Show(charChoose, true);
    Show(levelgame, true);
}
// Has the same effect as OnclickBackMenu. Neither hides charChoose, so once OnclickstartLevelscren
// has shown it, it stays active.
void Glavnoemenus::Returnmenu() {
    Show(levelgame, false);
    Show(Menuigre, true);
}
void Glavnoemenus::OnclickStartGame() {
    Show(levelgame, true);
    Show(Menuigre, false);
    // The saved game is loaded only if the scene has a GameHelper; the panels switch either way.
    if (auto* helper = FindObjectOfType<GameHelper>()) helper->Load();
}
void Glavnoemenus::OnclickBackMenu() {
    Show(levelgame, false);
    Show(Menuigre, true);
}
void Glavnoemenus::OnclickExit() {
    Device::Quit();
    if (source) source->PlayOneShot(Click);
}
void Glavnoemenus::scenoff() {
    Show(levelChanger, false);
    Show(scena1, true);
}
// The shop opens over the current panels and closes without touching them.
void Glavnoemenus::shopon() { Show(shop, true); }
void Glavnoemenus::shopof() { Show(shop, false); }

void Glavnoemenus::Reflect(Fields<Glavnoemenus>& f) {
    f("Click", &Glavnoemenus::Click);
    f("scena1", &Glavnoemenus::scena1);
    f("levelChanger", &Glavnoemenus::levelChanger);
    f("levelgame", &Glavnoemenus::levelgame);
    f("Menuigre", &Glavnoemenus::Menuigre);
    f("charChoose", &Glavnoemenus::charChoose);
    f("shop", &Glavnoemenus::shop);
    f("source", &Glavnoemenus::source);
    f.Method("Levelbuttons", &Glavnoemenus::Levelbuttons);
    f.Method("Exit", &Glavnoemenus::Exit);
    f.Method("OnclickStart", &Glavnoemenus::OnclickStart);
    f.Method("OnclickstartLevelscren", &Glavnoemenus::OnclickstartLevelscren);
    f.Method("Returnmenu", &Glavnoemenus::Returnmenu);
    f.Method("OnclickStartGame", &Glavnoemenus::OnclickStartGame);
    f.Method("OnclickBackMenu", &Glavnoemenus::OnclickBackMenu);
    f.Method("OnclickExit", &Glavnoemenus::OnclickExit);
    f.Method("scenoff", &Glavnoemenus::scenoff);
    f.Method("shopon", &Glavnoemenus::shopon);
    f.Method("shopof", &Glavnoemenus::shopof);
}
REGISTER_COMPONENT(Glavnoemenus);
