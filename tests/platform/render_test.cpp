#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestGame.h"
#include "platform/base/Paths.h"
#include "platform/input/SdlEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/Light2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RichText.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextMeasure.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/WorldRenderer.h"
#include "platform/runtime/AppHooks.h"
#include "platform/services/Device.h"

namespace {
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, Rgb c) {
    return o << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// Draws the current engine's world on a CPU surface, 200x100 pixels; a camera of size 5 makes 10 px a unit.
class PixelCanvas {
public:
    static constexpr int W = 200, H = 100;
    PixelCanvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        world_ = std::make_unique<WorldRenderer>(surface_);
    }
    ~PixelCanvas() {
        world_.reset();
        SDL_FreeSurface(surface_);
    }
    PixelCanvas& Draw() {
        world_->Render(W, H, 1);
        return *this;
    }
    Rgb At(int x, int y) const {
        auto* p = static_cast<const Uint8*>(surface_->pixels) + std::ptrdiff_t(y) * surface_->pitch +
                  std::ptrdiff_t(x) * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels unlike the pixel at (0, 0) within a box.
    int Inked(int x0, int y0, int x1, int y1) const {
        Rgb bg = At(0, 0);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += !(At(x, y) == bg);
        return n;
    }
    WorldRenderer& world() { return *world_; }

private:
    SDL_Surface* surface_;
    std::unique_ptr<WorldRenderer> world_;
};

const Rgb kBg{0, 0, 0};
const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

std::string WithCamera(const std::string& objects) {
    return R"({"name": "r", "objects": [
      {"id": 100, "name": "Cam", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": [0, 0, 0, 1]}]})" +
           (objects.empty() ? "" : ", " + objects) + "]}";
}

std::string Sprite(int id, const std::string& name, const std::string& sprite, const std::string& color,
                   const std::string& extra = "", const std::string& position = "[0, 0, 0]") {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "position": )" + position +
           R"(, "components": [{"type": "SpriteRenderer", "sprite": ")" + sprite + R"(", "color": )" + color +
           extra + "}]}";
}

// Draws one text on the screen list and the canvas, at (x, y) in a box w wide.
void DrawText(PixelCanvas& canvas, const std::string& text, float x, float y, float w, float fontSize) {
    DrawItem t;
    t.kind = DrawItem::Kind::Text;
    t.text = text;
    t.x = x, t.y = y, t.w = w, t.fontSize = fontSize;
    DrawList::UI().Add(t);
    canvas.Draw();
}

// A solid pixel of a pure colour: each channel near full or near none, as the colour asks.
bool Solid(Rgb c, Rgb want) {
    auto near = [](int v, int w) { return w ? v > 160 : v < 60; };
    return near(c.r, want.r) && near(c.g, want.g) && near(c.b, want.b);
}
}  // namespace

TEST(Render, SpritesLandWhereTheCameraSeesThem) {
    TestGame game;
    game.LoadSceneText(WithCamera(Sprite(1, "Box", "square", "[1, 0, 0, 1]", "", "[3, -2, 0]"))).Step();
    PixelCanvas canvas;
    // World (3, -2) is 30 px right and 20 px down of the centre; the square is 10 px wide.
    EXPECT_EQ(canvas.Draw().At(130, 70), kRed);
    EXPECT_EQ(canvas.At(124, 70), kBg);
    EXPECT_EQ(canvas.At(100, 50), kBg);

    // Moving the camera onto the box and halving its size doubles the box about the centre.
    auto* cam = game.Find<Camera>();
    cam->transform()->SetPosition({3, -2, -10});
    cam->orthographicSize = 2.5f;
    EXPECT_EQ(canvas.Draw().At(100, 50), kRed);
    EXPECT_EQ(canvas.At(109, 50), kRed);
    EXPECT_EQ(canvas.At(111, 50), kBg);

    // A disabled renderer and a transparent colour draw nothing.
    auto* sprite = game.Find<SpriteRenderer>();
    sprite->SetEnabled(false);
    EXPECT_EQ(canvas.Draw().At(100, 50), kBg);
    sprite->SetEnabled(true);
    sprite->color.a = 0;
    EXPECT_EQ(canvas.Draw().At(100, 50), kBg);
}

TEST(Render, TheActiveEnabledCameraWithTheHighestDepthDraws) {
    TestGame game;
    game.LoadSceneText(WithCamera(R"({"id": 2, "name": "Cam2", "position": [10, 0, -10],
        "components": [{"type": "Camera", "orthographicSize": 5, "depth": 1, "backgroundColor": [0, 0, 0, 1]}]},)" +
                                  Sprite(1, "Box", "square", "[0, 0, 1, 1]", "", "[10, 0, 0]")))
        .Step();
    PixelCanvas canvas;
    EXPECT_EQ(canvas.Draw().At(100, 50), kBlue) << "the deeper camera looks at the box";
    game.Object("Cam2")->GetComponent<Camera>()->active = false;
    EXPECT_EQ(canvas.Draw().At(100, 50), kBg);
    EXPECT_EQ(canvas.At(199, 50), kBlue) << "the first camera sees the box's left edge at the right border";
    for (Camera* c : game.FindAll<Camera>()) c->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(canvas.Draw().At(199, 50), Rgb({31, 36, 51})) << "no camera: the plain backdrop only";
}

