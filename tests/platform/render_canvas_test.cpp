/*
 * Tests the canvas that draws images through cached, tinted copies: how closely its blending
 * matches the expected colours, how its cache is bounded, and that the number of bands leaves the
 * picture unchanged. The canvas tests fill a target surface, draw onto it through a FrameCanvas
 * under a key and a tint, call Finish to end the frame, and only then read pixels from the surface
 * or counts from the canvas. The cache lives as long as its canvas and carries over from one frame
 * to the next. The last test reaches the canvas through a loaded scene and a WorldRenderer
 * instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "TestGame.h"
#include "platform/render/Fonts.h"
#include "platform/render/FrameCanvas.h"
#include "platform/render/WorldRenderer.h"

namespace {
// A small image with every kind of pixel: transparent, translucent and opaque, in varied colours.
SDL_Surface* Pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Alpha is 0 on every fourth diagonal, 255 on a third of what remains, and otherwise a
            // varying value: (0, 0) gives 0, (1, 1) gives 255 since 48 divides by 3, and (1, 0)
            // gives 29.
            Uint32 a = (x + y) % 4 == 0 ? 0 : (x * 37 + y * 11) % 3 == 0 ? 255 : Uint32(x * 29 + y * 7) % 256;
            Uint32 p =
                a << 24 | Uint32(x * 13 % 256) << 16 | Uint32(y * 17 % 256) << 8 | Uint32((x ^ y) * 5 % 256);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = p;
        }
    // The caller owns the surface and must free it.
    return s;
}

// Owns an SDL surface for the length of a scope. Anything drawing on it must be declared after it,
// so that it is destroyed first. Row steps by the pitch, which counts bytes and may exceed the
// width times 4.
struct Surface {
    SDL_Surface* s;
    explicit Surface(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    ~Surface() { SDL_FreeSurface(s); }
    const Uint8* Row(int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch; }
};
}  // namespace

// One step for the quantised tint, one for SDL's own rounding (its unmodulated path approximates / 255).
TEST(RenderCanvas, PreTintedCopiesMatchSdlsModulatedCopyWithinTwoSteps) {
    SDL_Surface* base = Pattern(40, 30);
    struct Case {
        const char* what;
        Color tint;
    } cases[] = {{"white", {1, 1, 1, 1}},
                 {"tinted", {0.3f, 0.8f, 0.55f, 1}},
                 {"half transparent", {1, 0.4f, 0.2f, 0.5f}},
                 {"dark", {0.05f, 0.02f, 0.9f, 0.9f}}};
    for (const Case& c : cases) {
        Surface ours(64, 48), sdl(64, 48);
        // Both targets start from the same colour, so a difference can come only from the drawing.
        for (Surface* s : {&ours, &sdl}) SDL_FillRect(s->s, nullptr, SDL_MapRGB(s->s->format, 90, 120, 30));
        {
            FrameCanvas canvas(ours.s);
            canvas.Draw({1, 1}, base, c.tint, 7, 5);
            canvas.Finish();
        }
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl.s);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, base);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, where plain truncation would
        // give 127.
        auto to8 = [](float v) { return Uint8(v * 255.f + 0.5f); };
        SDL_SetTextureColorMod(t, to8(c.tint.r), to8(c.tint.g), to8(c.tint.b));
        SDL_SetTextureAlphaMod(t, to8(c.tint.a));
        // The same size as the image, so SDL copies without scaling.
        SDL_Rect dst{7, 5, 40, 30};
        SDL_RenderCopy(r, t, nullptr, &dst);
        // SDL may queue render commands; without the flush the surface could be read before the
        // copy lands.
        SDL_RenderFlush(r);
        int worst = 0;
        // The fourth byte of each pixel is the format's unused one, so it is left out of the
        // comparison.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64 * 4; ++x)
                if (x % 4 != 3) worst = std::max(worst, std::abs(ours.Row(y)[x] - sdl.Row(y)[x]));
        EXPECT_LE(worst, 2) << c.what;
        // Destroying a renderer also destroys its textures, so the texture has to go first.
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
    }
    SDL_FreeSurface(base);
}

// Every alpha over every background value, in runs of every length and offset: a translucent pixel lands
// as its premultiplied colour plus the background times what the alpha leaves, each rounded down.
TEST(RenderCanvas, TranslucentPixelsBlendExactlyOverEveryBackground) {
    // Column x has alpha x, so each row holds all 256 alphas, with colours that vary by row and
    // channel.
    SDL_Surface* base = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    auto colourOf = [](int x, int y, int channel) { return Uint32(x * 7 + y * 3 + channel * 101) % 256; };
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            static_cast<Uint32*>(base->pixels)[y * base->pitch / 4 + x] =
                Uint32(x) << 24 | colourOf(x, y, 0) << 16 | colourOf(x, y, 1) << 8 | colourOf(x, y, 2);
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        // The background steps through every value down the rows, a different one in each channel.
        Surface target(259, 256, format);
        auto backOf = [](int y, int channel) { return Uint32(y + channel * 85) % 256; };
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 259; ++x)
                reinterpret_cast<Uint32*>(target.s->pixels)[y * target.s->pitch / 4 + x] =
                    SDL_MapRGBA(target.s->format, Uint8(backOf(y, 0)), Uint8(backOf(y, 1)),
                                Uint8(backOf(y, 2)), Uint8(backOf(y, 3)));
        {
            FrameCanvas canvas(target.s);
            canvas.SetBands(1);
            canvas.Draw({9, 1}, base, {1, 1, 1, 1}, 3, 0);  // off the row's alignment
            canvas.Finish();
        }
        int wrong = 0;
        // Stops after about five mismatches, so that a broken blend doesn't flood the log.
        for (int y = 0; y < 256 && wrong < 5; ++y)
            for (int a = 0; a < 256 && wrong < 5; ++a) {
                Uint32 got = reinterpret_cast<const Uint32*>(target.Row(y))[a + 3];
                Uint8 rgba[4];
                SDL_GetRGBA(got, target.s->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
                for (int c = 0; c < 3; ++c) {
                    // Each product is divided on its own before the sum. For alpha 128, row 10,
                    // channel 0 the colour is 158 and the background 10: 158 * 128 / 255 = 79 and
                    // 10 * 127 / 255 = 4, so 83 is expected, while rounding only the sum would
                    // give 84.
                    Uint32 want = a == 0
                                      ? backOf(y, c)
                                      : colourOf(a, y, c) * Uint32(a) / 255 + backOf(y, c) * (255 - a) / 255;
                    if (rgba[c] != want && ++wrong <= 5)
                        ADD_FAILURE() << "format " << SDL_GetPixelFormatName(format) << " alpha " << a
                                      << " background row " << y << " channel " << c << ": " << int(rgba[c])
                                      << ", not " << want;
                }
            }
        EXPECT_EQ(wrong, 0);
    }
    SDL_FreeSurface(base);
}

TEST(RenderCanvas, TheTintCacheIsBoundedAndFadingTintsShareCopies) {
    SDL_Surface* base = Pattern(4, 4);
    Surface target(16, 16);
    FrameCanvas canvas(target.s);
    // A tint fading over a thousand frames: neighbouring colours share a copy.
    for (int i = 0; i < 1000; ++i) canvas.Draw({1, 1}, base, {1, 1, 1, float(i) / 999}, 0, 0);
    canvas.Finish();
    // The upper bound proves that the 1000 alphas share copies; the lower one below, that the fade
    // still moves in fine steps.
    EXPECT_LE(canvas.cachedImages(), 129u);
    EXPECT_GE(canvas.cachedImages(), 100u);
    // More distinct images than the cache holds: the least recently used go at the end of the frame.
    for (std::uint64_t id = 0; id < FrameCanvas::kCapacity + 500; ++id)
        canvas.Draw({2, id}, base, {1, 1, 1, 1}, 0, 0);
    canvas.Finish();
    // The limit on the number of images holds even for those drawn in the frame just finished,
    // unlike the byte budget in the next test.
    EXPECT_EQ(canvas.cachedImages(), FrameCanvas::kCapacity);
    EXPECT_EQ(FrameCanvas::Quantise({0, 0, 0, 0}), 0u) << "black and clear stay exact";
    EXPECT_EQ(FrameCanvas::Quantise({1, 1, 1, 1}), 0xFFFFFFFFu) << "white stays exact";
    SDL_FreeSurface(base);
}

TEST(RenderCanvas, TheTintCacheKeepsToItsBytesButNeverDropsWhatTheFrameDrew) {
    // Opaque images of 4 MB a copy: one frame drawing more than the budget keeps all of them (the next
    // frame would tint them again otherwise); a frame drawing one other lets the rest go.
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(big, nullptr, 0xFF336699u);
    Surface target(16, 16);
    FrameCanvas canvas(target.s);
    // The division rounds down, so two extra copies are sure to pass the budget: a budget of 64 MB
    // would give 16 + 2 = 18 copies, or 72 MB.
    const std::uint64_t over = FrameCanvas::kBudgetBytes / (1024 * 1024 * 4) + 2;
    for (std::uint64_t id = 0; id < over; ++id) canvas.Draw({3, id}, big, {1, 1, 1, 1}, 0, 0);
    canvas.Finish();
    EXPECT_EQ(canvas.cachedImages(), over);
    EXPECT_GT(canvas.cachedBytes(), FrameCanvas::kBudgetBytes);
    // The id must lie outside the range drawn above, or this would reuse a copy instead of adding
    // one.
    canvas.Draw({3, 1000}, big, {1, 1, 1, 1}, 0, 0);
    canvas.Finish();
    EXPECT_LE(canvas.cachedBytes(), FrameCanvas::kBudgetBytes);
    // Trimming stops once the bytes fit, rather than emptying the cache down to the newest image.
    EXPECT_GE(canvas.cachedImages(), 2u);
    // The one drawn last is still cached: drawing it again with no source works.
    std::size_t before = canvas.cachedImages();
    canvas.Draw({3, 1000}, big, {1, 1, 1, 1}, 0, 0);
    canvas.Finish();
    EXPECT_EQ(canvas.cachedImages(), before);
    SDL_FreeSurface(big);
}

TEST(RenderCanvas, BandsOverThreadsDrawTheSamePictureToTheByte) {
    // A busy frame: overlapping translucent shapes, labels and a clipped screen sprite crossing every band.
    std::string objects = R"({"id": 1, "name": "Cam", "position": [0, 0, -10],
        "components": [{"type": "Camera", "orthographicSize": 6}]})";
    const char* shapes[] = {"square", "circle", "capsule", "button"};
    for (int i = 0; i < 600; ++i) {
        // A grid of 30 columns and 20 rows; i / 30 is an integer division that picks the row.
        // Shape 65 is in column 5 of row 2, at (-8, -4.8).
        float x = float(i % 30) * 0.8f - 12, y = float(i / 30) * 0.6f - 6;
        objects +=
            ",{\"id\": " + std::to_string(i + 2) + ", \"name\": \"S\", \"position\": [" + std::to_string(x) +
            ", " + std::to_string(y) + ", 0], \"scale\": [" + std::to_string(0.5 + (i % 5) * 0.4) +
            ", 1, 1], \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"" + shapes[i % 4] +
            "\", \"color\": [" + std::to_string((i % 7) / 7.0) + ", 0.6, 0.8, " +
            std::to_string(0.3 + (i % 3) * 0.35) + "], \"sortingOrder\": " + std::to_string(i % 5) + "}]}";
    }
    for (int i = 0; i < 40; ++i)
        objects += ",{\"id\": " + std::to_string(i + 1000) + ", \"name\": \"T\", \"position\": [" +
                   std::to_string(float(i % 5) * 4 - 9) + ", " + std::to_string(float(i / 5) * 1.4f - 5) +
                   ", 0], \"components\": [{\"type\": \"TextRenderer\", \"text\": \"Очки " +
                   std::to_string(i) + "\", \"fontSize\": 0.7, \"sortingOrder\": " + std::to_string(i % 6) +
                   "}]}";
    TestGame game;
    game.LoadSceneText("{\"name\": \"bands\", \"objects\": [" + objects + "]}").Step();
    ASSERT_TRUE(Fonts::Get().available());
    auto draw = [](int bands) {
        // On the heap, so the picture outlives the renderer, which is destroyed when the lambda
        // returns.
        auto s = std::make_unique<Surface>(1280, 720);
        WorldRenderer world(s->s);
        world.canvas().SetBands(bands);
        DrawItem clipped;
        clipped.kind = DrawItem::Kind::Sprite;
        clipped.text = "button";
        clipped.x = 300, clipped.y = 100, clipped.w = 500, clipped.h = 400, clipped.fill = 0.6f;
        clipped.fillMethod = 1;
        clipped.color = {1, 1, 1, 0.7f};
        // A frame uses up the screen list, so the item is added anew for each picture.
        DrawList::UI().Add(clipped);
        world.Render(1280, 720, 1);
        return s;
    };
    auto one = draw(1);
    // Guards against a pass on an empty frame. It samples every third pixel of every third row,
    // about 102,000 in all, and compares only the first byte with the top left corner's.
    int inked = 0;
    for (int y = 0; y < 720; y += 3)
        for (int x = 0; x < 1280 * 4; x += 4 * 3) inked += one->Row(y)[x] != one->Row(0)[0];
    EXPECT_GT(inked, 20000) << "the frame is busy";
    // 720 rows divide evenly by 2, 3 and 4 but not by 7, which covers bands of unequal height.
    for (int bands : {2, 3, 4, 7}) {
        auto many = draw(bands);
        int differing = 0;
        for (int y = 0; y < 720; ++y) differing += std::memcmp(one->Row(y), many->Row(y), 1280 * 4) != 0;
        EXPECT_EQ(differing, 0) << bands << " bands: rows differ";
    }
}
