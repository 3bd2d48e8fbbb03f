/*
 * Owns the SDL subsystems, window and renderer as one unit: open acquires them in that order and
 * undoes the earlier steps when a later one fails, and the destructor releases them in reverse.
 * While running, pollEvents drains SDL's queue into the engine and its input. Size changes go
 * through updateScreenSize, which open also calls once so that Screen is right before the first
 * event.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Game controllers come with the window: headless runs take injected input only.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

SDL_Renderer* createRenderer(SDL_Window* window, bool software) {
    if (!software) {
        // When no accelerated renderer can be made, control falls through to the software one, so
        // null is returned only if that fails as well.
        if (SDL_Renderer* hardware = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
            return hardware;
        }
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Asks the renderer itself, since the software one may have been a fallback rather than a request.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::error(std::string("SDL video could not start :: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        Log::error(std::string("Window could not open :: ") + SDL_GetError());
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // A hidden window gets the software renderer whatever the options say, and so does not wait
    // for vsync.
    SDL_Renderer* renderer = createRenderer(window, options.softwareRenderer || options.hidden);
    if (!renderer) {
        Log::error(std::string("Renderer could not start :: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // The constructor is private, so make_unique could not reach it.
    std::unique_ptr<Window> opened(new Window(window, renderer, isSoftware(renderer)));
    opened->updateScreenSize();
    return opened;
}

Window::~Window() {
    // The renderer draws into the window, so it goes first, and the subsystems stop only after
    // both.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

void Window::pollEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine.requestQuit();
        // Input sees every event, quit and window events included, before the filter below drops
        // the other kinds.
        engine.input().handleEvent(event);
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setApplicationFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine.setApplicationFocused(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: engine.setApplicationPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED: engine.setApplicationPaused(false); break;
            // SDL sends this for resizes made by the user and by program calls alike.
            case SDL_WINDOWEVENT_SIZE_CHANGED: updateScreenSize(); break;
            default: break;
        }
    }
}

// A desktop window is held the way it is shaped: one wider than tall is a
// phone turned to landscape.
void Window::updateScreenSize() {
    int w = 0, h = 0;
    // Falls back to the window's own size when the renderer reports an error or an empty output.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    Screen::setSize(w, h);
    // A square window counts as portrait; 540x960 is portrait and 960x540 landscape.
    Screen::setOrientation(w > h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

void Window::present() { SDL_RenderPresent(renderer_); }

int Window::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

}  // namespace engine