TEST(Render, DrawOrderFollowsLayerThenOrderThenDepthThenCreation) {
    struct Case {
        const char* what;
        std::string first, second;  // extra fields and positions of two overlapping squares
        std::string firstPos, secondPos;
        Rgb top;
    };
    const Case cases[] = {
        {"later creation on top", "", "", "[0,0,0]", "[0,0,0]", kGreen},
        {"higher order on top", R"(, "sortingOrder": 5)", "", "[0,0,0]", "[0,0,0]", kRed},
        {"nearer z on top", "", "", "[0,0,-1]", "[0,0,0]", kRed},
        {"layer beats order", R"(, "sortingLayerName": "Foreground")", R"(, "sortingOrder": 99)", "[0,0,0]",
         "[0,0,0]", kRed},
        {"negative order below", "", R"(, "sortingOrder": -1)", "[0,0,0]", "[0,0,0]", kRed},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.LoadSceneText(WithCamera(Sprite(1, "A", "square", "[1, 0, 0, 1]", c.first, c.firstPos) + "," +
                                      Sprite(2, "B", "square", "[0, 1, 0, 1]", c.second, c.secondPos)))
            .Step();
        PixelCanvas canvas;
        EXPECT_EQ(canvas.Draw().At(100, 50), c.top) << c.what;
    }
}

TEST(Render, FlipsMirrorAboutThePivotAndShapesComeFromData) {
    // A bar pivoted at its left end reaches right of its position; flipX mirrors it to the left.
    const std::string bar =
        R"({\"shape\": \"rectangle\", \"size\": [4, 1], \"pivot\": [0, 0.5], \"fill\": [0, 1, 0, 1]})";
    TestGame game;
    game.LoadSceneText(WithCamera(Sprite(1, "Bar", bar, "[1, 1, 1, 1]"))).Step();
    PixelCanvas canvas;
    EXPECT_EQ(canvas.Draw().At(130, 50), kGreen);
    EXPECT_EQ(canvas.At(70, 50), kBg);
    auto* s = game.Find<SpriteRenderer>();
    s->flipX = true;
    EXPECT_EQ(canvas.Draw().At(70, 50), kGreen);
    EXPECT_EQ(canvas.At(130, 50), kBg);

    // The colour tints the shape's fill; an ellipse leaves its bounding box's corners empty.
    s->flipX = false;
    s->sprite = R"({"shape": "ellipse", "size": [4, 4], "fill": [1, 1, 1, 1]})";
    s->color = {1, 0, 0, 1};
    EXPECT_EQ(canvas.Draw().At(100, 50), kRed);
    EXPECT_EQ(canvas.At(81, 31), kBg);
    EXPECT_EQ(canvas.At(119, 50), kRed);

    // A rotation turns the shape: a tall bar after 90 degrees lies flat.
    s->sprite = R"({"shape": "rectangle", "size": [1, 6], "fill": [0, 0, 1, 1]})";
    s->color = Color::white();
    EXPECT_EQ(canvas.Draw().At(100, 25), kBlue);
    s->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(canvas.Draw().At(100, 25), kBg);
    EXPECT_EQ(canvas.At(125, 50), kBlue);

    // The button of the menu is a data file with an outline.
    EXPECT_EQ(Sprites::Find("button").kind, SpriteShape::Kind::Capsule);
    EXPECT_GT(Sprites::Find("button").outlineWidth, 0);
}

TEST(Render, APartBelowAParentTurnedAboutYIsMirroredWithItsTurn) {
    // A bar reaching right of its origin, its tip marked blue, under a parent that faces left.
    const std::string bar =
        R"({\"shape\": \"polygon\", \"points\": [[0, -0.5], [4, -0.5], [4, 0.5], [0, 0.5]],)"
        R"( \"fill\": [0, 1, 0, 1], \"layers\": [\"{\\\"shape\\\": \\\"polygon\\\", )"
        R"(\\\"points\\\": [[3, -0.5], [4, -0.5], [4, 0.5], [3, 0.5]], )"
        R"(\\\"fill\\\": [0, 0, 1, 1]}\"]})";
    TestGame game;
    game.LoadSceneText(WithCamera(R"({"id": 1, "name": "Parts", "rotation": [0, 180, 0], "children": [)" +
                                  Sprite(2, "Bar", bar, "[1, 1, 1, 1]") + "]}"))
        .Step();
    PixelCanvas canvas;
    EXPECT_EQ(canvas.Draw().At(80, 50), kGreen) << "reaches left";
    EXPECT_EQ(canvas.At(65, 50), kBlue) << "the tip at the far left";
    EXPECT_EQ(canvas.At(120, 50), kBg);

    // Turned 30 degrees up in its own space, it points up and to the left.
    auto* part = game.Object("Bar")->transform();
    part->SetLocalEulerAngles({0, 0, 30});
    canvas.Draw();
    EXPECT_EQ(canvas.At(100 - 26, 50 - 15), kGreen);
    EXPECT_EQ(canvas.At(100 + 26, 50 - 15), kBg);
    EXPECT_EQ(canvas.At(100 - 26, 50 + 15), kBg);

    // Facing right again, the same turn points up and to the right.
    game.Object("Parts")->transform()->SetLocalEulerAngles({0, 0, 0});
    canvas.Draw();
    EXPECT_EQ(canvas.At(100 + 26, 50 - 15), kGreen);
    EXPECT_EQ(canvas.At(100 - 26, 50 - 15), kBg);
}

