/*
 * Checks how a source path becomes a component's folder: the directories after the last "src" are
 * kept, and a path without "src", or a file directly in it, gives an empty folder.
 */
#include <gtest/gtest.h>

#include "platform/runtime/ComponentList.h"

TEST(ComponentList, FolderIsThePathUnderTheLastSrc) {
    struct Case {
        const char* source;
        const char* folder;
    } cases[] = {
        {"/work/game/src/hero/Character.cpp", "hero"},
        {"/home/me/src/game/src/platform/physics/Rigidbody2D.cpp", "platform/physics"},  // a tree under src/
        {"src/services/sound/SoundManager.cpp", "services/sound"},
        {"/work/game/src/game_library.cpp", ""},
        {"/work/game/tests/platform/core_fixtures.cpp", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ComponentList::FolderOf(c.source), c.folder) << c.source;
}
