/*
 * Reads the screen back from the renderer, encodes it as PNG and writes it under the save folder.
 * ShareScreenshot drives the chain: CaptureToFile calls CaptureTexture, then SaveTexturePng, and
 * failures travel up as nullptr or false. The texture stays in memory throughout; the share sheet
 * gets a path.
 */
#include "core/sharing/ScreenshotHelper.h"

#include <cmath>

#include "core/sharing/AndroidShareHelper.h"
#include "core/sharing/TextureRescaler.h"
#include "core/toasts/ToastManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace tunefall {

using namespace engine;

std::string ScreenshotHelper::GetSaveFolder() {
    return saveFolder->empty() ? Application::persistentDataPath() : *saveFolder;
}

std::shared_ptr<Texture2D> ScreenshotHelper::CaptureTexture(std::optional<Rect> area) {
    const Rect pixels = area.value_or(Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    Result<std::shared_ptr<Texture2D>> frame = Engine::require().renderer().capture(pixels);
    if (!frame) {
        Log::error("The screen cannot be captured :: " + frame.error());
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture = frame.value();
    std::span<std::uint8_t> bytes = texture->bytes();
    // The fourth byte of a pixel is its alpha; the frame's own alpha could leave see-through areas
    // in the PNG.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += Texture2D::kBytesPerPixel) bytes[alpha] = 255;
    return texture;
}

bool ScreenshotHelper::CaptureToFile(std::optional<Rect> area, const std::string& fileName) {
    std::shared_ptr<Texture2D> texture = CaptureTexture(area);
    return texture && SaveTexturePng(*texture, fileName, 1);
}

bool ScreenshotHelper::SaveTexturePng(Texture2D& texture, const std::string& fileName, float scale) {
    const std::string name = fileName.empty() ? "image" : fileName;
    // The name is resolved before the rescale, so a refused name leaves the caller's texture
    // unchanged.
    Result<std::filesystem::path> file = Files::within(GetSaveFolder(), name);
    if (!file) {
        Log::error("SaveTexturePng: " + file.error());
        return false;
    }
    if (scale != 1.0f) {
        // The casts cut fractions off: 101 pixels at scale 0.5 become 50.
        const int width = static_cast<int>(static_cast<float>(texture.width()) * scale);
        const int height = static_cast<int>(static_cast<float>(texture.height()) * scale);
        if (!TextureRescaler::Scale(texture, width, height, false)) return false;
    }
    Result<std::vector<std::uint8_t>> png = texture.encodeToPNG();
    if (!png) {
        Log::error("SaveTexturePng: " + png.error());
        return false;
    }
    if (Status written = Files::writeAtomic(file.value(), png.value()); !written) {
        Log::error("SaveTexturePng: " + written.error());
        return false;
    }
    return true;
}

void ScreenshotHelper::ShareFile(const std::string& text, const std::string& path) {
    AndroidShareHelper::Share(text, "", path);
}

// The parameters are taken by value because the coroutine goes on after the call has returned,
// when a reference could dangle.
Routine ScreenshotHelper::ShareScreenshot(std::string text, std::optional<Rect> area) {
    co_await wait::endOfFrame();  // the frame is fully drawn
    if (!CaptureToFile(area, kCaptureFileName)) {
        if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kCaptureFailedToast);
        co_return;
    }
    co_await wait::endOfFrame();
    // This rebuilds the path SaveTexturePng wrote to, so saveFolder must not change during the
    // wait above.
    ShareFile(text, GetSaveFolder() + "/" + kCaptureFileName);
}

}  // namespace tunefall