TEST(Render, LayersDrawOverTheirSpriteInItsPlaceInTheWorldAndOnScreen) {
    // A red square of 2 units with a blue quarter (its upper right) as a layer.
    const std::string layered =
        R"({"shape": "rectangle", "size": [2, 2], "fill": [1, 0, 0, 1], "layers": ["{\"shape\": \"polygon\", )"
        R"(\"size\": [2, 2], \"points\": [[0, 0], [1, 0], [1, 1], [0, 1]], \"fill\": [0, 0, 1, 1]}"]})";
    TestGame game;
    game.LoadSceneText(WithCamera(Sprite(1, "Face", "square", "[1, 1, 1, 1]"))).Step();
    auto* s = game.Find<SpriteRenderer>();
    s->sprite = layered;
    PixelCanvas canvas;
    EXPECT_EQ(canvas.Draw().At(105, 45), kBlue);
    EXPECT_EQ(canvas.At(95, 45), kRed);
    EXPECT_EQ(canvas.At(105, 55), kRed);
    s->flipX = true;
    EXPECT_EQ(canvas.Draw().At(95, 45), kBlue) << "the layer mirrors with its sprite";
    EXPECT_EQ(canvas.At(105, 45), kRed);

    // On screen the layer fills the same box as its sprite: a 20 px box makes a unit 10 px.
    s->SetEnabled(false);
    DrawItem face;
    face.kind = DrawItem::Kind::Sprite;
    face.text = layered;
    face.x = 90, face.y = 40, face.w = 20, face.h = 20;
    face.color = {1, 1, 1, 1};
    DrawList::UI().Add(face);
    canvas.Draw();
    EXPECT_EQ(canvas.At(105, 45), kBlue);
    EXPECT_EQ(canvas.At(95, 55), kRed);

    // A layer no file describes is refused where the sprite is checked.
    EXPECT_THROW(Sprites::Check(R"({"shape": "ellipse", "layers": ["no_such_layer"]})"), DataError);
    EXPECT_THROW(Sprites::Check(R"({"shape": "ellipse", "layers": [3]})"), DataError);
    EXPECT_NO_THROW(Sprites::Check("portrait_sildra"));
}

