#include "core/ImageDownloader.h"

#include "core/Coroutiner.h"
#include "core/CustomDebug.h"
#include "engine/core/Application.h"
#include "engine/files/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/ui/RawImage.h"

namespace tunefall {

using namespace engine;

namespace {

const bool registered =
    ComponentType::registerType<ImageDownloader>() && ComponentType::registerType<ImagePackLoader>();

// Names come from downloaded data: keep them inside the data folder.
bool isSafeName(std::string_view name) { return !Files::climbsOut(name); }

std::string requestError(const HttpResult& result) {
    if (!result.error.empty()) return result.error;
    return "HTTP " + std::to_string(result.status);
}

std::span<const std::uint8_t> bytesOf(const std::string& body) {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

// The bytes to store for a download of this kind; none when nothing is stored.
Result<std::string> storedBytes(const HttpResult& result, const std::string& kind) {
    if (kind == "json") return result.body;
    if (kind != "image") return Error{""};
    auto texture = Texture2D::decode(bytesOf(result.body));
    if (!texture) return Error{"downloaded data is not an image: " + texture.error()};
    auto png = texture.value()->encodeToPNG();
    if (!png) return Error{png.error()};
    return std::string(png.value().begin(), png.value().end());
}

// Writes the download; false (logged) when it failed, true also when the
// kind stores nothing.
bool store(const HttpResult& result, const std::string& name, const std::string& kind) {
    Result<std::string> bytes = storedBytes(result, kind);
    if (!bytes) {
        if (bytes.error().empty()) return true;
        Log::error(bytes.error());
        return false;
    }
    Status written = Files::writeAtomic(ImageDownloader::pathOf(name), bytes.value());
    if (!written) Log::error(written.error());
    return written.ok();
}

Routine DownloadRoutine(HttpRequest request, std::string name, std::string kind, std::function<void(bool)> callback) {
    co_await wait::done(request);
    const HttpResult& result = request.result();
    if (!result.ok()) {
        Log::error(requestError(result));
        co_return;
    }
    Log::info("Download 100%, save image to disc ...");
    if (!store(result, name, kind)) co_return;
    if (callback) callback(true);
    Log::info("Downloaded finish" + ImageDownloader::pathOf(name));
}

Routine DownloadIfMissingRoutine(HttpRequest request, std::string name, std::string kind) {
    co_await wait::done(request);
    const HttpResult& result = request.result();
    if (!result.ok()) {
        Log::error(requestError(result));
        co_return;
    }
    std::string path = ImageDownloader::pathOf(name);
    if (Files::exists(path)) {
        Log::info("File exists :: " + path);
        co_return;
    }
    if (store(result, name, kind)) Log::info("Downloaded finish" + path);
}

Routine LoadTextureRoutine(HttpRequest request, std::function<void(std::shared_ptr<Texture2D>)> callback) {
    co_await wait::done(request);
    const HttpResult& result = request.result();
    if (!result.ok()) {
        Log::error(requestError(result));
        co_return;
    }
    auto texture = Texture2D::decode(bytesOf(result.body));
    if (!texture) {
        Log::error("downloaded data is not an image: " + texture.error());
        co_return;
    }
    if (callback) callback(texture.value());
}

bool refuseUnsafe(std::string_view name) {
    if (isSafeName(name)) return false;
    Log::error("File name leaves the data folder, refused :: " + std::string(name));
    return true;
}

}  // namespace

std::string ImageDownloader::pathOf(std::string_view name) {
    return Application::persistentDataPath() + "/" + std::string(name);
}

HttpRequest ImageDownloader::download(const std::string& url, const std::string& name, const std::string& kind,
                                      std::function<void(bool)> callback) {
    Log::info("Downloading...");
    Log::info("URL :: " + url);
    HttpRequest request = Http::get(url);
    if (refuseUnsafe(name)) return request;
    Coroutiner::Run(DownloadRoutine(request, name, kind, std::move(callback)));
    return request;
}

HttpRequest ImageDownloader::download(const std::string& url, const std::string& name, const std::string& kind) {
    Log::info("Downloading...");
    HttpRequest request = Http::get(url);
    if (refuseUnsafe(name)) return request;
    Coroutiner::Run(DownloadIfMissingRoutine(request, name, kind));
    return request;
}

void ImageDownloader::LoadImgFromURL(const std::string& url,
                                     std::function<void(std::shared_ptr<Texture2D>)> callback) {
    Coroutiner::Run(LoadTextureRoutine(Http::get(url), std::move(callback)));
}

Status ImageDownloader::writeText(std::string_view name, std::string_view text) {
    if (refuseUnsafe(name)) return Error{"File name leaves the data folder: " + std::string(name)};
    return Files::writeAtomic(pathOf(name), text);
}

std::string ImageDownloader::loadText(std::string_view name) {
    if (refuseUnsafe(name)) return "";
    Result<std::string> text = Files::readText(pathOf(name));
    if (!text) {
        Log::error(text.error());
        return "";
    }
    return text.value();
}

std::shared_ptr<Sprite> ImageDownloader::loadSprite(std::string_view name) {
    if (refuseUnsafe(name)) return nullptr;
    auto bytes = Files::readBytes(pathOf(name));
    if (!bytes) {
        Log::error(bytes.error());
        return nullptr;
    }
    if (bytes.value().empty()) return nullptr;
    auto texture = Texture2D::decode(bytes.value());
    if (!texture) {
        Log::error(texture.error());
        return nullptr;
    }
    std::shared_ptr<Texture2D> decoded = texture.value();
    Rect whole{0, 0, static_cast<float>(decoded->width()), static_cast<float>(decoded->height())};
    return Sprite::create(decoded, whole, {0.5f, 0.5f});
}

bool ImageDownloader::loadImage(RawImage* rawImage, std::string_view name) {
    if (refuseUnsafe(name)) return false;
    auto bytes = Files::readBytes(Application::persistentDataPath() + std::string(name));
    if (!bytes) {
        Log::error(bytes.error());
        return false;
    }
    if (bytes.value().empty()) return false;
    auto texture = Texture2D::decode(bytes.value());
    if (!texture) return false;
    if (rawImage) rawImage->setTexture(texture.value());
    return true;
}

bool ImageDownloader::isFileExist(std::string_view name) { return isSafeName(name) && Files::exists(pathOf(name)); }

void ImagePackLoader::onStart() {
    bool loaded = ImageDownloader::loadImage(getComponent<RawImage>(), "/test.png");
    CustomDebug::Log(std::string("Load image:") + (loaded ? "True" : "False"));
}

}  // namespace tunefall
