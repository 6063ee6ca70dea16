/*
 * Checks how content files are found when several root folders are searched in order. TwoRoots
 * writes two small roots to a temporary folder, makes them current and puts the usual ones back
 * when it goes. The first test resolves plain paths; the second loads scenes and templates through
 * the same roots. Scene index and resource cache outlive a change of roots or files, so a Reset
 * must follow each one before anything is loaded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "TestGame.h"
#include "platform/base/Paths.h"

namespace {
// Two content roots in a temporary folder: "front" searched before "back".
struct TwoRoots {
    // The process id keeps test processes that run at the same time out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("platformer_roots_" + std::to_string(::getpid()));
    std::filesystem::path front = dir / "front", back = dir / "back";

    TwoRoots() {
        Write(front / "shared.json", "front");
        Write(back / "shared.json", "back");
        Write(back / "only_back.json", "back");
        Write(front / "only_front.json", "front");
        Paths::SetContentRoots({front, back});
        Reset();
    }
    ~TwoRoots() {
        // The roots are global, so they are restored before the folder is deleted; otherwise later
        // tests would search a folder that no longer exists.
        Paths::SetContentRoots({TestGame::RepoPath("tests/data"), TestGame::RepoPath("data")});
        Reset();
        std::filesystem::remove_all(dir);
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Forgets the scene index and the cached resources, which may still hold what other roots
    // supplied.
    static void Reset() {
        SceneManager::ReloadIndex();
        Resources::ClearCache();
    }
};

std::string SceneText(const std::string& objectName) {
    return R"({"objects": [{"name": ")" + objectName + R"("}]})";
}
}  // namespace

TEST(ContentRoots, EarlierRootsHideLaterOnesAndTheLastIsTheGamesOwn) {
    TwoRoots roots;
    struct Case {
        const char* relative;
        std::filesystem::path expect;
    } cases[] = {
        {"shared.json", roots.front / "shared.json"},
        {"only_front.json", roots.front / "only_front.json"},
        {"only_back.json", roots.back / "only_back.json"},
        {"missing.json", roots.back / "missing.json"},  // a missing file is reported in the game's folder
    };
    for (const auto& c : cases) EXPECT_EQ(Paths::Content(c.relative), c.expect) << c.relative;
    EXPECT_EQ(Paths::ContentDir(), roots.back);
    EXPECT_EQ(Paths::ContentRelative(roots.front / "scenes/a.json"), "scenes/a.json");
    EXPECT_EQ(Paths::ContentRelative(roots.back / "scenes/b.json"), "scenes/b.json");
    // A path under neither root comes back whole.
    EXPECT_EQ(Paths::ContentRelative(roots.dir / "elsewhere.json"), (roots.dir / "elsewhere.json").string());

    // Replaces the whole list with one root, so a file that exists in the back root alone now
    // resolves to a path in front.
    Paths::SetContentDir(roots.front);
    EXPECT_EQ(Paths::ContentRoots(), std::vector<std::filesystem::path>{roots.front})
        << "the game's one root";
    EXPECT_EQ(Paths::Content("only_back.json"), roots.front / "only_back.json");
    Paths::SetContentRoots({});
    EXPECT_EQ(Paths::ContentDir(), "data") << "never no root at all";
}

TEST(ContentRoots, ScenesAndTemplatesComeFromEveryRoot) {
    TestGame game;
    // Declared after the game and so destroyed first: the usual roots are back before the game
    // shuts down.
    TwoRoots roots;
    // The index lives in the game's folder; a fixture scene and template sit in front of it.
    TwoRoots::Write(roots.back / "scenes/index.json", R"({"scenes": [{"name": "level"}]})");
    TwoRoots::Write(roots.back / "scenes/level.json", SceneText("Back Level"));
    TwoRoots::Write(roots.front / "scenes/level.json", SceneText("Front Level"));
    TwoRoots::Write(roots.front / "scenes/fixture.json", SceneText("Fixture"));
    TwoRoots::Write(roots.front / "templates/test/Box.json", R"({"name": "Box"})");
    TwoRoots::Write(roots.front / "scenes/broken.json",
                    R"({"objects": [{"name": "Bad", "components": [{"type": "NoSuchType"}]}]})");
    // The constructor's Reset ran before these files were written, so the index has to be read
    // again.
    TwoRoots::Reset();

    // "0" picks the first index entry, "level". The index comes from the back root, but the level
    // file in front hides the one beside it.
    SceneManager::LoadNow("0");
    EXPECT_NE(game.Object("Front Level"), nullptr) << "a numbered scene's file is looked up in every root";
    SceneManager::LoadNow("fixture");
    EXPECT_NE(game.Object("Fixture"), nullptr) << "a scene by name from the first root";
    EXPECT_TRUE(Resources::TemplateExists("templates/test/Box"));
    ASSERT_NE(Instantiate(Template{"templates/test/Box"}), nullptr);
    EXPECT_NE(game.Object("Box"), nullptr);
    try {
        SceneManager::LoadNow("broken");
        ADD_FAILURE() << "a broken fixture scene loaded";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/broken.json"), std::string::npos) << e.what();
        // A path worked out from the wrong root would climb out of it with "..".
        EXPECT_EQ(std::string(e.what()).find(".."), std::string::npos) << "named inside its own root";
    }
}