TEST(Render, UnknownSpritesDrawAMagentaPlaceholderAndLogOnce) {
    TestGame game;
    Sprites::Clear();
    game.LoadSceneText(WithCamera(Sprite(1, "A", "no_such_sprite", "[1, 1, 1, 1]", "", "[-3, 0, 0]") + "," +
                                  Sprite(2, "B", "no_such_sprite", "[1, 1, 1, 1]", "", "[3, 0, 0]")))
        .Step();
    PixelCanvas canvas;
    canvas.Draw().Draw();
    EXPECT_EQ(canvas.At(72, 47), Rgb({255, 0, 255}));
    EXPECT_EQ(canvas.At(132, 47), Rgb({255, 0, 255}));
    int lines = 0;
    for (const auto& l : game.logs()) lines += l.find("no_such_sprite") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(Render, PngSpritesScrollWithTheMaterialOffset) {
    // A 2x1 texture, red on the left and blue on the right, stretched over 4x2 units.
    // Named per process: two test runs on one machine must not share it.
    auto dir = std::filesystem::temp_directory_path() / ("render_png_test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "sprites");
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint8*>(img->pixels);
    const Uint8 texels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::copy(std::begin(texels), std::end(texels), px);
    ASSERT_EQ(IMG_SavePNG(img, (dir / "sprites/strip.png").string().c_str()), 0);
    SDL_FreeSurface(img);
    std::ofstream(dir / "sprites/strip.json") << R"({"size": [4, 2]})";

    TestGame game;
    game.LoadSceneText(WithCamera(Sprite(1, "Strip", "strip", "[1, 1, 1, 1]"))).Step();
    auto saved = Paths::ContentDir();
    Paths::SetContentDir(dir);
    Sprites::Clear();
    PixelCanvas canvas;
    EXPECT_EQ(canvas.Draw().At(85, 50), kRed);
    EXPECT_EQ(canvas.At(115, 50), kBlue);
    game.Find<SpriteRenderer>()->material.mainTextureOffset = {0.5f, 0};
    EXPECT_EQ(canvas.Draw().At(85, 50), kBlue) << "half a turn swaps the halves";
    EXPECT_EQ(canvas.At(115, 50), kRed);
    game.Find<SpriteRenderer>()->flipX = true;
    EXPECT_EQ(canvas.Draw().At(85, 50), kRed);
    Paths::SetContentDir(saved);
    Sprites::Clear();
    std::filesystem::remove_all(dir);
}

TEST(Render, LinesLightsAndTheScreenListDrawOverTheWorld) {
    TestGame game;
    game.LoadSceneText(WithCamera(R"({"id": 1, "name": "Line", "components": [{"type": "LineRenderer",
        "points": [[-8, 0, 0], [8, 0, 0]], "width": 1, "color": [0, 1, 0, 1]}]},
      {"id": 2, "name": "Lamp", "position": [-5, 3, 0],
       "components": [{"type": "Light2D", "range": 1.5, "intensity": 1, "color": [1, 0.5, 0, 1]}]})"))
        .Step();
    PixelCanvas canvas;
    EXPECT_EQ(canvas.Draw().At(30, 50), kGreen);
    EXPECT_EQ(canvas.At(30, 44), kBg);
    Rgb glow = canvas.At(50, 20);
    EXPECT_GT(glow.r, 150);
    EXPECT_GT(glow.r, glow.g);
    EXPECT_EQ(glow.b, 0);
    EXPECT_EQ(canvas.At(50, 5), kBg) << "beyond the range";

    DrawItem box;
    box.kind = DrawItem::Kind::FillRect;
    box.x = 90, box.y = 40, box.w = 20, box.h = 20;
    box.color = {0, 0, 1, 1};
    DrawList::UI().Add(box);
    EXPECT_EQ(canvas.Draw().At(100, 50), kBlue) << "the screen list covers the line";
    EXPECT_TRUE(DrawList::UI().items().empty()) << "and is used up by the frame";
    EXPECT_EQ(canvas.Draw().At(100, 50), kGreen);
}

TEST(RenderText, RichTextTags) {
    struct Case {
        const char* source;
        std::vector<std::string> texts;
        std::vector<float> sizes;
        std::vector<bool> bold;
    };
    const Case cases[] = {
        {"plain", {"plain"}, {10}, {false}},
        {"a<b>b</b>c", {"a", "b", "c"}, {10, 10, 10}, {false, true, false}},
        {"<size=20>big</size> s", {"big", " s"}, {20, 10}, {false, false}},
        {"<size='30'>q</size>", {"q"}, {30}, {false}},
        {"x<i>y</i>", {"x<i>y</i>"}, {10}, {false}},  // unknown tags stay literal
        {"</b>oops", {"</b>oops"}, {10}, {false}},    // a close without an open too
        {"<size=abc>n", {"<size=abc>n"}, {10}, {false}},
        {"open <b", {"open <b"}, {10}, {false}},
    };
    for (const Case& c : cases) {
        auto runs = text::ParseRich(c.source, 10, Color::white());
        ASSERT_EQ(runs.size(), c.texts.size()) << c.source;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.texts[i]) << c.source;
            EXPECT_EQ(runs[i].size, c.sizes[i]) << c.source;
            EXPECT_EQ(runs[i].bold, c.bold[i]) << c.source;
        }
    }
    auto colored = text::ParseRich("<color=#FF8000>o</color>k", 10, Color::white());
    ASSERT_EQ(colored.size(), 2u);
    EXPECT_EQ(colored[0].color, Color({1, 128 / 255.f, 0, 1}));
    EXPECT_TRUE(colored[0].colored);
    EXPECT_EQ(colored[1].color, Color::white());
    EXPECT_EQ(text::StripTags("<b>Hi</b> <color=#00FF00>there</color>"), "Hi there");
}

