// Remote values from any text, as the configuration file or a server could
// hold them: one object of keys and values, or refused whole.
#include <cstddef>
#include <cstdint>

#include "platform/RemoteValuesFile.h"
#include "support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (tunefall::fuzz::silenceLog(), true);
    (void)quiet;
    (void)tunefall::parseRemoteValues(tunefall::fuzz::asText(data, size));
    return 0;
}
