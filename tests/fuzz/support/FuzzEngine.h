#pragma once
// What the harnesses share: one headless engine for the whole run (on the
// packaged assets and a data folder of its own), kept quiet so that libFuzzer's
// own output stays readable, and the input as text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"

namespace tunefall::fuzz {

// Created at the first call, with the game booted on it; lives until the process ends.
engine::Engine& fuzzEngine();

// The engine's log goes nowhere (the harnesses read only what calls return).
void silenceLog();

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tunefall::fuzz
