#pragma once
// Builds the Android send intent for a text and, optionally, a picture, and
// hands it to the phone's share sheet (PlatformServices::shareSheet()).
#include <string>

#include "platform/ShareIntent.h"

namespace tunefall {

struct AndroidShareHelper {
    // With a subject, the text becomes text + tab + subject.
    static ShareIntent BuildIntent(const std::string& text, const std::string& subject, const std::string& imagePath);
    static void Share(const std::string& text, const std::string& subject, const std::string& imagePath);
};

}  // namespace tunefall
