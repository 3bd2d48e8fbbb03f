/*
 * Fetches files and pictures over HTTP, stores them in the data folder and reads them back as
 * text, sprites or textures. Downloads start a coroutine that waits for the request, hands
 * decoding and writing to a worker and then reports; the caller gets the request back at once.
 * Names are resolved against the data folder before a file is read or written, and a refused name
 * ends the operation. Most failures are logged and show up as an empty result, while writeText
 * hands its error to the caller.
 */
#include "core/ImageDownloader.h"

#include <filesystem>
#include <optional>

#include "core/Coroutiner.h"
#include "core/CustomDebug.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundTask.h"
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

// The file of a name that came with data, inside the data folder; none
// (logged) when the name is refused.
std::optional<std::filesystem::path> fileOf(std::string_view name) {
    Result<std::filesystem::path> file = Files::within(Application::persistentDataPath(), name);
    if (!file) {
        Log::error(file.error());
        return std::nullopt;
    }
    return file.value();
}

// The request's own error text takes precedence; without one, the status is reported, such as
// "HTTP 404".
std::string requestError(const HttpResult& result) {
    if (!result.error.empty()) return result.error;
    return "HTTP " + std::to_string(result.status);
}

// This is a view, not a copy, so the string must outlive its use.
std::span<const std::uint8_t> bytesOf(const std::string& body) {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

// Other kinds are still downloaded and reported as finished, but nothing is written for them.
bool storesSomething(const std::string& kind) { return kind == "json" || kind == "image"; }

// The bytes to store for a download of kind "json" or "image". A stored
// document is never replaced by nothing: an empty reply is a failure.
Result<std::string> storedBytes(const std::string& body, const std::string& kind) {
    if (body.empty()) return Error{"the download is empty; nothing was stored"};
    // JSON is stored byte for byte without being parsed.
    if (kind == "json") return body;
    auto texture = Texture2D::decode(bytesOf(body), kExternalImagePixelBudget);
    if (!texture) return Error{"downloaded data is not an image: " + texture.error()};
    // Pictures are stored as PNG whatever format arrived and whatever extension the name has.
    auto png = texture.value()->encodeToPNG();
    if (!png) return Error{png.error()};
    return std::string(png.value().begin(), png.value().end());
}

// Decoding, re-encoding and writing run on a worker: a large picture never
// costs a frame.
BackgroundTask<Status> storeInBackground(std::string body, std::string kind, std::filesystem::path file) {
    // The worker owns its body, kind and path through the moves, so it does not depend on the
    // lifetime of the routine that started it.
    return BackgroundTask<Status>::run([body = std::move(body), kind = std::move(kind), file = std::move(file)] {
        Result<std::string> bytes = storedBytes(body, kind);
        // Leaving before the write keeps an earlier file in place when the new data is unusable.
        if (!bytes) return Status(Error{bytes.error()});
        return Files::writeAtomic(file, bytes.value());
    });
}

// Writes the download of a kind that stores something; `stored` false (logged) when that failed.
Routine Store(std::string body, std::string name, std::string kind, bool& stored) {
    // Set first so that every early exit below reports failure. The reference points into the
    // awaiting routine, which stays suspended until this one ends.
    stored = false;
    if (!Application::canWriteDataFolder()) {
        Log::error("Download not stored, the data folder cannot be written :: " + name);
        co_return;
    }
    const std::optional<std::filesystem::path> file = fileOf(name);
    if (!file) co_return;
    BackgroundTask<Status> task = storeInBackground(std::move(body), std::move(kind), *file);
    co_await wait::done(task);
    if (!task.result()) Log::error(task.result().error());
    stored = task.result().ok();
}

// Parameters are taken by value because the routine goes on after the function that started it has
// returned; references to the caller's strings would dangle. The callback runs only on success,
// after the file has been written, and failures reach just the log.
Routine DownloadRoutine(HttpRequest request, std::string name, std::string kind, std::function<void(bool)> callback) {
    co_await wait::done(request);
    const HttpResult& result = request.result();
    if (!result.ok()) {
        Log::error(requestError(result));
        co_return;
    }
    Log::info("Download 100%, save image to disc ...");
    if (storesSomething(kind)) {
        bool stored = false;
        co_await Store(result.body, name, kind, stored);
        if (!stored) co_return;
    }
    if (callback) callback(true);
    Log::info("Downloaded finish" + ImageDownloader::pathOf(name));
}

// The existence check comes after the request completes, so a file already there is kept and the
// reply is dropped.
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
    // Starts as true so that a kind that stores nothing still logs its finish; Store sets it to
    // the real outcome.
    bool stored = true;
    if (storesSomething(kind)) co_await Store(result.body, name, kind, stored);
    if (stored) Log::info("Downloaded finish" + path);
}

Routine LoadTextureRoutine(HttpRequest request, std::function<void(std::shared_ptr<Texture2D>)> callback) {
    co_await wait::done(request);
    const HttpResult& result = request.result();
    if (!result.ok()) {
        Log::error(requestError(result));
        co_return;
    }
    // Decoding runs in the background and the routine resumes when it is done, so the callback
    // gets a finished texture. Nothing is written to disk on this path.
    auto decoding = Texture2D::decodeInBackground(result.body);
    co_await wait::done(decoding);
    if (!decoding.result()) {
        Log::error("downloaded data is not an image: " + decoding.result().error());
        co_return;
    }
    if (callback) callback(decoding.result().value());
}

