/*
 * Switches the panels of a simple main menu, loads levels and quits the game. Button handlers are
 * registered by name and each works on its own; the panels' active flags are the only state they
 * change.
 */
#include "ui/Glavnoemenu.h"

#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"

// The number is passed on unchecked, so it must be a valid scene index.
void Glavnoemenu::Levelbuttons(int level) { SceneManager::LoadScene(level); }

// Closes the level chooser only; OnclickExit is the handler that quits.
void Glavnoemenu::Exit() {
    if (levelChanger) levelChanger->SetActive(false);
}

void Glavnoemenu::OnclickStart() {
    if (levelChanger) levelChanger->SetActive(true);
}

// Swaps the two panels, and OnclickBackMenu swaps them back. The chooser is left as it is.
void Glavnoemenu::OnclickStartGame() {
    if (levelgame) levelgame->SetActive(true);
    if (Osnovnoemenu) Osnovnoemenu->SetActive(false);
}

void Glavnoemenu::OnclickBackMenu() {
    if (levelgame) levelgame->SetActive(false);
    if (Osnovnoemenu) Osnovnoemenu->SetActive(true);
}

void Glavnoemenu::OnclickExit() {
    Device::Quit();
    if (source) source->PlayOneShot(Click);
}

void Glavnoemenu::Update() {
    // Escape is handled only when all three panels are set, although it closes just the chooser.
    if (!levelChanger || !levelgame || !Osnovnoemenu) return;
    if (Input::GetKeyDown(KeyCode::Escape)) levelChanger->SetActive(false);
}

void Glavnoemenu::Reflect(Fields<Glavnoemenu>& f) {
    f("Click", &Glavnoemenu::Click);
    f("source", &Glavnoemenu::source);
    f("levelChanger", &Glavnoemenu::levelChanger);
    f("levelgame", &Glavnoemenu::levelgame);
    f("Osnovnoemenu", &Glavnoemenu::Osnovnoemenu);
    f.Method("Levelbuttons", &Glavnoemenu::Levelbuttons);
    f.Method("Exit", &Glavnoemenu::Exit);
    f.Method("OnclickStart", &Glavnoemenu::OnclickStart);
    f.Method("OnclickStartGame", &Glavnoemenu::OnclickStartGame);
    f.Method("OnclickBackMenu", &Glavnoemenu::OnclickBackMenu);
    f.Method("OnclickExit", &Glavnoemenu::OnclickExit);
}
REGISTER_COMPONENT(Glavnoemenu);
