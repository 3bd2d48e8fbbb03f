/*
 * Sends banner requests to HTTP servers run by the tests and checks what goes over the wire, what
 * comes back as banners and what is logged. The answer of RQGetAdsData comes through a callback,
 * so a test asks first and then steps the engine until the callback has run. The backend settings
 * and the backup switch are statics that must be in place before the request they are meant for.
 * The failures tried here end in a callback without banners, so a caller has one path to handle.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/GameConstants.h"
#include "engine/object/SceneObject.h"
#include "services/GSHelper.h"
#include "services/GSRestAPI.h"
#include "support/ClosedPort.h"
#include "support/LoopbackServer.h"
#include "support/SampleBackend.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::ClosedPort;
using tunefall::test::LoopbackServer;
using tunefall::test::SampleBackend;
using tunefall::test::SeenRequest;
using tunefall::test::TestEngine;
using tunefall::test::useBackendAt;

namespace {

constexpr const char* kApiKey = tunefall::test::kSampleApiKey;
constexpr const char* kCredential = tunefall::test::kSampleCredential;
constexpr const char* kSecret = tunefall::test::kSampleSecret;
constexpr const char* kGameId = tunefall::test::kSampleGameId;

struct BackendClient : ::testing::Test {
    // Members are built before this body runs, so the engine and the server exist by the time the
    // settings are pointed at the server.
    BackendClient() { backend.useAsBackend(); }
    // True when the request went out.
    bool askForBanners(const std::string& adsId = "main") {
        // Drops the previous answer, or awaitAnswer() would return at once with the old one when a
        // test asks twice.
        answer.reset();
        return GSHelper::Instance()->RQGetAdsData(kGameId, adsId, [this](std::optional<BannerDataList> list) {
            ++answers;
            answer = std::move(list);
        });
    }
    // The banners of the answer; fails the test when none came in time.
    std::optional<BannerDataList> awaitAnswer() {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_TRUE(test.stepUntil([this] { return answer.has_value(); })) << "no answer";
        // No answer and an answer without banners both come back as nullopt. Only the failed
        // expectation above tells them apart.
        return answer ? std::move(*answer) : std::nullopt;
    }

    std::vector<SeenRequest> seen() const { return backend.seen(); }

    // Declared before the server, so it is built first and destroyed last.
    TestEngine test;
    SampleBackend backend;
    // The outer optional tells whether the callback has run, the inner one whether it brought
    // banners. An outer value that holds nullopt means "answered, no banners".
    std::optional<std::optional<BannerDataList>> answer;
    int answers = 0;
};

}  // namespace

TEST_F(BackendClient, TheBannerRequestCarriesItsExactBodyAndTheSecretOnlyInItsHeader) {
    EXPECT_TRUE(askForBanners());
    const std::optional<BannerDataList> banners = awaitAnswer();
    ASSERT_TRUE(banners);
    ASSERT_EQ(banners->list.size(), 2u);
    EXPECT_EQ(banners->list[0].text, "Nghe thử ngay");
    EXPECT_EQ(banners->list[0].imageUrl, backend.url("/banners/main.png"));

    const std::vector<SeenRequest> requests = seen();
    // Exactly one request: a retry or a double send would show here.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, std::string("/callback/") + kApiKey + "/" + kCredential);
    EXPECT_EQ(requests[0].query, "");
    // Compared as raw text, so the order of the keys and the lack of spaces count too.
    EXPECT_EQ(requests[0].body, R"({"get_banner_ads":true,"gameId":"vn.tunefall.game.Android","adsId":"main"})");
    EXPECT_EQ(requests[0].contentType, "application/json;charset=utf-8");
    EXPECT_EQ(requests[0].authorization, std::string("Bearer ") + kSecret);
    // The reply is logged, but the secret from the request's header must not be.
    EXPECT_FALSE(test.loggedContaining(kSecret));
    EXPECT_TRUE(test.loggedContaining("Banner + vn.tunefall.game.Android - main : {"));
    EXPECT_EQ(answers, 1);
}

TEST_F(BackendClient, TheFirstRequestOfARunMakesTheClientAndIsSentAtOnce) {
    ASSERT_FALSE(GSRestAPI::Instance->get());
    askForBanners();
    // Checked without a step in between, so the client is made inside the call and not in a later
    // frame.
    ASSERT_TRUE(GSRestAPI::Instance->get());
    EXPECT_TRUE(awaitAnswer());
    EXPECT_EQ(seen().size(), 1u);
}

TEST_F(BackendClient, AWrongSecretIsRefusedByTheBackendAndEndsInNoBanners) {
    BackendSettings settings = BackendSettings::current();
    // Only the secret differs from working settings. The key and the credential in the path still
    // match, so the refusal comes from the header.
    settings.credential_secret = "WrongWrongWrongWrongWrongWrong00";
    BackendSettings::use(settings);
    askForBanners();
    EXPECT_FALSE(awaitAnswer());
    EXPECT_TRUE(test.logged("Error While Sending: HTTP 401"));
}

TEST_F(BackendClient, WithoutSettingsNothingIsSentAndTheAnswerIsNoBanners) {
    BackendSettings::use({});
    // False says that nothing went out, yet the callback still runs with no banners, so a caller
    // may wait for it in either case.
    EXPECT_FALSE(askForBanners());
    EXPECT_FALSE(awaitAnswer());
    EXPECT_TRUE(seen().empty());
    EXPECT_TRUE(test.logged("The backend is not set, no request sent"));
}

TEST_F(BackendClient, TheBackupSwitchFetchesTheBackupDocumentByGet) {
    // The argument adds a backup server to the settings. Without it the switch has nowhere to go
    // and requests stay on the backend.
    backend.useAsBackend(true);
    GameConstants::IS_USE_BACKUP_SERVER = 1;
    askForBanners();
    const std::optional<BannerDataList> banners = awaitAnswer();
    ASSERT_TRUE(banners);
    EXPECT_EQ(banners->list.size(), 2u);
    const std::vector<SeenRequest> requests = seen();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/ads_master.json");
    // The backup request has no authorization header, so the secret goes to the backend alone.
    EXPECT_EQ(requests[0].authorization, "");

    // The switch is read again for every request.
    GameConstants::IS_USE_BACKUP_SERVER = 0;
    askForBanners();
    EXPECT_TRUE(awaitAnswer());
    // The earlier GET is still in the list, so the newest request is read from its end.
    EXPECT_EQ(seen().back().method, "POST");
}

TEST_F(BackendClient, TheBackupSwitchWithoutABackupServerStaysOnTheBackend) {
    GameConstants::IS_USE_BACKUP_SERVER = 1;
    askForBanners();
    EXPECT_TRUE(awaitAnswer());
    EXPECT_EQ(seen().at(0).method, "POST");
    EXPECT_TRUE(test.logged("The backup server is not set, the request goes to the backend"));
}

TEST_F(BackendClient, ASecondClientDestroysItselfAndTheFirstServes) {
    engine::SceneObject* first = engine::SceneObject::create("GSRestAPI");
    GSRestAPI* api = first->addComponent<GSRestAPI>();
    // The Ref turns false once its object is destroyed, where a plain pointer would dangle after
    // the step below.
    engine::Ref<engine::SceneObject> second = engine::SceneObject::create("GSRestAPI");
    second->addComponent<GSRestAPI>();
    test.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GSRestAPI::Instance->get(), api);
    askForBanners();
    EXPECT_TRUE(awaitAnswer());
}

// 100000 nested arrays are far beyond the 256 levels named in the expected log line. BadReply
// keeps only a pointer to the text, so the string lives at namespace scope, where it outlasts the
// tests.
const std::string kDeepReply = R"({"list": )" + std::string(100000, '[') + std::string(100000, ']') + "}";

// Replies of every shape a broken or hostile backend could give.
struct BadReply {
    // Becomes part of the test's name, so it must be unique and made of characters that GoogleTest
    // accepts there.
    const char* name;
    int status;
    const char* body;
    // A part of the expected log line, or "" when no log line is checked.
    const char* logged;
};

struct BackendReplies : ::testing::TestWithParam<BadReply> {
    TestEngine test;
    LoopbackServer server{[](httplib::Server& s) {
        // Answers a POST to whatever path with the status and body of the current parameter, so
        // the path of the request plays no part in these tests.
        s.Post(".*", [](const httplib::Request&, httplib::Response& response) {
            response.status = GetParam().status;
            response.set_content(GetParam().body, "application/json");
        });
    }};
};

TEST_P(BackendReplies, EndInNoBannersWithoutACrash) {
    useBackendAt(server.url(""));
    int answers = 0;
    // Starts out holding a list, so finding it empty later proves that the callback was given
    // nullopt.
    std::optional<BannerDataList> banners{BannerDataList{}};
    GSHelper::Instance()->RQGetAdsData(kGameId, "main", [&](std::optional<BannerDataList> list) {
        ++answers;
        banners = std::move(list);
    });
    ASSERT_TRUE(test.stepUntil([&] { return answers > 0; }));
    // A few more frames after the first answer, to catch a second call of the callback.
    test.step(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(banners);
    if (*GetParam().logged) {
        EXPECT_TRUE(test.loggedContaining(GetParam().logged)) << GetParam().logged;
    }
}

// The ServerError case carries a usable list in its body, which shows that the status is judged
// before the body. The lambda at the end names each test after its case, so a failure reads as
// "DeepNesting" and not as a number.
INSTANTIATE_TEST_SUITE_P(
    Backend, BackendReplies,
    ::testing::Values(BadReply{"EmptyObject", 200, "{}", ""}, BadReply{"Empty", 200, "", ""},
                      BadReply{"UnknownFunction", 200, "No have function", ""},
                      BadReply{"ServerError", 500, R"({"list": [{"adsId": "main"}]})", "Error While Sending: HTTP 500"},
                      BadReply{"NotFound", 404, "", "Error While Sending: HTTP 404"},
                      BadReply{"BrokenJson", 200, R"({"list": [{"adsId": )", "the reply is not JSON"},
                      BadReply{"NotAnObject", 200, "[1, 2]", "the reply is not a JSON object"},
                      BadReply{"ListOfNumbers", 200, R"({"list": [1, 2]})", "list[0] is not an object"},
                      BadReply{"WrongFieldType", 200, R"({"list": [{"adsId": 7}]})", "list[0].adsId is not a text"},
                      BadReply{"DeepNesting", 200, kDeepReply.c_str(), "JSON nests deeper than 256 levels"}),
    [](const ::testing::TestParamInfo<BadReply>& info) { return std::string(info.param.name); });

TEST(BackendUnreachable, ARefusedConnectionEndsInNoBanners) {
    TestEngine test;
    ClosedPort port;
    useBackendAt(port.url(""));
    // Nested as in the BackendClient fixture, which cannot be used here because it starts a server
    // that answers.
    std::optional<std::optional<BannerDataList>> answer;
    GSHelper::Instance()->RQGetAdsData(kGameId, "main", [&](std::optional<BannerDataList> list) { answer = list; });
    ASSERT_TRUE(test.stepUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    // Only the start of the line is compared, the reason after it is left open.
    EXPECT_TRUE(test.loggedContaining("Error While Sending: "));
    EXPECT_FALSE(test.loggedContaining(kSecret));
}
