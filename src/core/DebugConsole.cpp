/*
 * Keeps a list of named commands and runs typed lines against it. The AddCommand overloads wrap
 * differently typed callbacks into one signature that takes a variant, and record which kind of
 * argument each expects. Execute splits the line, finds the command, parses the rest according to
 * that kind and only then calls the operation.
 */
#include "core/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"

namespace tunefall {
namespace {

using Argument = std::variant<std::monostate, int, std::string>;

engine::RunLocal<std::vector<DebugConsole::Command>> commands;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text has no first character to keep, and the subtraction below relies on both
    // positions being found.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// An empty optional means the text does not fit the kind; a command without arguments gets an
// engaged optional holding monostate, so the two cases stay distinct.
std::optional<Argument> parseArgument(DebugConsole::ArgumentKind kind, std::string_view text) {
    switch (kind) {
        case DebugConsole::ArgumentKind::None:
            if (!text.empty()) return std::nullopt;
            return Argument{};
        case DebugConsole::ArgumentKind::Int: {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be consumed: "12" passes, while "12x" stops early and is
            // refused, as is a number too large for int.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return Argument{value};
        }
        case DebugConsole::ArgumentKind::Text:
            if (text.empty()) return std::nullopt;
            return Argument{std::string(text)};
    }
    return std::nullopt;
}

}  // namespace

void DebugConsole::add(Command command) {
    // Removing first keeps names unique, so Find has at most one match; a replaced command moves
    // to the end of the list.
    RemoveCommand(command.name);
    commands->push_back(std::move(command));
}

void DebugConsole::AddCommand(std::string name, std::string description, std::function<void()> operation) {
    add({std::move(name), std::move(description), ArgumentKind::None,
         [operation = std::move(operation)](const Argument&) { operation(); }});
}

void DebugConsole::AddCommand(std::string name, std::string description, std::function<void(int)> operation) {
    // std::get cannot throw when called through Execute, because parseArgument returns an int for
    // this kind or nothing at all.
    add({std::move(name), std::move(description), ArgumentKind::Int,
         [operation = std::move(operation)](const Argument& argument) { operation(std::get<int>(argument)); }});
}

void DebugConsole::AddCommand(std::string name, std::string description, std::function<void(std::string)> operation) {
    add({std::move(name), std::move(description), ArgumentKind::Text,
         [operation = std::move(operation)](const Argument& argument) { operation(std::get<std::string>(argument)); }});
}

void DebugConsole::RemoveCommand(std::string_view name) {
    std::erase_if(*commands, [name](const Command& command) { return command.name == name; });
}

// The pointer leads into the registry's vector, so adding or removing a command can invalidate it.
const DebugConsole::Command* DebugConsole::Find(std::string_view name) {
    const auto& all = *commands;
    auto it = std::find_if(all.begin(), all.end(), [name](const Command& command) { return command.name == name; });
    return it == all.end() ? nullptr : &*it;
}

std::vector<DebugConsole::Command> DebugConsole::Commands() { return *commands; }

bool DebugConsole::Execute(std::string_view line) {
    line = trimmed(line);
    const auto space = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, space);
    // "give  12 " is trimmed to "give  12", then split into the name "give" and the rest "12";
    // later spaces stay inside a text argument.
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : trimmed(line.substr(space));
    const Command* command = Find(name);
    if (!command) {
        engine::Log::error("Unknown console command: " + std::string(name));
        return false;
    }
    const std::optional<Argument> argument = parseArgument(command->argument, rest);
    if (!argument) {
        engine::Log::error("Console command " + command->name + " cannot take the argument '" + std::string(rest) + "'");
        return false;
    }
    // A copy: the operation may register or remove commands.
    const auto operation = command->operation;
    operation(*argument);
    return true;
}

}  // namespace tunefall
