#pragma once
// The link opener of desktop builds and tests: records every request and
// hands the accepted ones to a browser, by default the system's through the
// engine (in a window run only: headless and offscreen runs open nothing,
// as tests want). Safe to call from any thread.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/LinkOpener.h"

namespace tunefall {

struct LinkRequest {
    std::string url;
    // An http or https address, handed to the browser.
    bool accepted = false;
    bool operator==(const LinkRequest&) const = default;
};

class DesktopLinkOpener : public LinkOpener {
public:
    using Browser = std::function<void(const std::string& url)>;

    DesktopLinkOpener();
    explicit DesktopLinkOpener(Browser browser);

    bool openLink(std::string_view url) override;

    std::vector<LinkRequest> requests() const;

private:
    mutable std::mutex mutex_;
    Browser browser_;
    std::vector<LinkRequest> requests_;
};

}  // namespace tunefall
