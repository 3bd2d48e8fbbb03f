// The backend's banner reply as any server could send it: it is read into
// banners or refused whole, never half-read and never a crash.
#include <cstddef>
#include <cstdint>

#include "services/BannerData.h"
#include "support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (tunefall::fuzz::silenceLog(), true);
    (void)quiet;
    (void)tunefall::readBannerReply(tunefall::fuzz::asText(data, size));
    return 0;
}
