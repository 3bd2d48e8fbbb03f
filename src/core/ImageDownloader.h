#pragma once
// Small files in the player's data folder: pictures and JSON documents
// downloaded from the web into named files, read back as text, a sprite or
// a raw image. Downloads run on their own host object (Coroutiner), so they
// go on across scene changes. Names are relative to the data folder and may
// hold sub-folders (which must exist); a name that would leave the folder is
// refused (Files::within), and a download to such a name sends nothing.
// Pictures from here are held to kExternalImagePixelBudget, and downloaded
// ones are decoded and stored on a worker thread. An empty reply never
// replaces a stored file: the download fails. Nothing is stored while the
// data folder cannot be written.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/http/HttpRequest.h"
#include "engine/object/Component.h"
#include "engine/util/Result.h"

namespace engine {
class RawImage;
struct Sprite;
class Texture2D;
}  // namespace engine

namespace tunefall {

class ImageDownloader : public engine::Component {
public:
    // kind "image" stores the picture re-encoded as PNG, "json" the bytes as
    // they came, anything else nothing.
    static engine::HttpRequest download(const std::string& url, const std::string& name, const std::string& kind,
                                        std::function<void(bool)> callback);
    // The same, but an existing file is left as it is.
    static engine::HttpRequest download(const std::string& url, const std::string& name, const std::string& kind);
    static void LoadImgFromURL(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> callback);

    static engine::Status writeText(std::string_view name, std::string_view text);
    // The whole file, or "" (logged) when it cannot be read.
    static std::string loadText(std::string_view name);
    static std::shared_ptr<engine::Sprite> loadSprite(std::string_view name);
    // Reads the data folder followed directly by `name` (callers give the leading "/").
    static bool loadImage(engine::RawImage* rawImage, std::string_view name);
    static bool isFileExist(std::string_view name);

    // The data folder, "/" and the name.
    static std::string pathOf(std::string_view name);
};

// A test component: shows the stored picture "/test.png" in its raw image.
class ImagePackLoader : public engine::Component {
protected:
    void onStart() override;
};

}  // namespace tunefall
