#pragma once
// The menus' one way to tell the player something in passing: a toast over
// the current screen (logged as "Toast :: " + the message). `onDone` runs
// once, when the toast has ended or could not be shown.
#include <functional>
#include <string>

namespace tunefall {

void showMenuToast(const std::string& message, std::function<void()> onDone = {});

}  // namespace tunefall
