#pragma once
// The game's window (SDL2): opened only when the engine is not headless.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;

class Window {
public:
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles window events: close requests quit, focus and minimise changes
    // reach components as application focus and pause.
    void pollEvents(Engine& engine);
    void present();
    int width() const;
    int height() const;
    SDL_Renderer* renderer() const { return renderer_; }

private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace engine
