#pragma once
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/services/Device.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
class WorldRenderer;

// The desktop window and its presentation: pumps SDL's events (step 1), draws and presents (step 7), and
// applies the screen settings the settings code makes through Device.
class Window : public EngineSystem {
public:
    Window() = default;
    ~Window() override;

    bool Open(int width = 0, int height = 0);  // 0: the size Device holds, else 1280x720
    bool isOpen() const { return window_ != nullptr; }
    unsigned windowId() const;  // SDL's id of the window, 0 when closed
    bool software() const { return software_; }
    bool paced() const;                     // presenting waits for the display's refresh
    Resolution size() const;                // drawable pixels
    bool SavePNG(const std::string& file);  // the last frame
    WorldRenderer* worldRenderer() const { return world_.get(); }

    void OnInput() override;
    void OnRender(float alpha) override;
    void OnQuit() override;

private:
    void Apply(Device::ScreenSetting setting);
    bool Surface();  // the window's surface, again after a resize
    void Close();
    SDL_Window* window_ = nullptr;
    bool backgrounded_ = false;
    SDL_Renderer* renderer_ = nullptr;  // a GPU renderer, only when one was asked for
    SDL_Surface* surface_ = nullptr;    // else the software back end draws on the window's surface
    std::unique_ptr<WorldRenderer> world_;
    bool software_ = false;
    bool drewFrame_ = false;
    bool modeAfterFirstFrame_ = false;  // a screen mode asked for before the first frame
    bool videoStarted_ = false;
};
