#pragma once
// SDL_ttf's FreeType library, started once for the whole process on first
// use and kept until the process ends: fonts of several engines (tests boot
// many) may be open at once, and none needs SDL's video subsystem.
namespace engine {

// False, with a logged error once, when SDL_ttf cannot start.
bool ensureTrueType();

}  // namespace engine