TEST(RenderText, EveryLanguageDrawsInItsScriptsFont) {
    struct Case {
        const char* sample;
        char32_t first;  // its first letter
        Script script;
    };
    const Case cases[] = {
        {"Привет", U'П', Script::Cyrillic},  {"Hello", U'H', Script::Latin},
        {"Tiếng Việt", U'T', Script::Latin}, {"中文", U'中', Script::Han},
        {"한국어", U'한', Script::Hangul},   {"हिन्दी", U'ह', Script::Devanagari},
        {"বাংলা", U'ব', Script::Bengali},    {"العربية", U'ا', Script::Arabic},
    };
    TestGame game;
    PixelCanvas canvas;
    ASSERT_TRUE(Fonts::Get().available());
    EXPECT_TRUE(text::IsNeutral(U' ') && text::IsNeutral(U'7') && !text::IsNeutral(U'a'));
    for (const Case& c : cases) {
        EXPECT_EQ(text::ScriptOf(c.first), c.script) << c.sample;
        DrawText(canvas, c.sample, 10, 20, 180, 30);
        EXPECT_GT(canvas.Inked(0, 0, PixelCanvas::W, PixelCanvas::H), 80) << c.sample << " drew no glyphs";
        Vector2 size = MeasureText(c.sample, 30);
        EXPECT_GT(size.x, 20) << c.sample;
        EXPECT_GE(size.y, 30) << c.sample;
    }
    EXPECT_GT(canvas.world().text().cachedTextures(), 7u);
}

TEST(RenderText, MeasureGrowsWithLengthSizeWeightAndLines) {
    TestGame game;
    PixelCanvas canvas;  // fonts open: the real glyphs measure
    Vector2 one = MeasureText("Menu", 20);
    EXPECT_GT(MeasureText("Main menu", 20).x, one.x);
    EXPECT_GT(MeasureText("Menu", 40).x, one.x * 1.5f);
    EXPECT_GT(MeasureText("<b>Menu</b>", 20).x, one.x) << "bold glyphs are wider";
    EXPECT_FLOAT_EQ(MeasureText("<color=#FF0000>Menu</color>", 20).x, one.x) << "tags take no room";
    Vector2 two = MeasureText("Menu\nMenu", 20);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_NEAR(two.y, 2 * one.y, 1);
    EXPECT_GT(MeasureText("<size=40>M</size>enu", 20).y, one.y);
}

TEST(RenderText, ScriptsAndSizesOfOneLineShareABaseline) {
    TestGame game;
    game.LoadSceneText(WithCamera("")).Step();
    PixelCanvas canvas;
    ASSERT_TRUE(Fonts::Get().available());
    // Each piece in its own colour; the fonts differ in ascent and descent, the last piece in size, and the
    // accented capital reaches above its font's ascent.
    DrawText(canvas,
             "<color=#FF0000>Ax</color> <color=#00FF00>Яз</color> <color=#0000FF>语</color> भा "
             "<color=#00FFFF>Ấ</color> <color=#FF00FF><size=32>A</size></color>",
             4, 10, 196, 20);
    // The lowest row holding a solid pixel of the colour, or -1.
    auto lastRow = [&](Rgb want) {
        for (int y = PixelCanvas::H - 1; y >= 0; --y)
            for (int x = 0; x < PixelCanvas::W; ++x)
                if (Solid(canvas.At(x, y), want)) return y;
        return -1;
    };
    const int latin = lastRow(kRed);
    ASSERT_GT(latin, 10);
    struct Case {
        const char* what;
        Rgb colour;
    } cases[] = {
        {"Cyrillic", kGreen},
        {"Devanagari", {255, 255, 255}},
        {"an accent above the ascent", {0, 255, 255}},
        {"a larger size", {255, 0, 255}},
    };
    for (const Case& c : cases) EXPECT_NEAR(lastRow(c.colour), latin, 1) << c.what;
    // Han glyphs dip a little below the baseline, never sit above it.
    EXPECT_GE(lastRow(kBlue), latin - 2);
}

// A sentence of a right-to-left script is read from the right, also when a key name in the Latin script
// sits in it: its first word lies rightmost, the key name in the middle, its last word leftmost. A line
// that starts in a left-to-right script, and an arrow before a right-to-left sentence, keep their order.
TEST(RenderText, ARightToLeftSentenceReadsFromTheRightAroundAKeyName) {
    TestGame game;
    game.LoadSceneText(WithCamera("")).Step();
    PixelCanvas canvas;
    ASSERT_TRUE(Fonts::Get().available());
    struct Case {
        const char* text;
        const char* order;  // the colours' ink from left to right
    } cases[] = {
        {"<color=#FF0000>اختر</color> <color=#00FF00>Enter</color> <color=#0000FF>أو</color>", "BGR"},
        {"<color=#FF0000>اختر مرحلة</color> <color=#0000FF>الأسهم</color>", "BR"},
        {"<color=#00FF00>Space</color>: <color=#FF0000>القفز</color>", "GR"},
        {"<color=#00FF00><-</color> <color=#FF0000>إلى القائمة</color>", "GR"},
    };
    for (const Case& c : cases) {
        DrawText(canvas, c.text, 4, 30, 196, 18);
        // The middle column of each colour's ink, left to right.
        std::vector<std::pair<int, char>> middles;
        for (auto [want, name] : {std::pair{kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}}) {
            long sum = 0, n = 0;
            for (int y = 0; y < PixelCanvas::H; ++y)
                for (int x = 0; x < PixelCanvas::W; ++x)
                    if (Solid(canvas.At(x, y), want)) sum += x, ++n;
            if (n > 10) middles.push_back({int(sum / n), name});
        }
        std::sort(middles.begin(), middles.end());
        std::string order;
        for (auto [x, name] : middles) order += name;
        EXPECT_EQ(order, c.order) << c.text;
    }
}

