/*
 * Checks how the text of a backend reply becomes a list of banners, an empty list or no list at
 * all, and what is logged on the way. An unusable reply gives an empty optional and one warning
 * with the reason, while a few known "nothing here" replies give the same result silently.
 */
#include "services/BannerData.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using namespace tunefall;

TEST(BannerReply, ReadsEveryFieldAndLeavesMissingOrNullOnesEmpty) {
    const auto banners = readBannerReply(R"({"list": [
        {"gameId": "g.Android", "adsId": "main", "url": "https://a.vn", "imageUrl": "https://a.vn/p.png",
         "bgUrl": "https://a.vn/b.png", "text": "Chơi ngay", "extra": 5},
        {"gameId": "g.Android", "adsId": "menu", "bgUrl": null}]})");
    ASSERT_TRUE(banners);
    ASSERT_EQ(banners->list.size(), 2u);
    EXPECT_EQ(banners->list[0], (BannerData{"g.Android", "main", "https://a.vn", "https://a.vn/p.png",
                                            "https://a.vn/b.png", "Chơi ngay"}));
    // A null bgUrl and the fields that are absent end up alike, as empty texts. The unknown key
    // "extra" in the first entry is ignored.
    EXPECT_EQ(banners->list[1], (BannerData{"g.Android", "menu", "", "", "", ""}));
}

TEST(BannerReply, RepliesWithoutBannersOrOfAnotherShapeGiveNone) {
    struct Case {
        const char* reply;
        const char* logged;  // the reason in the log line, or "" for none
    };
    // The first four are ordinary ways of having no banners and are not logged. From "not json"
    // on, a reply costs one warning. The list[1] case has a good first entry: one bad entry
    // discards the whole list.
    const Case cases[] = {
        {"", ""},
        {"{}", ""},
        {"No have function", ""},
        {"error: No have function get_banner_ads", ""},
        {"not json", "the reply is not JSON"},
        {R"({"list": [)", "the reply is not JSON"},
        {"[]", "the reply is not a JSON object"},
        {R"("list")", "the reply is not a JSON object"},
        {R"({"list": {}})", "list is not an array"},
        {R"({"list": "x"})", "list is not an array"},
        {R"({"list": [1]})", "list[0] is not an object"},
        {R"({"list": [{"adsId": "main"}, [] ]})", "list[1] is not an object"},
        {R"({"list": [{"url": 5}]})", "list[0].url is not a text"},
        {R"({"list": [{"text": {"vi": "x"}}]})", "list[0].text is not a text"},
        {R"({"list": [{"imageUrl": ["a"]}]})", "list[0].imageUrl is not a text"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so lines of earlier cases are not counted.
        tunefall::test::LogCapture logs;
        EXPECT_FALSE(readBannerReply(c.reply)) << c.reply;
        const int expectedLines = *c.logged ? 1 : 0;
        // Counted for the silent cases too, where a stray warning would be a failure.
        EXPECT_EQ(logs.count(engine::LogLevel::Warning, {"No banners, the backend's reply is not usable :: "}),
                  expectedLines)
            << c.reply;
        if (*c.logged) {
            EXPECT_TRUE(logs.containsFragment(c.logged)) << c.reply;
        }
    }
}

TEST(BannerReply, AnObjectWithoutAListIsAnEmptyList) {
    // Another key is enough to make this an answer with an empty list. The bare "{}" in the table
    // above gives none.
    const auto banners = readBannerReply(R"({ "status": "ok" })");
    ASSERT_TRUE(banners);
    EXPECT_TRUE(banners->list.empty());
}
