/*
 * Packs text, subject and picture path into one ShareIntent and passes it straight to the share
 * sheet; no state is kept between calls.
 */
#include "core/sharing/AndroidShareHelper.h"

#include <filesystem>
#include <system_error>

#include "platform/PlatformServices.h"

namespace tunefall {

ShareIntent AndroidShareHelper::BuildIntent(const std::string& text, const std::string& subject,
                                            const std::string& imagePath) {
    ShareIntent intent;
    intent.type = imagePath.empty() ? "text/plain" : "image/png";
    const std::string fullText = subject.empty() ? text : text + "\t" + subject;
    // With text and subject both empty, intent.text stays unset.
    if (!fullText.empty()) intent.text = fullText;
    if (!imagePath.empty()) {
        // The error_code overload reports failure without throwing, and the path then goes out as
        // given.
        std::error_code failed;
        const std::filesystem::path absolute = std::filesystem::absolute(imagePath, failed);
        intent.stream = "file://" + (failed ? imagePath : absolute.string());
    }
    return intent;
}

void AndroidShareHelper::Share(const std::string& text, const std::string& subject, const std::string& imagePath) {
    PlatformServices::shareSheet().share(BuildIntent(text, subject, imagePath));
}

}  // namespace tunefall
