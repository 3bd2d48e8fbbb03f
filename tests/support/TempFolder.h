/*
 * Ties a randomly named directory to one object's lifetime, with copying disabled so that two
 * objects never delete the same path.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

// A fresh folder under the system temp folder, removed with its contents.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "tunefall-test") {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor;
        // leftovers then stay behind silently.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
