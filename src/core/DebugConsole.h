#pragma once
// The in-game debug console's command registry: commands with a name, a
// description and a bound operation whose arguments (none, an int or a text)
// the console parses from the typed line. Nothing is drawn; a console view or
// a test types lines through Execute. Commands belong to one run of the
// engine, and a name registered again replaces the earlier command.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tunefall {

class DebugConsole {
public:
    enum class ArgumentKind { None, Int, Text };
    struct Command {
        std::string name;
        std::string description;
        ArgumentKind argument = ArgumentKind::None;
        std::function<void(const std::variant<std::monostate, int, std::string>&)> operation;
    };

    static void AddCommand(std::string name, std::string description, std::function<void()> operation);
    static void AddCommand(std::string name, std::string description, std::function<void(int)> operation);
    static void AddCommand(std::string name, std::string description, std::function<void(std::string)> operation);
    static void RemoveCommand(std::string_view name);

    // Runs "name [argument]". False (logged) for an unknown command or an
    // argument that is missing or not of the command's kind.
    static bool Execute(std::string_view line);

    static const Command* Find(std::string_view name);
    static std::vector<Command> Commands();

private:
    static void add(Command command);
};

}  // namespace tunefall
