#pragma once
// libcurl's process-wide setup, done once (internal to src/engine/http).

namespace engine {

// Runs curl_global_init the first time it is called, from whichever thread; false when it failed
// (logged once), in which case no transfer can be made.
bool ensureCurlReady();

}  // namespace engine