// A download to a refused name sends nothing; its request fails at the next poll.
std::optional<HttpRequest> refusedDownload(const std::string& name) {
    Result<std::filesystem::path> file = Files::within(Application::persistentDataPath(), name);
    if (file) return std::nullopt;
    Log::error(file.error());
    return Http::refused(file.error());
}

// A picture of the data folder, within the budget of images from outside the
// package; none for an empty file, and (logged) for one that cannot be read
// or decoded.
std::shared_ptr<Texture2D> decodeStored(const std::filesystem::path& file) {
    auto bytes = Files::readBytes(file);
    if (!bytes) {
        Log::error(bytes.error());
        return nullptr;
    }
    if (bytes.value().empty()) return nullptr;
    auto texture = Texture2D::decode(bytes.value(), kExternalImagePixelBudget);
    if (!texture) {
        Log::warning("Image not loaded :: " + texture.error());
        return nullptr;
    }
    return texture.value();
}

}  // namespace

// Joins the strings without checking the name, unlike fileOf. The download routines use it only
// for names that refusedDownload has already let through.
std::string ImageDownloader::pathOf(std::string_view name) {
    return Application::persistentDataPath() + "/" + std::string(name);
}

// Replaces a stored file of the same name, whereas the overload without a callback keeps it.
HttpRequest ImageDownloader::download(const std::string& url, const std::string& name, const std::string& kind,
                                      std::function<void(bool)> callback) {
    Log::info("Downloading...");
    Log::info("URL :: " + url);
    // The name is checked before the request is made, so a refused one causes no traffic and the
    // caller still gets a request to poll.
    if (auto refused = refusedDownload(name)) return *refused;
    HttpRequest request = Http::get(url);
    Coroutiner::Run(DownloadRoutine(request, name, kind, std::move(callback)));
    return request;
}

HttpRequest ImageDownloader::download(const std::string& url, const std::string& name, const std::string& kind) {
    Log::info("Downloading...");
    if (auto refused = refusedDownload(name)) return *refused;
    HttpRequest request = Http::get(url);
    Coroutiner::Run(DownloadIfMissingRoutine(request, name, kind));
    return request;
}

void ImageDownloader::LoadImgFromURL(const std::string& url,
                                     std::function<void(std::shared_ptr<Texture2D>)> callback) {
    // No name check is needed because the picture goes only to the callback.
    Coroutiner::Run(LoadTextureRoutine(Http::get(url), std::move(callback)));
}

// Errors are returned rather than logged, so reporting them is up to the caller.
Status ImageDownloader::writeText(std::string_view name, std::string_view text) {
    if (!Application::canWriteDataFolder()) return Error{"the data folder cannot be written: " + std::string(name)};
    Result<std::filesystem::path> file = Files::within(Application::persistentDataPath(), name);
    if (!file) return Error{file.error()};
    return Files::writeAtomic(file.value(), text);
}

// An empty string stands for a refused name, a failed read and an empty file alike; only the first
// two are logged.
std::string ImageDownloader::loadText(std::string_view name) {
    const std::optional<std::filesystem::path> file = fileOf(name);
    if (!file) return "";
    Result<std::string> text = Files::readText(*file);
    if (!text) {
        Log::error(text.error());
        return "";
    }
    return text.value();
}

std::shared_ptr<Sprite> ImageDownloader::loadSprite(std::string_view name) {
    const std::optional<std::filesystem::path> file = fileOf(name);
    if (!file) return nullptr;
    std::shared_ptr<Texture2D> decoded = decodeStored(*file);
    if (!decoded) return nullptr;
    // The sprite covers the whole texture, so a 64 by 32 picture gives a rectangle from 0, 0 with
    // that size; the pivot of one half each way is its centre.
    Rect whole{0, 0, static_cast<float>(decoded->width()), static_cast<float>(decoded->height())};
    return Sprite::create(decoded, whole, {0.5f, 0.5f});
}

// Stored names are joined straight onto the folder ("/test.png"); a
// name without its leading "/" means the same file, never a sibling folder.
bool ImageDownloader::loadImage(RawImage* rawImage, std::string_view name) {
    const std::optional<std::filesystem::path> file = fileOf(name);
    if (!file) return false;
    std::shared_ptr<Texture2D> texture = decodeStored(*file);
    if (!texture) return false;
    // The target may be null: the result then only tells whether the picture could be read and
    // decoded.
    if (rawImage) rawImage->setTexture(texture);
    return true;
}

bool ImageDownloader::isFileExist(std::string_view name) {
    // Asks for the path directly instead of through fileOf, so a refused name simply counts as not
    // existing and logs nothing.
    Result<std::filesystem::path> file = Files::within(Application::persistentDataPath(), name);
    return file && Files::exists(file.value());
}

void ImagePackLoader::onStart() {
    // An object without a RawImage passes null here, which loadImage accepts.
    bool loaded = ImageDownloader::loadImage(getComponent<RawImage>(), "/test.png");
    CustomDebug::Log(std::string("Load image:") + (loaded ? "True" : "False"));
}

}  // namespace tunefall
