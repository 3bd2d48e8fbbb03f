// Object files of any content, as a damaged disk or another program could
// leave them: loading gives the stored object or nothing, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ObjectFileStore.h"
#include "support/FuzzEngine.h"

namespace {

// A store on a folder of its own, which goes when the run ends.
struct ScratchStore {
    ScratchStore() : folder(std::filesystem::temp_directory_path() / ("tunefall-objects-" + std::to_string(::getpid()))) {
        tunefall::fuzz::silenceLog();
        std::filesystem::create_directories(folder);
    }
    ~ScratchStore() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    tunefall::ObjectFileStore files{folder};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchStore store;
    const tunefall::ObjectFileStore& files = store.files;
    {
        std::ofstream file(files.fileFor("fuzz").value(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)files.Load<std::vector<std::string>>("fuzz");
    (void)files.Load<nlohmann::json>("fuzz");
    return 0;
}