TEST(RenderText, WorldLabelsDrawCentredOnTheirTransform) {
    // A sign's text has one line in one language and two in another; either stands centred on the label.
    const char* texts[] = {"WWW", "WWW\\nWWW", "وادي\\nA / D"};
    for (const char* text : texts) {
        TestGame game;
        game.LoadSceneText(WithCamera(std::string(R"({"id": 1, "name": "Label", "position": [-5, 0, 0],
            "components": [{"type": "TextRenderer", "text": ")") +
                                      text + R"(", "fontSize": 2, "color": [1, 1, 1, 1]}]})"))
            .Step();
        PixelCanvas canvas;
        canvas.Draw();
        int top = -1, bottom = -1;
        for (int y = 0; y < PixelCanvas::H; ++y)
            if (canvas.Inked(0, y, 100, y + 1) > 0) {
                if (top < 0) top = y;
                bottom = y;
            }
        ASSERT_GE(top, 0) << text;
        // Within a third of the font size: a script with tall line metrics inks a little below its box's
        // middle.
        EXPECT_NEAR((top + bottom) / 2.0, 50, 6) << text << ": ink from row " << top << " to " << bottom;
        EXPECT_EQ(canvas.Inked(100, 0, 200, 100), 0) << text;
    }
}

TEST(RenderWindow, OpensOnTheDummyDriverFollowsSettingsAndWritesScreenshots) {
    TestGame game;
    game.LoadSceneText(WithCamera(Sprite(1, "Box", "square", "[1, 0, 0, 1]"))).Step();
    Window& window = game.engine().System<Window>();
    ASSERT_TRUE(window.Open(320, 240));
    EXPECT_EQ(Device::ScreenSize(), Resolution({320, 240}));
    EXPECT_FALSE(AppHooks::screenshot("/tmp/never.png")) << "nothing drawn yet";

    Device::SetResolution(400, 300, false);
    EXPECT_EQ(window.size(), Resolution({400, 300}));
    Device::SetVSyncCount(2);  // on; the software renderer may ignore it, but nothing breaks

    window.OnRender(1);
    auto file = game.saveDir() / "shot.png";
    ASSERT_TRUE(AppHooks::screenshot(file.string()));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 400);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto* p = static_cast<Uint8*>(rgba->pixels) + std::ptrdiff_t(150) * rgba->pitch + std::ptrdiff_t(200) * 4;
    EXPECT_EQ(Rgb({p[0], p[1], p[2]}), kRed);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);

    // Events reach the other handlers; a quit request ends the game.
    int seen = 0;
    int id = SdlEvents::AddHandler([&](const SDL_Event& e) { seen += e.type == SDL_KEYDOWN; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.OnInput();
    SdlEvents::RemoveHandler(id);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(game.engine().quitRequested());
    Device::Reset();  // the window reported its size to Device
}

// The player's screen mode, set while the first scene loads, follows the first frame instead of holding it
// back (SDL may wait for a window manager to take it); later changes take effect at once.
TEST(RenderWindow, AScreenModeAskedBeforeTheFirstFrameFollowsIt) {
    TestGame game;
    game.LoadSceneText(WithCamera(Sprite(1, "Box", "square", "[1, 0, 0, 1]"))).Step();
    Window& window = game.engine().System<Window>();
    ASSERT_TRUE(window.Open(320, 240));
    auto full = [&] {
        return (SDL_GetWindowFlags(SDL_GetWindowFromID(window.windowId())) & SDL_WINDOW_FULLSCREEN_DESKTOP) !=
               0;
    };
    Device::SetResolution(320, 240, true);
    EXPECT_FALSE(full());
    window.OnRender(1);
    EXPECT_FALSE(full()) << "the first frame went out in the mode the window opened in";
    window.OnInput();
    EXPECT_TRUE(full()) << "the next frame brings the mode asked for";
    Device::SetFullScreen(false);
    EXPECT_FALSE(full());
    Device::Reset();
}

namespace {
class PauseProbe : public Behaviour {
public:
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};
REGISTER_COMPONENT(PauseProbe);
}  // namespace

// Minimising the window is the desktop's way of leaving the game: behaviours hear a pause, then a resume.
TEST(RenderWindow, MinimisingPausesTheApplicationAndRestoringResumesIt) {
    TestGame game;
    auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
    Window& window = game.engine().System<Window>();
    ASSERT_TRUE(window.Open(320, 240));
    auto send = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = window.windowId();
        SDL_PushEvent(&e);
        window.OnInput();
    };
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_MINIMIZED);  // told once
    send(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
    Device::Reset();
}

