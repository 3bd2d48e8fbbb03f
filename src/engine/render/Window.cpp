#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
// Game controllers come with the window: headless runs take injected input only.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::error(std::string("SDL video could not start :: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::error(std::string("Window could not open :: ") + SDL_GetError());
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::error(std::string("Renderer could not start :: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

void Window::pollEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine.requestQuit();
        engine.input().handleEvent(event);
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setApplicationFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine.setApplicationFocused(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: engine.setApplicationPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED: engine.setApplicationPaused(false); break;
            default: break;
        }
    }
}

void Window::present() {
    SDL_SetRenderDrawColor(renderer_, 18, 20, 32, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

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
