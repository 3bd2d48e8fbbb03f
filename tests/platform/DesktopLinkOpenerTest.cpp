#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DesktopLinkOpener.h"
#include "platform/DesktopRuntimePermissions.h"
#include "platform/PlatformServices.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

TEST(DesktopLinkOpener, RecordsEveryRequestAndOpensOnlyWebAddresses) {
    TestEngine test;
    std::vector<std::string> opened;
    DesktopLinkOpener links([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        std::string url;
        bool accepted;
    };
    // The scheme alone decides, in upper or lower case. Store and intent links that a phone would
    // handle are refused here, as is an empty address.
    const std::vector<Case> cases{
        {"https://play.google.com/store/apps/details?id=com.tunefall.game", true},
        {"HTTP://example.org/page", true},
        {"market://details?id=com.tunefall.game", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    std::vector<LinkRequest> expected;
    std::vector<std::string> expectedOpened;
    for (const Case& c : cases) {
        EXPECT_EQ(links.openLink(c.url), c.accepted) << c.url;
        expected.push_back({c.url, c.accepted});
        if (c.accepted) expectedOpened.push_back(c.url);
    }
    EXPECT_EQ(links.requests(), expected);
    EXPECT_EQ(opened, expectedOpened);
    EXPECT_TRUE(test.logged("Opening link https://play.google.com"));
    EXPECT_FALSE(test.loggedContaining("com.tunefall.game"));  // log lines never carry the path or query
    // Five is the number of refused cases above, so adding a refused address means raising it.
    EXPECT_EQ(test.countLogged("Link refused: only http and https addresses are opened"), 5u);
}

TEST(DesktopLinkOpener, AHeadlessRunOpensNoBrowser) {
    TestEngine test;
    EXPECT_TRUE(PlatformServices::linkOpener().openLink("https://example.org"));
    // Casting the pointer gives null for another type instead of throwing, and the assertion then
    // ends the test before it is used.
    auto* desktop = dynamic_cast<DesktopLinkOpener*>(&PlatformServices::linkOpener());
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->requests().size(), 1u);
}

TEST(DesktopRuntimePermissions, HeldByDefaultAndARequestAnswersInTheNextFrame) {
    TestEngine test;
    DesktopRuntimePermissions permissions;
    const char* storage = RuntimePermissions::kWriteExternalStorage;
    EXPECT_TRUE(permissions.hasPermission(storage));
    permissions.revoke(storage);
    EXPECT_FALSE(permissions.hasPermission(storage));

    int granted = 0, denied = 0;
    permissions.setRequestsGranted(false);
    permissions.requestPermission(storage, [&] { ++granted; }, [&] { ++denied; });
    // The answer must not arrive inside requestPermission(), so callers can finish their own work
    // first.
    EXPECT_EQ(denied, 0);
    test.step();
    EXPECT_EQ(denied, 1);
    // A denied request leaves the permission as it was, here revoked.
    EXPECT_FALSE(permissions.hasPermission(storage));

    permissions.setRequestsGranted(true);
    permissions.requestPermission(storage, [&] { ++granted; }, [&] { ++denied; });
    test.step();
    EXPECT_EQ(granted, 1);
    // A granted request gives back what revoke() took away.
    EXPECT_TRUE(permissions.hasPermission(storage));
    EXPECT_EQ(permissions.requestCount(), 2);
}
