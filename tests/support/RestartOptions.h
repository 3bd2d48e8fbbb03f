#pragma once
// Engine options on the game's packaged assets and a data folder that
// outlives the engine, for tests that shut the game down and start it again.
#include <filesystem>

#include "support/TestEngine.h"

namespace tunefall::test {

inline TestEngineOptions withGameAssetsOn(const std::filesystem::path& dataDir) {
    TestEngineOptions options = withGameAssets();
    options.dataDir = dataDir;
    return options;
}

}  // namespace tunefall::test
