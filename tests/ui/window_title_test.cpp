/*
 * Reads the English title from the running menu, then opens a real window and compares its
 * caption.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/render/Window.h"
#include "platform/render/WorldRenderer.h"
#include "services/language/UILanguageHandler.h"

// The window carries the name the main menu's title shows in English.
TEST(WindowTitle, IsTheGamesNameFromTheMenu) {
    TestGame game("menu");
    game.Step(2);
    std::string name;
    for (auto* handler : game.FindAll<UILanguageHandler>())
        if (handler->gameObject()->name == "Title") name = handler->endText;
    // Fatal, so a missing Title object, which leaves the name empty, stops the test before a
    // window is opened.
    ASSERT_EQ(name, "Crystal Trails");
    Window& window = game.engine().System<Window>();
    ASSERT_TRUE(window.Open(320, 240));
    EXPECT_EQ(SDL_GetWindowTitle(SDL_GetWindowFromID(window.windowId())), name);
}
