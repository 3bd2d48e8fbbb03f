// File names as data delivers them (song ids, file ids, download names,
// saved-object names): whatever the name, the one check either refuses it or
// gives a file inside the folder, and every reader built on it stays there.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/ImageDownloader.h"
#include "engine/core/Application.h"
#include "engine/files/Files.h"
#include "rhythm/MusicPlayer.h"
#include "support/FuzzEngine.h"

namespace {

// Strictly inside `folder`, once "." and ".." steps are resolved.
bool staysInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tunefall::fuzz::fuzzEngine();
    const std::string name(tunefall::fuzz::asText(data, size));
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    auto file = engine::Files::within(folder, name);
    if (file && !staysInside(folder, file.value())) __builtin_trap();
    if (file && file.value().string().find('\0') != std::string::npos) __builtin_trap();
    (void)tunefall::ImageDownloader::isFileExist(name);
    (void)tunefall::ImageDownloader::loadText(name);
    (void)tunefall::MusicPlayer::DownloadedAudioFile(name);
    return 0;
}
