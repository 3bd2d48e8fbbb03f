/*
 * Judges an address, records it with the verdict, and passes it to the browser function only when
 * accepted; the default one needs a running engine.
 */
#include "platform/DesktopLinkOpener.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/http/WebAddress.h"
#include "engine/log/Log.h"

namespace tunefall {
namespace {

void systemBrowser(const std::string& url) {
    if (engine::Engine::current()) engine::Application::openURL(url);
}

}  // namespace

DesktopLinkOpener::DesktopLinkOpener() : browser_(systemBrowser) {}

DesktopLinkOpener::DesktopLinkOpener(Browser browser) : browser_(std::move(browser)) {}

bool DesktopLinkOpener::openLink(std::string_view url) {
    const bool accepted = engine::isWebAddress(url);
    {
        // The lock covers just the record and is released before the browser function runs, so
        // that function may call requests() without waiting on itself.
        std::lock_guard lock(mutex_);
        requests_.push_back({std::string(url), accepted});
    }
    if (!accepted) {
        engine::Log::warning("Link refused: only http and https addresses are opened");
        return false;
    }
    engine::Log::info("Opening link " + engine::webOrigin(url));
    if (browser_) browser_(std::string(url));
    return true;
}

std::vector<LinkRequest> DesktopLinkOpener::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace tunefall
