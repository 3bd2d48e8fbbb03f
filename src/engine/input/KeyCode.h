#pragma once
// Keys the game can ask about, independent of SDL. Escape is the phone's back key.
#include <span>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Home, End, PageUp, PageDown,
    Count
};

struct KeyName {
    std::string_view name;
    KeyCode key;
};

// Every name a key may be written as in input map assets, the usual name of
// each key first and aliases after it ("enter" for "return").
std::span<const KeyName> keyNames();

// Names as written in input map assets ("a", "space", "escape", "left"...);
// KeyCode::None for an unknown name.
KeyCode keyCodeFromName(std::string_view name);
// The usual name of a key; empty for None and Count.
std::string_view keyCodeName(KeyCode key);

// Lets authored files (input maps, components) name keys.
template <class E>
struct EnumNames;
template <>
struct EnumNames<KeyCode> {
    static inline const std::span<const KeyName> values = keyNames();
};

}  // namespace engine