TEST(Render, ConcavePolygonsFillOnlyTheirOutline) {
    // An L: a fan from the centre would also paint the inside of the bend.
    const std::string ell =
        R"({\"shape\": \"polygon\", \"points\": [[-2, -2], [2, -2], [2, -1], [-1, -1], [-1, 2], [-2, 2]], )"
        R"(\"fill\": [0, 1, 0, 1]})";
    TestGame game;
    game.LoadSceneText(WithCamera(Sprite(1, "Ell", ell, "[1, 1, 1, 1]"))).Step();
    PixelCanvas canvas;
    EXPECT_EQ(canvas.Draw().At(85, 40), kGreen) << "the upright bar";
    EXPECT_EQ(canvas.At(115, 65), kGreen) << "the foot";
    EXPECT_EQ(canvas.At(94, 45), kBg) << "inside the bend";
    EXPECT_EQ(canvas.At(110, 40), kBg);
}

TEST(Render, OutlinesKeepTheirPixelWidthAndSpritesCoverExactlyTheirObject) {
    // A slab scaled 10 x 2 (100 x 20 px about the centre) with a 0.2-unit outline: 2 px on every side.
    const std::string slab = R"({\"shape\": \"rectangle\", \"size\": [1, 1], \"fill\": [0, 1, 0, 1],)"
                             R"( \"outline\": [1, 0, 0, 1], \"outlineWidth\": 0.2})";
    TestGame game;
    game.LoadSceneText(WithCamera(R"({"id": 1, "name": "Slab", "position": [0, 0, 0], "scale": [10, 2, 1],
        "components": [{"type": "SpriteRenderer", "sprite": ")" +
                                  slab + R"(", "color": [1, 1, 1, 1]}]})"))
        .Step();
    PixelCanvas canvas;
    canvas.Draw();
    struct Case {
        const char* where;
        int x, y;
        Rgb expect;
    } cases[] = {
        {"left of the slab", 49, 50, kBg},
        {"left edge", 50, 50, kRed},
        {"left edge, 2nd px", 51, 50, kRed},
        {"inside the left edge", 52, 50, kGreen},
        {"right edge", 149, 50, kRed},
        {"inside the right edge", 147, 50, kGreen},
        {"right of the slab", 150, 50, kBg},
        {"above the slab", 100, 39, kBg},
        {"top edge", 100, 40, kRed},
        {"top edge, 2nd px", 100, 41, kRed},
        {"inside the top edge", 100, 42, kGreen},
        {"bottom edge", 100, 59, kRed},
        {"below the slab", 100, 60, kBg},
    };
    for (const Case& c : cases) EXPECT_EQ(canvas.At(c.x, c.y), c.expect) << c.where;
}

TEST(Render, GlyphsOnAFlippedSpriteReadTheRightWayRound) {
    // A symmetric shape flipped looks the same, so a flipped sprite's picture equals the unflipped one
    // only when its glyph is not mirrored.
    const std::string card = R"({\"shape\": \"rectangle\", \"size\": [1, 1], \"fill\": [0, 0, 1, 1],)"
                             R"( \"glyph\": \"L\", \"glyphColor\": [1, 1, 1, 1], \"glyphSize\": 0.8})";
    TestGame game;
    game.LoadSceneText(WithCamera(R"({"id": 1, "name": "Card", "position": [0, 0, 0], "scale": [6, 6, 1],
        "components": [{"type": "SpriteRenderer", "sprite": ")" +
                                  card + R"(", "color": [1, 1, 1, 1]}]})"))
        .Step();
    ASSERT_TRUE(Fonts::Get().available());
    PixelCanvas canvas;
    auto picture = [&] {
        canvas.Draw();
        std::vector<Rgb> px;
        for (int y = 20; y < 80; ++y)
            for (int x = 70; x < 130; ++x) px.push_back(canvas.At(x, y));
        return px;
    };
    std::vector<Rgb> facingRight = picture();
    std::vector<Rgb> mirrored = facingRight;
    for (std::ptrdiff_t y = 0; y < 60; ++y)
        std::reverse(mirrored.begin() + y * 60, mirrored.begin() + y * 60 + 60);
    ASSERT_NE(facingRight, mirrored) << "the glyph must not be symmetric for this test";
    auto* s = game.Find<SpriteRenderer>();
    s->flipX = true;
    EXPECT_EQ(picture(), facingRight) << "flipX";
    s->flipX = false;
    s->transform()->SetLocalScale({-6, 6, 1});
    EXPECT_EQ(picture(), facingRight) << "a negative scale";
}

