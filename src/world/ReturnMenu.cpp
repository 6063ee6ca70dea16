/*
 * Loads scene 0 on a touch or through Menu, which first stores and flushes a preference that the
 * touch leaves alone.
 */
#include "world/ReturnMenu.h"

#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/Prefs.h"

void ReturnMenu::OnTriggerEnter2D(Collider2D* other) {
    if (other) SceneManager::LoadScene(0);
}

void ReturnMenu::Menu() {
    Prefs::SetInt("sildraLevel", 1);
    Prefs::Save();
    SceneManager::LoadScene(0);
}

void ReturnMenu::Reflect(Fields<ReturnMenu>& f) { f.Method("Menu", &ReturnMenu::Menu); }
REGISTER_COMPONENT(ReturnMenu);
