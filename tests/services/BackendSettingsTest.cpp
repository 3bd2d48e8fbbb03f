/*
 * Checks how backend settings are put together from a JSON file in a folder and from environment
 * variables, which win over the file, and which values are refused. The fixture gives a test an
 * empty folder, cleared variables and a captured log. A test then writes the file or sets
 * variables and calls load(), whose result does not follow later changes. The log is checked as
 * closely as the values, because it has to name what was dropped without showing the secret.
 */
#include "services/BackendSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

using namespace tunefall;
using tunefall::test::LogCapture;
using tunefall::test::ScratchFolder;

namespace {

constexpr const char* kSecret = "S3cr3tS3cr3tS3cr3tS3cr3tS3cr3t00";
// A variable used by a test must be listed here, or its value would outlive that test and override
// the file in the next one.
constexpr const char* kVariables[] = {"TUNEFALL_BACKEND_API_KEY",    "TUNEFALL_BACKEND_STAGE",
                                      "TUNEFALL_BACKEND_DOMAIN",     "TUNEFALL_BACKEND_CREDENTIAL",
                                      "TUNEFALL_BACKEND_SECRET",     "TUNEFALL_BACKEND_BASE_URL",
                                      "TUNEFALL_BACKUP_SERVER_URL"};

struct BackendSettingsFiles : ::testing::Test {
    // Cleared before the test as well as after it, since the shell that starts the tests may have
    // some of them set.
    BackendSettingsFiles() {
        for (const char* variable : kVariables) ::unsetenv(variable);
    }
    ~BackendSettingsFiles() override {
        for (const char* variable : kVariables) ::unsetenv(variable);
    }
    void write(std::string_view json) {
        const std::filesystem::path file = folder / BackendSettings::kFileName;
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before load() reads it. Mode 0600 below keeps the warning about other readers out
        // of tests that do not ask for it.
        std::ofstream(file, std::ios::binary) << json;
        ::chmod(file.c_str(), 0600);
    }
    bool secretLogged() const { return logs.containsFragment(kSecret); }

    LogCapture logs;
    ScratchFolder folder{"backend-settings"};
};

}  // namespace

TEST_F(BackendSettingsFiles, NothingSetMeansNoBackendAndNoBackup) {
    const BackendSettings settings = BackendSettings::load(folder.path());
    EXPECT_FALSE(settings.canReachBackend());
    EXPECT_FALSE(settings.canReachBackup());
    EXPECT_EQ(settings.backendOrigin(), "");
    // A missing file is a normal state and not worth a log line.
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(BackendSettingsFiles, TheFileBuildsTheStagedHostAndABaseUrlReplacesIt) {
    write(std::string(R"({"api_key": "abc123DEF456", "stage": "preview", "domain": "api.example.vn",
                          "credential": "device", "credential_secret": ")") +
          kSecret + R"(", "backup_server_url": "https://backup.example.vn/"})");
    BackendSettings settings = BackendSettings::load(folder.path());
    // The host is key, stage and domain in that order, and the stage is written in capitals
    // although the file says "preview".
    EXPECT_EQ(settings.backendOrigin(), "https://abc123DEF456.PREVIEW.api.example.vn");
    // The slash at the end is removed, so a path that begins with one can be appended.
    EXPECT_EQ(settings.backupServerUrl, "https://backup.example.vn");
    EXPECT_EQ(settings.credential_secret, kSecret);

    ::setenv("TUNEFALL_BACKEND_BASE_URL", "http://127.0.0.1:8765", 1);
    // The base URL takes the place of the whole host, key and stage included, while the other
    // fields still come from the file.
    settings = BackendSettings::load(folder.path());
    EXPECT_EQ(settings.backendOrigin(), "http://127.0.0.1:8765");
    // One summary line for each of the two loads.
    EXPECT_EQ(logs.countExact("Backend settings :: backend set, backup server set"), 2u);
    EXPECT_FALSE(secretLogged());
}

TEST_F(BackendSettingsFiles, TheEnvironmentAloneIsEnoughAndReplacesTheFile) {
    write(R"({"api_key": "fromthefile1", "credential": "device", "domain": "a.vn"})");
    ::setenv("TUNEFALL_BACKEND_API_KEY", "fromtheenv12", 1);
    ::setenv("TUNEFALL_BACKEND_SECRET", kSecret, 1);
    const BackendSettings settings = BackendSettings::load(folder.path());
    // Fields are merged one by one: the key comes from the environment although the file has one,
    // the domain from the file, and the missing stage becomes LIVE.
    EXPECT_EQ(settings.backendOrigin(), "https://fromtheenv12.LIVE.a.vn");
    EXPECT_TRUE(settings.canReachBackend());
}

TEST_F(BackendSettingsFiles, FieldsUnsafeInAHostAPathOrAHeaderAreDroppedByNameAlone) {
    // Each address or credential field has one thing that does not belong there, such as a slash
    // in the key or a space in the backup URL. The \r\n are JSON escapes and turn into a real line
    // break only when parsed, which would start a second header.
    write(R"({"api_key": "abc/../x", "credential": "dev?ice", "credential_secret": "line\r\nX-Evil: 1",
              "domain": "a.vn/path", "base_url": "file:///etc/passwd", "backup_server_url": "https://a b",
              "stage": "NIGHTLY", "colour": "blue", "api": 5})");
    const BackendSettings settings = BackendSettings::load(folder.path());
    EXPECT_FALSE(settings.canReachBackend());
    EXPECT_FALSE(settings.canReachBackup());
    // An unknown stage is replaced by LIVE, not left unset.
    EXPECT_EQ(settings.stage, ServerStage::LIVE);
    for (const char* field : {"api_key", "credential", "credential_secret", "domain", "base_url", "backup_server_url"}) {
        EXPECT_EQ(logs.count(engine::LogLevel::Warning, {std::string("Backend settings :: ") + field + " dropped"}), 1)
            << field;
    }
    EXPECT_TRUE(logs.containsFragment("stage NIGHTLY unknown, LIVE used"));
    EXPECT_TRUE(logs.containsFragment("unknown key colour left out"));
    EXPECT_TRUE(logs.containsFragment("api left out, it is not a text"));
    // The warnings give the field's name, never the refused value.
    EXPECT_FALSE(logs.containsFragment("X-Evil"));
}

TEST_F(BackendSettingsFiles, ASecretOthersCanReadIsWarnedAboutAndABrokenFileIsNotRead) {
    // write() sets mode 0600, so the mode has to be widened after it.
    write(std::string(R"({"credential_secret": ")") + kSecret + R"("})");
    ::chmod((folder / BackendSettings::kFileName).c_str(), 0644);
    BackendSettings::load(folder.path());
    EXPECT_TRUE(logs.containsFragment("holds a secret and other users can read it"));

    // Cut off in the middle of a value: nothing is taken from such a file.
    write(R"({"api_key": )");
    const BackendSettings broken = BackendSettings::load(folder.path());
    EXPECT_TRUE(logs.containsFragment("is not one JSON object"));
    EXPECT_TRUE(broken.api_key.empty());
    EXPECT_FALSE(secretLogged());
}