TEST(Render, ShapesWiderThanAnImageAreBakedInTilesThatMeetWithoutSeams) {
    // A slab 300 units (3000 px) long and 4 tall with a 0.3-unit outline, its left end far off screen: the
    // tile edges fall inside the view, and only the tiles the view crosses are baked.
    const std::string slab = R"({\"shape\": \"rectangle\", \"size\": [1, 1], \"fill\": [0, 1, 0, 1],)"
                             R"( \"outline\": [1, 0, 0, 1], \"outlineWidth\": 0.3})";
    TestGame game;
    game.LoadSceneText(WithCamera(R"({"id": 1, "name": "Slab", "position": [-110, 0, 0], "scale": [300, 4, 1],
        "components": [{"type": "SpriteRenderer", "sprite": ")" +
                                  slab + R"(", "color": [1, 1, 1, 1]}]})"))
        .Step();
    PixelCanvas canvas;
    canvas.Draw();
    for (int x = 0; x < PixelCanvas::W; ++x) {
        ASSERT_EQ(canvas.At(x, 50), kGreen) << "inside, x " << x;
        ASSERT_EQ(canvas.At(x, 30), kRed) << "top edge, x " << x;
        ASSERT_EQ(canvas.At(x, 32), kRed) << "top edge, 3rd px, x " << x;
        ASSERT_EQ(canvas.At(x, 33), kGreen) << "inside the top edge, x " << x;
        ASSERT_EQ(canvas.At(x, 29), kBg) << "above, x " << x;
    }
    // Its right end shows too: the outline down the end, then the background.
    game.Find<Camera>()->transform()->SetPosition({35, 0, -10});  // the end, at x = 40, 150 px across
    canvas.Draw();
    EXPECT_EQ(canvas.At(148, 50), kRed);
    EXPECT_EQ(canvas.At(146, 50), kGreen);
    EXPECT_EQ(canvas.At(151, 50), kBg);
    EXPECT_EQ(canvas.world().bakedShapes(), 2u) << "the tiles the two views crossed, not all of the slab";
}

TEST(Render, RenderersOutsideTheViewAreSkippedButNotThoseReachingIntoIt) {
    // The view is 20 x 10 units about the origin.
    TestGame game;
    game.LoadSceneText(WithCamera(Sprite(1, "FarRight", "square", "[0, 0, 1, 1]", "", "[100, 0, 0]") + ", " +
                                  Sprite(2, "FarBelow", "square", "[0, 0, 1, 1]", "", "[0, -40, 0]") + ", " +
                                  // Its centre 25 units right, its left side 5 units right of the middle.
                                  R"({"id": 3, "name": "Long", "position": [25, 0, 0], "scale": [40, 1, 1],
                                      "components": [{"type": "SpriteRenderer", "sprite": "square",
                                                      "color": [1, 0, 0, 1]}]}, )" +
                                  Sprite(4, "Near", "square", "[0, 1, 0, 1]", "", "[-9, 4, 0]")))
        .Step();
    PixelCanvas canvas;
    canvas.Draw();
    EXPECT_EQ(canvas.world().culledLastFrame(), 2);
    EXPECT_EQ(canvas.world().drawnLastFrame(), 2);
    EXPECT_EQ(canvas.At(160, 50), kRed) << "a long shape whose middle is off screen";
    EXPECT_EQ(canvas.At(10, 10), kGreen);
    // Brought into view, a skipped one draws again.
    game.Object("FarRight")->transform()->SetPosition({-5, -2, 0});
    canvas.Draw();
    EXPECT_EQ(canvas.At(50, 70), kBlue);
    EXPECT_EQ(canvas.world().culledLastFrame(), 1);
}

TEST(Render, ShapeImagesStayWithinTheirBytesWhileTheCameraZooms) {
    // Every zoom step bakes each shape at a new size; what the frame drew is kept, the rest goes in time.
    TestGame game;
    game.LoadSceneText(WithCamera(R"({"id": 1, "name": "A", "position": [-1, 0, 0], "scale": [12, 12, 1],
        "components": [{"type": "SpriteRenderer", "sprite": "circle", "color": [1, 0, 0, 1]}]},
        {"id": 2, "name": "B", "position": [1, 0, 0], "scale": [12, 12, 1],
        "components": [{"type": "SpriteRenderer", "sprite": "square", "color": [0, 1, 0, 1]}]})"))
        .Step();
    auto* cam = game.Find<Camera>();
    PixelCanvas canvas;
    std::size_t most = 0, mostTinted = 0;
    for (int i = 0; i < 240; ++i) {
        cam->orthographicSize = 5.f - float(i) * 0.018f;  // the shapes grow from 120 px to 860
        canvas.Draw();
        most = std::max(most, canvas.world().bakedBytes());
        mostTinted = std::max(mostTinted, canvas.world().canvas().cachedBytes());
    }
    EXPECT_LE(most, WorldRenderer::kBakedBudget);
    EXPECT_LE(mostTinted, FrameCanvas::kBudgetBytes);
    EXPECT_GT(most, WorldRenderer::kBakedBudget / 2) << "the zoom did fill the cache";
    EXPECT_EQ(canvas.At(50, 50), kGreen) << "the last frame's images survive the trim";
}
