// Frame time of the software renderer with a busy level's worth of sprites (half a unit, 30 px) and labels.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "TestGame.h"
#include "platform/render/WorldRenderer.h"

int main() {
    std::string objects = R"({"id": 1, "name": "Cam", "position": [0, 0, -10],
        "components": [{"type": "Camera", "orthographicSize": 6}]})";
    const char* shapes[] = {"square", "circle", "capsule", "button"};
    int id = 2;
    for (int i = 0; i < 2000; ++i, ++id) {
        float x = float(i % 50) * 0.45f - 11, y = float(i / 50) * 0.3f - 6;
        objects +=
            ",{\"id\": " + std::to_string(id) + ", \"name\": \"S" + std::to_string(i) +
            "\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
            ", 0], \"scale\": [0.5, 0.5, 1], \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"" +
            shapes[i % 4] + "\", \"color\": [" + std::to_string((i % 7) / 7.0) +
            ", 0.6, 0.8, 1], \"sortingOrder\": " + std::to_string(i % 5) + "}]}";
    }
    for (int i = 0; i < 200; ++i, ++id) {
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
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    double ms = 0;
    {
        WorldRenderer world(renderer);
        world.Render(1280, 720, 1);  // warm the text and shape caches
        const int frames = 30;
        auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) world.Render(1280, 720, 1);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
             frames;
        std::printf("drawn per frame: %d\n", world.drawnLastFrame());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::printf("render frame ms: %.2f\n", ms);
    return 0;
}
