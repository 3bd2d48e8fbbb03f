#pragma once
// The Android send intent that hands a text and, optionally, a picture to the
// share sheet, as plain data: the phone's bridge turns it into the Java
// objects, the desktop share sheet records it.
#include <optional>
#include <string>
#include <string_view>

namespace tunefall {

struct ShareIntent {
    static constexpr const char* kSendAction = "android.intent.action.SEND";
    static constexpr const char* kTextExtra = "android.intent.extra.TEXT";
    static constexpr const char* kStreamExtra = "android.intent.extra.STREAM";

    std::string action = kSendAction;
    // "text/plain" without a picture, "image/png" with one.
    std::string type;
    // The extra kTextExtra.
    std::optional<std::string> text;
    // The extra kStreamExtra: the picture's file address ("file://" + path).
    std::optional<std::string> stream;
    // The chooser's title; always empty.
    std::string chooserTitle;

    bool operator==(const ShareIntent&) const = default;
};

}  // namespace tunefall
