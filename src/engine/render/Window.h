#pragma once
// The game's window (SDL2), opened unless the engine is headless. A hidden
// window serves offscreen runs. The window keeps Screen's size equal to its
// renderer's output in pixels (larger than the window's size on high-DPI
// displays), also across resizes.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;

struct WindowOptions {
    std::string title = "Tunefall";
    int width = 540;
    int height = 960;
    bool hidden = false;
    // Otherwise a hardware renderer where one exists, else the software one.
    bool softwareRenderer = false;
};

class Window {
public:
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles window events: close requests quit, focus and minimise changes
    // reach components as application focus and pause, resizes reach Screen
    // (its size, and its orientation from the window's shape).
    void pollEvents(Engine& engine);
    void present();
    int width() const;
    int height() const;
    SDL_Renderer* renderer() const { return renderer_; }
    bool softwareRenderer() const { return software_; }

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool software)
        : window_(window), renderer_(renderer), software_(software) {}
    void updateScreenSize();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool software_;
};

}  // namespace engine
