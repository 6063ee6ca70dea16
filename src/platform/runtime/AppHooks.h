#pragma once
#include <functional>
#include <string>
#include <vector>

class Engine;

// Backends that only a desktop run with a window needs register here, so the engine core stays free of them.
struct AppHooks {
    // Opens the window and adds the systems that draw, play and read devices. False when it cannot.
    static inline std::function<bool(Engine&)> startPresentation;
    // Writes the last drawn frame as a PNG. False when nothing was drawn.
    static inline std::function<bool(const std::string& file)> screenshot;
    // True while presenting waits for the display's refresh, so the loop needs no sleep of its own.
    static inline std::function<bool()> displayPaces;
    // Runs once the engine exists and the save folder is known (prefs, device facts, services).
    static inline std::vector<std::function<void(Engine&)>> onStart;
};
