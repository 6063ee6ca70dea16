#include "platform/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/input/SdlEvents.h"
#include "platform/render/Fonts.h"
#include "platform/render/WorldRenderer.h"
#include "platform/runtime/AppHooks.h"

Window::~Window() { Close(); }

bool Window::Open(int width, int height) {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("window: SDL video did not start: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;  // Device reads the display and its modes from SDL from now on
    Resolution want = Device::ScreenSize();
    if (width <= 0 || height <= 0) {
        width = want.width > 0 ? want.width : 1280;
        height = want.height > 0 ? want.height : 720;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (Device::FullScreen()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Crystal Trails", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        Log::Error(std::string("window: cannot open: ") + SDL_GetError());
        return false;
    }
    // The software back end by default: on a machine without a GPU, OpenGL is a CPU rasteriser that is
    // slower than ours and costs threads, memory and time at start. A GPU renderer is taken only when SDL's
    // render-driver hint names one.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && *driver && std::string(driver) != "software") {
        Uint32 vsync = Device::VSyncCount() > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        SDL_RendererInfo info;
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    if (renderer_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        world_ = std::make_unique<WorldRenderer>(renderer_);
    } else {
        software_ = true;
        // On X11 SDL would back the window's surface by an OpenGL texture, which without a GPU is a CPU
        // rasteriser again, with its threads and memory; plain shared-memory images present our pixels.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!Surface()) {
            Log::Error(std::string("window: no surface to draw on: ") + SDL_GetError());
            Close();
            return false;
        }
    }
    Device::SetScreenSize(size());
    Device::SetScreenListener([this](Device::ScreenSetting s) { Apply(s); });
    return true;
}

bool Window::Surface() {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || s->format->BytesPerPixel != 4) return false;
    if (s != surface_ || !world_) {
        world_.reset();
        surface_ = s;
        world_ = std::make_unique<WorldRenderer>(s);
    }
    return true;
}

void Window::Close() {
    if (window_) Device::SetScreenListener(nullptr);
    world_.reset();
    Fonts::Get().Close();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
    drewFrame_ = false;
    modeAfterFirstFrame_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

Resolution Window::size() const {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) return {w, h};
    if (window_ && !renderer_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w > 0 && h > 0) return {w, h};
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::Apply(Device::ScreenSetting setting) {
    if (!window_) return;
    switch (setting) {
        case Device::ScreenSetting::Resolution:
        case Device::ScreenSetting::FullScreen: {
            bool full = Device::FullScreen();
            bool isFull = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            // SDL on X11 waits up to a tenth of a second for the window manager to take a new screen mode
            // (all of it where there is none, as under Xvfb). The first scene sets the player's mode while
            // it loads, and that wait would hold back the first picture: the switch comes with the next
            // frame.
            if (full != isFull && !drewFrame_) {
                modeAfterFirstFrame_ = true;
                break;
            }
            if (full != isFull) SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            // SDL on X11 waits up to a tenth of a second for the window manager after every resize, even
            // one to the size the window already has: the settings re-apply theirs at every scene start.
            Resolution r = Device::ScreenSize();
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            if (!full && r.width > 0 && r.height > 0 && (r.width != w || r.height != h))
                SDL_SetWindowSize(window_, r.width, r.height);
            Device::SetScreenSize(size());
            break;
        }
        case Device::ScreenSetting::VSync:
            if (renderer_) SDL_RenderSetVSync(renderer_, Device::VSyncCount() > 0 ? 1 : 0);
            break;
        default:
            break;  // the frame-rate target paces the main loop; sleep timeouts mean nothing on a desktop
    }
}

bool Window::paced() const {
    if (!renderer_ || Device::VSyncCount() <= 0) return false;
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

unsigned Window::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void Window::OnInput() {
    if (modeAfterFirstFrame_ && drewFrame_) {
        modeAfterFirstFrame_ = false;
        Apply(Device::ScreenSetting::FullScreen);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            if (Engine* engine = Engine::Current()) engine->RequestQuit();
        } else if (e.type == SDL_WINDOWEVENT && window_ && e.window.windowID == SDL_GetWindowID(window_)) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                Device::SetScreenSize(size());
            // A minimised window is the desktop's "gone to the background": the game saves its cloud copy
            // and play time there, as a phone does when the player leaves.
            bool minimised = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
            bool back = e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN;
            if ((minimised && !backgrounded_) || (back && backgrounded_)) {
                backgrounded_ = minimised;
                if (Engine* engine = Engine::Current()) engine->SendApplicationPause(minimised);
            }
        }
        SdlEvents::Dispatch(e);
    }
}

void Window::OnRender(float alpha) {
    if (!window_) return;
    if (!renderer_) {
        if (!Surface()) return;
        world_->Render(surface_->w, surface_->h, alpha);
        drewFrame_ = true;
        SDL_UpdateWindowSurface(window_);
        return;
    }
    Resolution r = size();
    world_->Render(r.width, r.height, alpha);
    drewFrame_ = true;
    SDL_RenderPresent(renderer_);
}

void Window::OnQuit() {}

bool Window::SavePNG(const std::string& file) {
    if (!world_ || !drewFrame_) return false;
    if (!renderer_) {
        world_->Redraw(surface_->w, surface_->h);
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
        bool ok = shot && IMG_SavePNG(shot, file.c_str()) == 0;
        if (!ok) Log::Error("screenshot " + file + ": " + SDL_GetError());
        if (shot) SDL_FreeSurface(shot);
        return ok;
    }
    Resolution r = size();
    // The presented buffer is gone on most backends: draw the last frame again, then read it.
    world_->Redraw(r.width, r.height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::Error("screenshot " + file + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

namespace {
const bool hooked = [] {
    AppHooks::startPresentation = [](Engine& engine) { return engine.System<Window>().Open(); };
    AppHooks::displayPaces = [] {
        Engine* engine = Engine::Current();
        Window* w = engine ? engine->FindSystem<Window>() : nullptr;
        return w && w->paced();
    };
    AppHooks::screenshot = [](const std::string& file) {
        Engine* engine = Engine::Current();
        Window* w = engine ? engine->FindSystem<Window>() : nullptr;
        return w && w->SavePNG(file);
    };
    return true;
}();
}  // namespace
