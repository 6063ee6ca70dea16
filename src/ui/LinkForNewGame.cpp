/*
 * Opens one of two Google Play pages, building each address from a shared prefix and a fixed
 * package id. Reflect registers both handlers by name, so renaming one means changing its string
 * too.
 */
#include "ui/LinkForNewGame.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

namespace {
const char* const StorePage = "https://play.google.com/store/apps/details?id=";
}

void LinkForNewGame::Plinvar() { Device::OpenURL(std::string(StorePage) + "com.example.platformer"); }

void LinkForNewGame::Wexol() { Device::OpenURL(std::string(StorePage) + "com.example.othergame"); }

void LinkForNewGame::Reflect(Fields<LinkForNewGame>& f) {
    f.Method("Plinvar", &LinkForNewGame::Plinvar);
    f.Method("Wexol", &LinkForNewGame::Wexol);
}
REGISTER_COMPONENT(LinkForNewGame);
