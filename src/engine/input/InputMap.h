#pragma once
// The named buttons and axes game code asks for ("Submit", "Horizontal"),
// bound to keys, game pad buttons and pad axes. Read from the asset
// "settings/input.json"; when it is absent a map built in (the engine
// configuration's, by default builtIn()) stands in, and a malformed one is
// reported (file and JSON path) and replaced by it, so input always works.
//
// {"buttons": [{"name": "Submit", "keys": ["return"], "padButtons": ["a"]}],
//  "axes": [{"name": "Horizontal", "negativeKeys": ["left"], "positiveKeys": ["right"],
//            "padAxis": "leftx", "invert": false, "deadZone": 0.2, "sensitivity": 3, "gravity": 3}]}
// Pad names are SDL's game controller names ("a", "dpup", "leftx", "righttrigger"...).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

template <class T>
class Schema;
class ReadContext;

inline constexpr std::string_view kInputMapAsset = "settings/input";

struct ButtonBinding {
    std::string name;
    std::vector<KeyCode> keys;
    std::vector<std::string> padButtons;

    static void describe(Schema<ButtonBinding>& schema);
    bool operator==(const ButtonBinding&) const = default;
};

struct AxisBinding {
    std::string name;
    std::vector<KeyCode> negativeKeys;
    std::vector<KeyCode> positiveKeys;
    std::string padAxis;  // empty: no pad axis
    bool invert = false;  // flips the pad axis (SDL's "lefty" is positive downwards)
    // Pad values this close to the centre read as 0; the rest is rescaled to 0..1.
    float deadZone = 0.2f;
    // Units per second the smoothed value moves towards a pressed key's
    // direction, and back to 0 once the keys are let go.
    float sensitivity = 3;
    float gravity = 3;

    static void describe(Schema<AxisBinding>& schema);
    bool operator==(const AxisBinding&) const = default;
};

struct InputMap {
    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;

    static void describe(Schema<InputMap>& schema);
    bool operator==(const InputMap&) const = default;

    // Horizontal, Vertical, Submit, Cancel, Fire1 and Jump.
    static InputMap builtIn();
    // The map in a parsed document; none, with the errors in `context`, when malformed.
    static std::optional<InputMap> read(const nlohmann::json& document, ReadContext& context);
    // The map asset of that name through Resources: `fallback` when it is
    // absent, or (logged) when it is malformed.
    static InputMap load(std::string_view assetName = kInputMapAsset, const InputMap& fallback = builtIn());

    const ButtonBinding* button(std::string_view name) const;
    const AxisBinding* axis(std::string_view name) const;
};

}  // namespace engine
