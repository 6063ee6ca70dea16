// Canvases and decorations bound to the hero's cameras and run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace {
// Adds five objects to the parsed flat ground scene and loads the result, so the hero and the
// canvases start together. It returns the game it was given, which lets a test chain Step() onto
// it.
TestGame& Level(TestGame& game) {
    nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
    for (
        const char* o : {
            R"({"id": 900, "name": "Hero Canvas", "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
                 {"type": "CharacterCameraHandler"}]})",
            R"({"id": 901, "name": "Scene Canvas", "components": [{"type": "Canvas", "planeDistance": 5},
                 {"type": "UICameraHandler", "switchCamera": true}]})",
            R"({"id": 902, "name": "Own Canvas", "components": [{"type": "Canvas"}, {"type": "UICameraHandler"}]})",
            R"({"id": 903, "name": "View", "active": false, "components": [{"type": "Camera"}]})",
            R"({"id": 904, "name": "Banner", "components": [{"type": "RotateByHorizontal"}]})"})
        doc["objects"].push_back(nlohmann::json::parse(o));
    game.LoadSceneText(doc.dump(), "flat_ground");
    return game;
}

// Null when the canvas has no world camera; the canvas itself must exist, as it is dereferenced
// unchecked.
Camera* CameraOf(TestGame& game, const char* canvas) {
    return game.Object(canvas)->GetComponent<Canvas>()->worldCamera.get();
}
}  // namespace

TEST(CanvasCameras, CanvasesTakeTheCameraThePlayerSeesThrough) {
    TestGame game;
    Level(game).Step(2);
    Character* hero = Character::activeCharacter.get();
    ASSERT_TRUE(hero && hero->characterCamera);
    EXPECT_EQ(CameraOf(game, "Hero Canvas"), hero->characterCamera.get())
        << "the camera among the hero's children";
    EXPECT_EQ(CameraOf(game, "Own Canvas"), hero->characterCamera.get());
    EXPECT_EQ(CameraOf(game, "Scene Canvas"), nullptr) << "no temporary camera yet: it keeps its own";
    // The scene gave 5, so the distance is set to 100 even while no camera has been handed over.
    EXPECT_FLOAT_EQ(game.Object("Scene Canvas")->GetComponent<Canvas>()->planeDistance, 100);

    Camera* view = game.Object("View")->GetComponent<Camera>();
    // Set by hand, with no temporary camera component involved: the canvas handler has to notice
    // the change in its own step.
    hero->tempCamera = view;
    game.Step(1);
    EXPECT_EQ(CameraOf(game, "Scene Canvas"), view);
    EXPECT_EQ(CameraOf(game, "Own Canvas"), hero->characterCamera.get())
        << "without switchCamera: the hero's";
    // Clears the hero's reference while the View object lives on, so the canvas still points at a
    // live camera.
    hero->tempCamera.Reset();
    game.Step(1);
    EXPECT_EQ(CameraOf(game, "Scene Canvas"), view) << "kept once the view ends";
}

TEST(CanvasCameras, ABannerLeansWithTheHerosRun) {
    // At rest the banner stands at 90 degrees about x. Running right adds 20 and running left
    // takes 20 away, reached to within 0.05 after a second; y and z stay at 90.
    struct Case {
        const char* keys;
        float angle;
    } cases[] = {{"", 90}, {"D", 110}, {"A", 70}};
    for (const auto& c : cases) {
        TestGame game;
        Level(game).Step(1);
        game.Press(c.keys).Run(1);
        Vector3 e = game.Object("Banner")->transform()->localEulerAngles();
        EXPECT_NEAR(e.x, c.angle, 0.05f) << c.keys;
        EXPECT_FLOAT_EQ(e.y, 90) << c.keys;
        EXPECT_FLOAT_EQ(e.z, 90) << c.keys;
    }
}
