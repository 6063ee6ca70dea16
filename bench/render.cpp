// Frame time of the software renderer with a busy level's worth of sprites (half a unit, 30 px) and labels,
// against SDL's own run-length-encoded blit of the same pre-tinted images at the same places.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "TestGame.h"
#include "platform/render/FrameCanvas.h"
#include "platform/render/WorldRenderer.h"

namespace {
// Builds a scene of one camera, 2000 sprites and 200 labels, then times two ways of drawing it on
// one surface: the full world render, and plain SDL blits of the image copies recorded from one
// such render. The order matters: a first render fills the caches, a second is recorded, and only
// then do the timed runs start. Each run gives one average per side, and the medians of those are
// printed; the vector must not be empty, and it is sorted as a copy.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    std::string objects = R"({"id": 1, "name": "Cam", "position": [0, 0, -10],
        "components": [{"type": "Camera", "orthographicSize": 6}]})";
    const char* shapes[] = {"square", "circle", "capsule", "button"};
    // Id 1 is the camera; both loops advance the same counter, so sprites take 2 to 2001 and
    // labels 2002 to 2201 without a clash.
    int id = 2;
    for (int i = 0; i < 2000; ++i, ++id) {
        // Fifty to a row: i = 57 is column 7 of row 1, at x = 7 * 0.45 - 11 = -7.85 and y = 0.3 -
        // 6 = -5.7. The spacing is under the 0.5 scale, so neighbours overlap.
        float x = float(i % 50) * 0.45f - 11, y = float(i / 50) * 0.3f - 6;
        // Four shapes and seven reds share no factor, so all 28 pairings occur.
        objects +=
            ",{\"id\": " + std::to_string(id) + ", \"name\": \"S" + std::to_string(i) +
            "\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
            ", 0], \"scale\": [0.5, 0.5, 1], \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"" +
            shapes[i % 4] + "\", \"color\": [" + std::to_string((i % 7) / 7.0) +
            ", 0.6, 0.8, 1], \"sortingOrder\": " + std::to_string(i % 5) + "}]}";
    }
    for (int i = 0; i < 200; ++i, ++id) {
        // Ten to a row, each with its own text; sorting order 9 puts them above the sprites' 0 to
        // 4.
        float x = float(i % 10) * 2.2f - 10, y = float(i / 10) * 0.6f - 6;
        objects += ",{\"id\": " + std::to_string(id) + ", \"name\": \"T" + std::to_string(i) +
                   "\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
                   ", 0], \"components\": [{\"type\": \"TextRenderer\", \"text\": \"Label " +
                   std::to_string(i) + " Очки\", \"fontSize\": 0.4, \"sortingOrder\": 9}]}";
    }
    TestGame game;
    game.LoadSceneText("{\"name\": \"bench\", \"objects\": [" + objects + "]}").Step();

    // The pixel format of a window's surface under Xvfb and the dummy driver.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
    using Clock = std::chrono::steady_clock;
    const int frames = 30, runs = 5;
    std::vector<double> frameMs, limitMs;
    double allocations = 0;
    {
        // The inner block ends the renderer before the surface it draws on is freed.
        WorldRenderer world(surface);
        if (argc > 1) world.canvas().SetBands(std::atoi(argv[1]));  // 1: one thread, to compare
        std::vector<FrameCanvas::Recorded> load;
        world.Render(1280, 720, 1);  // warm the text and shape caches
        world.canvas().Record(&load);
        world.Render(1280, 720, 1);
        world.canvas().Record(nullptr);
        std::uint64_t area = 0;
        for (auto& r : load) area += std::uint64_t(r.image->w) * std::uint64_t(r.image->h);
        std::printf("pixels copied per frame: %llu\n", (unsigned long long)area);
        for (auto& r : load) {
            SDL_SetSurfaceBlendMode(r.image, SDL_BLENDMODE_BLEND);
            // SDL encodes a surface at its first blit, so that cost falls in the first run and the
            // median keeps it from deciding the limit.
            SDL_SetSurfaceRLE(r.image, 1);
        }
        for (int run = 0; run < runs; ++run) {
            std::uint64_t before = AllocationCounter::count();
            auto start = Clock::now();
            for (int f = 0; f < frames; ++f) world.Render(1280, 720, 1);
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
                              frames);
            // Dividing by frames and runs makes the sum a mean: 60 allocations in each run add 60
            // / 30 / 5 = 0.4, or 2 a frame after five.
            allocations += double(AllocationCounter::count() - before) / frames / runs;

            start = Clock::now();
            for (int f = 0; f < frames; ++f) {
                SDL_FillRect(surface, nullptr, 0);
                for (auto& r : load) {
                    // Built anew for each blit, because SDL writes the clipped rectangle back into
                    // it.
                    SDL_Rect dst{r.x, r.y, r.image->w, r.image->h};
                    SDL_BlitSurface(r.image, nullptr, surface, &dst);
                }
            }
            limitMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
                              frames);
        }
        std::printf(
            "drawn per frame: %d, copies %zu, cached tinted images: %zu (of %zu), baked shapes: %zu\n",
            world.drawnLastFrame(), load.size(), world.canvas().cachedImages(), FrameCanvas::kCapacity,
            world.bakedShapes());
        for (auto& r : load) SDL_FreeSurface(r.image);
    }
    SDL_FreeSurface(surface);
    std::printf("render frame ms: %.2f (limit %.2f)\n", Median(frameMs), Median(limitMs));
    std::printf("render allocations per frame: %.0f\n", allocations);
    return 0;
}
