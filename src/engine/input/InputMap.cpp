#include "engine/input/InputMap.h"

#include <SDL_gamecontroller.h>

#include <array>
#include <set>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/object/Schema.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 1> kJsonExtension{".json"};

bool isPadButtonName(const std::string& name) {
    return SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}

bool isPadAxisName(const std::string& name) {
    return SDL_GameControllerGetAxisFromString(name.c_str()) != SDL_CONTROLLER_AXIS_INVALID;
}

void checkName(const std::string& name, std::set<std::string>& seen, ReadContext& context) {
    auto scope = context.at("name");
    if (name.empty()) return context.error("a name is required");
    if (!seen.insert(name).second) context.error("duplicate name '" + name + "'");
}

void checkButton(const ButtonBinding& button, std::set<std::string>& seen, ReadContext& context) {
    checkName(button.name, seen, context);
    auto scope = context.at("padButtons");
    for (std::size_t i = 0; i < button.padButtons.size(); ++i) {
        auto item = context.at(i);
        if (!isPadButtonName(button.padButtons[i])) context.error("unknown pad button '" + button.padButtons[i] + "'");
    }
}

void checkAxis(const AxisBinding& axis, std::set<std::string>& seen, ReadContext& context) {
    checkName(axis.name, seen, context);
    if (!axis.padAxis.empty() && !isPadAxisName(axis.padAxis)) {
        auto scope = context.at("padAxis");
        context.error("unknown pad axis '" + axis.padAxis + "'");
    }
    if (axis.deadZone < 0 || axis.deadZone >= 1) {
        auto scope = context.at("deadZone");
        context.error("expected a dead zone from 0 up to (not including) 1");
    }
    if (axis.sensitivity <= 0) {
        auto scope = context.at("sensitivity");
        context.error("expected a sensitivity above 0");
    }
    if (axis.gravity < 0) {
        auto scope = context.at("gravity");
        context.error("expected a gravity of 0 or more");
    }
}

void checkButtons(const InputMap& map, ReadContext& context) {
    std::set<std::string> buttonNames;
    auto buttons = context.at("buttons");
    for (std::size_t i = 0; i < map.buttons.size(); ++i) {
        auto item = context.at(i);
        checkButton(map.buttons[i], buttonNames, context);
    }
}

void checkAxes(const InputMap& map, ReadContext& context) {
    std::set<std::string> axisNames;
    auto axes = context.at("axes");
    for (std::size_t i = 0; i < map.axes.size(); ++i) {
        auto item = context.at(i);
        checkAxis(map.axes[i], axisNames, context);
    }
}

AxisBinding keyAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive,
                    std::string padAxis, bool invert) {
    AxisBinding axis;
    axis.name = std::move(name);
    axis.negativeKeys = std::move(negative);
    axis.positiveKeys = std::move(positive);
    axis.padAxis = std::move(padAxis);
    axis.invert = invert;
    return axis;
}

}  // namespace

void ButtonBinding::describe(Schema<ButtonBinding>& schema) {
    schema.field("name", &ButtonBinding::name).field("keys", &ButtonBinding::keys);
    schema.field("padButtons", &ButtonBinding::padButtons);
}

void AxisBinding::describe(Schema<AxisBinding>& schema) {
    schema.field("name", &AxisBinding::name)
        .field("negativeKeys", &AxisBinding::negativeKeys)
        .field("positiveKeys", &AxisBinding::positiveKeys)
        .field("padAxis", &AxisBinding::padAxis)
        .field("invert", &AxisBinding::invert)
        .field("deadZone", &AxisBinding::deadZone)
        .field("sensitivity", &AxisBinding::sensitivity)
        .field("gravity", &AxisBinding::gravity);
}

void InputMap::describe(Schema<InputMap>& schema) {
    schema.field("buttons", &InputMap::buttons).field("axes", &InputMap::axes);
}

InputMap InputMap::builtIn() {
    using K = KeyCode;
    InputMap map;
    map.axes = {
        keyAxis("Horizontal", {K::LeftArrow, K::A}, {K::RightArrow, K::D}, "leftx", false),
        keyAxis("Vertical", {K::DownArrow, K::S}, {K::UpArrow, K::W}, "lefty", true),
    };
    map.buttons = {
        {"Submit", {K::Return, K::Space}, {"a"}},
        {"Cancel", {K::Escape}, {"b"}},
        {"Fire1", {K::LeftControl}, {"x"}},
        {"Jump", {K::Space}, {"y"}},
    };
    return map;
}

std::optional<InputMap> InputMap::read(const Json& document, ReadContext& context) {
    InputMap map;
    readRecord(document, map, context, Schema<InputMap>::of());
    if (context.failed()) return std::nullopt;
    checkButtons(map, context);
    checkAxes(map, context);
    if (context.failed()) return std::nullopt;
    return map;
}

InputMap InputMap::load(std::string_view assetName, const InputMap& fallback) {
    auto file = Resources::locate(assetName, kJsonExtension);
    if (!file) return fallback;
    const std::string origin = std::string(assetName) + ".json";
    const auto fallBack = [&origin, &fallback] {
        Log::warning("Input map " + origin + " is malformed; using the built-in map");
        return fallback;
    };
    Result<std::string> text = Files::readText(*file);
    if (!text) {
        Log::error(text.error());
        return fallBack();
    }
    Result<Json> document = parseJson(text.value(), origin);
    if (!document) {
        Log::error(document.error());
        return fallBack();
    }
    ReadContext context(origin);
    std::optional<InputMap> map = read(document.value(), context);
    if (!map) {
        for (const std::string& error : context.errors()) Log::error(error);
        return fallBack();
    }
    return *map;
}

const ButtonBinding* InputMap::button(std::string_view name) const {
    for (const ButtonBinding& b : buttons) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

const AxisBinding* InputMap::axis(std::string_view name) const {
    for (const AxisBinding& a : axes) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

}  // namespace engine
