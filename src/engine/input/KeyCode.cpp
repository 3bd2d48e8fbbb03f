/*
 * Translates between key codes and the names authored files use for them, with one table searched
 * in both directions. Several names may lead to one key, but a key leads back to just one name,
 * the first listed.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// Order matters for keys listed twice: keyCodeName() returns the first match, so an alias placed
// above the usual name would replace it. Being constexpr, the table is also ready before dynamic
// initialisation, when EnumNames<KeyCode>::values calls keyNames().
constexpr std::array kKeyNames{
    KeyName{"a", KeyCode::A}, KeyName{"b", KeyCode::B}, KeyName{"c", KeyCode::C}, KeyName{"d", KeyCode::D},
    KeyName{"e", KeyCode::E}, KeyName{"f", KeyCode::F}, KeyName{"g", KeyCode::G}, KeyName{"h", KeyCode::H},
    KeyName{"i", KeyCode::I}, KeyName{"j", KeyCode::J}, KeyName{"k", KeyCode::K}, KeyName{"l", KeyCode::L},
    KeyName{"m", KeyCode::M}, KeyName{"n", KeyCode::N}, KeyName{"o", KeyCode::O}, KeyName{"p", KeyCode::P},
    KeyName{"q", KeyCode::Q}, KeyName{"r", KeyCode::R}, KeyName{"s", KeyCode::S}, KeyName{"t", KeyCode::T},
    KeyName{"u", KeyCode::U}, KeyName{"v", KeyCode::V}, KeyName{"w", KeyCode::W}, KeyName{"x", KeyCode::X},
    KeyName{"y", KeyCode::Y}, KeyName{"z", KeyCode::Z},
    KeyName{"0", KeyCode::Alpha0}, KeyName{"1", KeyCode::Alpha1}, KeyName{"2", KeyCode::Alpha2},
    KeyName{"3", KeyCode::Alpha3}, KeyName{"4", KeyCode::Alpha4}, KeyName{"5", KeyCode::Alpha5},
    KeyName{"6", KeyCode::Alpha6}, KeyName{"7", KeyCode::Alpha7}, KeyName{"8", KeyCode::Alpha8},
    KeyName{"9", KeyCode::Alpha9},
    KeyName{"space", KeyCode::Space}, KeyName{"return", KeyCode::Return}, KeyName{"escape", KeyCode::Escape},
    KeyName{"backspace", KeyCode::Backspace}, KeyName{"tab", KeyCode::Tab}, KeyName{"delete", KeyCode::Delete},
    KeyName{"left", KeyCode::LeftArrow}, KeyName{"right", KeyCode::RightArrow}, KeyName{"up", KeyCode::UpArrow},
    KeyName{"down", KeyCode::DownArrow},
    KeyName{"left shift", KeyCode::LeftShift}, KeyName{"right shift", KeyCode::RightShift},
    KeyName{"left ctrl", KeyCode::LeftControl}, KeyName{"right ctrl", KeyCode::RightControl},
    KeyName{"left alt", KeyCode::LeftAlt}, KeyName{"right alt", KeyCode::RightAlt},
    KeyName{"f1", KeyCode::F1}, KeyName{"f2", KeyCode::F2}, KeyName{"f3", KeyCode::F3}, KeyName{"f4", KeyCode::F4},
    KeyName{"f5", KeyCode::F5}, KeyName{"f6", KeyCode::F6}, KeyName{"f7", KeyCode::F7}, KeyName{"f8", KeyCode::F8},
    KeyName{"f9", KeyCode::F9}, KeyName{"f10", KeyCode::F10}, KeyName{"f11", KeyCode::F11},
    KeyName{"f12", KeyCode::F12},
    KeyName{"home", KeyCode::Home}, KeyName{"end", KeyCode::End}, KeyName{"page up", KeyCode::PageUp},
    KeyName{"page down", KeyCode::PageDown},
    // Aliases.
    KeyName{"enter", KeyCode::Return}, KeyName{"back", KeyCode::Escape},
    KeyName{"left control", KeyCode::LeftControl}, KeyName{"right control", KeyCode::RightControl},
};

}  // namespace

std::span<const KeyName> keyNames() { return kKeyNames; }

// The match is exact and case-sensitive: "enter" gives Return, "Enter" gives None.
KeyCode keyCodeFromName(std::string_view name) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.name == name) return entry.key;
    }
    return KeyCode::None;
}

// An alias does not survive the round trip: "back" reads as Escape, and Escape is named "escape".
// The view points at a string literal, so it stays valid for the whole run.
std::string_view keyCodeName(KeyCode key) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.key == key) return entry.name;
    }
    // A key added to the enum without a table entry also ends here, and keyCodeFromName() cannot
    // yield it.
    return {};
}

}  // namespace engine
