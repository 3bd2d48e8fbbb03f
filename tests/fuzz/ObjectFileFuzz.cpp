// Object files of any content, as a damaged disk or another program could
// leave them: loading gives the stored object or nothing, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ObjectFileStore.h"
#include "engine/files/Files.h"
#include "support/FuzzEngine.h"

namespace {

const tunefall::ObjectFileStore& store() {
    static const tunefall::ObjectFileStore made = [] {
        tunefall::fuzz::silenceLog();
        const auto folder = std::filesystem::temp_directory_path() / ("tunefall-objects-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return tunefall::ObjectFileStore(folder);
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tunefall::ObjectFileStore& files = store();
    if (!engine::Files::writeAtomic(files.fileFor("fuzz").value(), std::string(tunefall::fuzz::asText(data, size)))) return 0;
    (void)files.Load<std::vector<std::string>>("fuzz");
    (void)files.Load<nlohmann::json>("fuzz");
    return 0;
}
