#pragma once
// Captures the screen (or a part of it) into a PNG file of the data folder
// and shares it. A capture is written atomically, and shared only once the
// write has succeeded; a capture that cannot be made or written is logged
// and the player hears of it through a toast.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/routine/Routine.h"

namespace tunefall {

struct ScreenshotHelper {
    static constexpr const char* kCaptureFileName = "Tunefall.png";
    static constexpr const char* kCaptureFailedToast = "Không chụp được màn hình để chia sẻ, bạn thử lại nhé!";

    // Empty: the persistent data folder.
    static inline engine::RunLocal<std::string> saveFolder;
    static std::string GetSaveFolder();

    // A resumable routine for the caller to start.
    static engine::Routine ShareScreenshot(std::string text, std::optional<engine::Rect> area = std::nullopt);
    // The area's pixels of the last drawn frame, opaque; the whole screen
    // without an area. None (logged) when no frame can be read (headless).
    static std::shared_ptr<engine::Texture2D> CaptureTexture(std::optional<engine::Rect> area = std::nullopt);
    static bool CaptureToFile(std::optional<engine::Rect> area, const std::string& fileName);
    // Scale 1 writes the texture as it is; another scale rescales it in
    // place (point mode) to whole pixels first, refused below 1 pixel. An
    // empty file name becomes "image"; a name leaving the folder is refused.
    static bool SaveTexturePng(engine::Texture2D& texture, const std::string& fileName, float scale);
    static void ShareFile(const std::string& text, const std::string& path);
};

}  // namespace tunefall
