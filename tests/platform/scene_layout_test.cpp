/*
 * Checks how a text map in a scene file becomes placed pieces, and which maps are refused. The
 * first tests hand JSON straight to SceneLayout::Pieces and compare rectangles or error messages,
 * while the last two load whole scenes through TestGame to see the resulting objects and physics.
 * Rows are written top to bottom but y grows upwards: origin is the lower left corner of the last
 * row, and a piece's position is its centre.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/core/SceneLayout.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// Parses the text first, so a layout under test has to be valid JSON. The file name is passed
// along because error messages begin with it.
std::vector<SceneLayout::Piece> Pieces(const std::string& text) {
    return SceneLayout::Pieces(json::parse(text), "level.json");
}
}  // namespace

TEST(SceneLayout, EqualCellsMergeIntoRectanglesAndEachEntriesPlaceOnePerCell) {
    auto pieces = Pieces(R"({"origin": [-2, -1], "cell": 0.5,
        "legend": {"#": "templates/level/Ground", "|": "templates/level/Wall",
                   "o": {"template": "templates/world/Coin", "each": true, "offset": [0, 0.1]}},
        "rows": ["|.o.o",
                 "|..##",
                 "|####"]})");
    struct Want {
        const char* templatePath;
        Vector2 position, size;
        bool scaled;
    } want[] = {
        // The wall runs down all three rows; the ground's two runs differ in length, so they stay apart.
        {"templates/level/Wall", {-1.75f, -0.25f}, {0.5f, 1.5f}, true},
        {"templates/world/Coin", {-0.75f, 0.35f}, {1, 1}, false},
        {"templates/world/Coin", {0.25f, 0.35f}, {1, 1}, false},
        {"templates/level/Ground", {0, -0.25f}, {1, 0.5f}, true},
        {"templates/level/Ground", {-0.5f, -0.75f}, {2, 0.5f}, true},
    };
    // The order is part of the check: pieces come by their top row, then from left to right. An
    // ASSERT, because the loop indexes want with the count of pieces.
    ASSERT_EQ(pieces.size(), std::size(want));
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i].templatePath, want[i].templatePath);
        EXPECT_NEAR(pieces[i].position.x, want[i].position.x, 1e-5f);
        EXPECT_NEAR(pieces[i].position.y, want[i].position.y, 1e-5f);
        EXPECT_NEAR(pieces[i].size.x, want[i].size.x, 1e-5f);
        EXPECT_NEAR(pieces[i].size.y, want[i].size.y, 1e-5f);
        EXPECT_EQ(pieces[i].scaled, want[i].scaled);
    }
}

TEST(SceneLayout, SameRunsInRowsApartStaySeparateBlocks) {
    auto pieces = Pieces(R"({"legend": {"#": "g"}, "rows": ["##", "..", "##", "##"]})");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[0].size.y, 1);
    // Without "cell" and "origin" a cell is 1 wide and the map starts at 0. The top one of four
    // rows spans y from 3 to 4, and the two joined rows at the bottom span 0 to 2.
    EXPECT_FLOAT_EQ(pieces[0].position.y, 3.5f);
    EXPECT_FLOAT_EQ(pieces[1].size.y, 2);
    EXPECT_FLOAT_EQ(pieces[1].position.y, 1);
}

TEST(SceneLayout, UnusableLayoutsNameRowColumnOrEntry) {
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {R"({"legend": {"#": "g"}, "rows": ["#.", "#x#"]})", "row 2, column 2: 'x' is not in the legend"},
        {R"({"legend": {"#": "g"}, "rows": ["#\u00e9"]})", "row 1, column 2"},
        {R"({"legend": {"##": "g"}, "rows": []})", "legend key \"##\""},
        {R"({"legend": {".": "g"}, "rows": []})", "legend key \".\""},
        {R"({"legend": {"#": 3}, "rows": []})", "legend '#': expected a template path"},
        {R"({"legend": {"#": {"each": true}}, "rows": []})", "legend '#': needs a \"template\""},
        {R"({"legend": {"#": {"template": "g", "every": true}}, "rows": []})", "unknown key \"every\""},
        {R"({"legend": {"#": "g"}, "rows": "##"})", "needs \"rows\""},
        {R"({"rows": ["##"]})", "needs a \"legend\""},
        {R"({"legend": {"#": "g"}, "rows": [3]})", "row 1: expected a text"},
        {R"({"legend": {}, "rows": [], "cell": 0})", "cell: out of range"},
        {R"({"legend": {}, "rows": [], "origin": [1]})", "origin: expected [x, y]"},
        {R"({"legend": {}, "rows": [], "origin": [1e30, 0]})", "origin: out of range"},
        {R"({"legend": {}, "rows": [], "size": 3})", "unknown key \"size\""},
    };
    for (const auto& c : cases) {
        try {
            Pieces(c.text);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("level.json: layout: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

TEST(SceneLayout, HugeLayoutsAreRefusedBeforeTheyAreBuilt) {
    json rows = json::array();
    // No row exceeds the width limit, but "each" asks for one piece per cell, ten times
    // kMaxColumns in all.
    for (int r = 0; r < 10; ++r) rows.push_back(std::string(SceneLayout::kMaxColumns, 'o'));
    json layout = {{"legend", {{"o", {{"template", "c"}, {"each", true}}}}}, {"rows", rows}};
    EXPECT_THROW(SceneLayout::Pieces(layout, "big.json"), DataError);
    // One column too many, in a row of empty cells that would yield no piece: the width alone is
    // enough to refuse it.
    layout["rows"] = json::array({std::string(SceneLayout::kMaxColumns + 1, '.')});
    EXPECT_THROW(SceneLayout::Pieces(layout, "wide.json"), DataError);
}

// A crate dropped on laid-out ground lands on its top face, and walls stop what slides into them.
TEST(SceneLayout, LaidOutGroundCarriesBodies) {
    TestGame game;
    game.LoadSceneText(R"({"name": "laid", "layout": {"origin": [-4, -2],
        "legend": {"#": "templates/level/Ground", "|": "templates/level/Wall"},
        "rows": ["|......|",
                 "|......|",
                 "########"]},
      "objects": [{"name": "Crate", "position": [0, 0.5], "components": [
          {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]}]})");
    game.Run(1.5);
    Vector2 at = game.Object("Crate")->GetComponent<Rigidbody2D>()->position();
    // The ground row spans y from -2 to -1, and the crate is 0.5 high, so its centre comes to rest
    // at -1 + 0.25 = -0.75.
    EXPECT_NEAR(at.y, -0.75f, 0.05f) << "on the ground's top at y = -1";
    auto grounds = game.FindAll<BoxCollider2D>();
    EXPECT_EQ(grounds.size(), 4u) << "two walls, one ground, the crate";
    ASSERT_NE(game.Object("Ground"), nullptr);
    EXPECT_EQ(game.Object("Ground")->tag, "Ground");
    // The bottom row is eight equal cells of size 1, merged into one object stretched to 8.
    EXPECT_FLOAT_EQ(game.Object("Ground")->transform()->localScale().x, 8);
}

TEST(SceneLayout, ALayoutNamingAMissingTemplateLeavesNothingBehind) {
    TestGame game;
    EXPECT_THROW(
        game.LoadSceneText(R"({"layout": {"legend": {"#": "templates/level/Ground", "x": "templates/none"},
        "rows": ["##x"]}, "objects": [{"name": "Good"}]})"),
        DataError);
    // The ground cells come before the unknown template in the row, so a loader that created
    // objects as it went would have left a Ground.
    EXPECT_EQ(game.Object("Ground"), nullptr);
    EXPECT_EQ(game.Object("Good"), nullptr);
}
