/*
 * Tests what the host keeps on disk and the services built on it, each test in a temporary folder
 * of its own. Files reads and writes below a data folder and reads shipped files from an assets
 * folder; preferences, sounds and the device identity all go through it. Tests plant or damage
 * files directly with put, then look at the results through the services. The log is part of what
 * is tested: complaints are taken and compared, and a leftover one fails the test. Publisher adds
 * a clock and delayed calls, because the SDK answers in a later frame.
 */
#include "Host/LogLines.h"
#include "Host/Services/AnalyticsAgent.h"
#include "Host/Services/AudioDevice.h"
#include "Host/Services/CallManager.h"
#include "Host/Services/Clock.h"
#include "Host/Services/Files.h"
#include "Host/Services/Preferences.h"
#include "Host/Services/SDKManager.h"
#include "Host/Services/SoundManager.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>

namespace annals {
namespace {

namespace fs = std::filesystem;
using namespace testing;

struct Storage : Test {
    // A test that provokes complaints must take them before it ends, or this check fails. Quiet
    // tests therefore need no check of their own.
    ~Storage() override { EXPECT_THAT(lines.takeComplaints(), IsEmpty()); }

    // Writes past Files, so that a test can plant content that Files itself would refuse or would
    // write differently.
    void put(const fs::path& file, std::string_view text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The folders and Files below are built from this path, so it has to be declared first; it is
    // also destroyed after them.
    TempDir root;
    const fs::path data = root.path() / "data";
    const fs::path assets = root.path() / "assets";
    Log log;
    LogLines lines{log};
    Files files{log, data, assets, programDir()};
};

constexpr fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;

TEST_F(Storage, FilesAreReplacedWholeAndKeptPrivate)
{
    // The explicit length keeps the bytes after the embedded zero, which would otherwise end the
    // string after one character.
    const std::string bytes("a\0\r\n\xff", 5);
    put(assets / "Configs/a.json", "shipped");
    // A file that is absent from the data folder is read from the assets.
    EXPECT_EQ(files.ReadContentFromFile("Configs/a.json"), "shipped");
    EXPECT_EQ(files.ReadContentFromFile("Data/User"), std::nullopt);

    // The first text is 19 bytes long and the second 5, so a write that did not replace the whole
    // file would leave a visible tail.
    ASSERT_TRUE(files.WriteContentToFile("Data/User", "a longer first text"));
    ASSERT_TRUE(files.WriteContentToFile("Data/User", bytes));
    EXPECT_EQ(files.ReadContentFromFile("Data/User"), bytes);
    // The file exists in the data folder, but readAsset does not look there.
    EXPECT_EQ(files.readAsset("Data/User"), std::nullopt);
    EXPECT_EQ(fs::status(data / "Data/User").permissions(), ownerOnly);
}

TEST_F(Storage, FailedWritesWarnOnceInARowAndLeaveNothingBehind)
{
    put(data / "folder/file", "old");
    // The target is a folder, so it cannot be replaced by a file.
    EXPECT_FALSE(files.WriteContentToFile("folder", "new"));
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr((data / "folder").string())));
    EXPECT_FALSE(files.WriteContentToFile("folder/file/below", "new"));
    // The second failure in a row raises no complaint, yet its path still appears in the full log.
    EXPECT_THAT(lines.takeComplaints(), IsEmpty());
    EXPECT_THAT(lines.everything(), HasSubstr((data / "folder/file/below").string()));

    // Once a write works again, the next failure is news.
    ASSERT_TRUE(files.WriteContentToFile("other", "new"));
    EXPECT_FALSE(files.WriteContentToFile("folder", "new"));
    EXPECT_THAT(lines.takeComplaints(), SizeIs(1));
    EXPECT_EQ(files.ReadContentFromFile("folder/file"), "old");
    // The three entries are folder, folder/file and other. A temporary file left by a failed write
    // would make a fourth.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(data), {}), 3);
}

TEST_F(Storage, PathsCannotLeaveTheirFolder)
{
    const fs::path outside = root.path() / "outside";
    put(outside, "private");
    // The folder "a" has to exist in both places, or "a/../../outside" would fail simply because
    // it cannot be resolved, and the test would prove nothing about the refusal.
    fs::create_directories(data / "a");
    fs::create_directories(assets / "a");

    for (const std::string& path : {outside.string(), std::string("a/../../outside")}) {
        EXPECT_EQ(files.ReadContentFromFile(path), std::nullopt);
        EXPECT_EQ(files.readAsset(path), std::nullopt);
        EXPECT_FALSE(files.WriteContentToFile(path, "changed"));
        // One complaint for each of the two reads and the write. The second path gets its full
        // three as well, although no write has succeeded in between.
        EXPECT_THAT(lines.takeComplaints(), SizeIs(3));
    }
    EXPECT_EQ(readWholeFile(outside), "private");
}

TEST_F(Storage, PreferencesSurviveARestartWithTheirTypes)
{
    Preferences first(files, log);
    first.setString("server", "青史一区");
    // This byte is not valid UTF-8. It must not keep the other values, set before and after it,
    // from being saved.
    first.setString("broken", "\xff");
    first.setInt("defeats", -3);
    first.setFloat("volume", 1);

    // The first object is still alive here, so the values must have reached the file when they
    // were set and not at destruction.
    const Preferences second(files, log);
    EXPECT_EQ(second.getString("server"), "青史一区");
    EXPECT_EQ(second.getInt("defeats"), -3);
    EXPECT_EQ(second.getFloat("volume"), 1);
    EXPECT_EQ(second.getString("absent", "1"), "1");
    // The key exists but holds a string, so the integer getter gives the default.
    EXPECT_EQ(second.getInt("server", 9), 9);
}

TEST_F(Storage, DamagedPreferencesWarnOnceAndStartAfresh)
{
    // A truncated object, valid JSON that is not an object, and an empty file.
    for (const char* damaged : {R"({"defeats": 2, "ser)", "[2]", ""}) {
        put(data / "Preferences.json", damaged);
        Preferences preferences(files, log);
        // The 2 that is still legible in the truncated text is not salvaged.
        EXPECT_EQ(preferences.getInt("defeats"), 0);
        preferences.setInt("defeats", 1);
        EXPECT_EQ(Preferences(files, log).getInt("defeats"), 1);
        // This covers both loads of the round: the damaged one complains, and the one after the
        // rewrite must not.
        EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("Preferences.json")));
    }
}

struct MockAudio : AudioDevice {
    MOCK_METHOD(void, playMusic, (const fs::path&), (override));
    MOCK_METHOD(void, stopMusic, (), (override));
    MOCK_METHOD(void, playEffect, (const fs::path&), (override));
};

TEST_F(Storage, SoundsPlayFromTheAssetsAndNeedNoDevice)
{
    put(assets / "Sounds/main.ogg", "");
    put(assets / "Sounds/tap.ogg", "");
    // The strict mock fails on unexpected calls, and each expectation allows one call. The round
    // without a device must therefore not reach it, and "absent" must not be passed on.
    StrictMock<MockAudio> audio;
    EXPECT_CALL(audio, playMusic(assets / "Sounds/main.ogg"));
    EXPECT_CALL(audio, playEffect(assets / "Sounds/tap.ogg"));
    EXPECT_CALL(audio, stopMusic());

    for (AudioDevice* device : std::initializer_list<AudioDevice*>{&audio, nullptr}) {
        SoundManager sounds(log, files, device);
        sounds.PlayMusic("main");
        sounds.PlayEffectNew("tap");
        sounds.PlayEffectNew("absent");
        // The name is remembered even when there is no device to play it.
        EXPECT_EQ(sounds.music(), "main");
        sounds.StopMusic();
        EXPECT_EQ(sounds.music(), "");
        EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("Sounds/absent.ogg")));
    }
}

struct Publisher : Storage {
    void frame()
    {
        clock.advance(1.0 / 60);
        calls.Step();
    }

    /// The user id and token that a fresh start of the game logs in with.
    std::pair<std::string, std::string> logIn()
    {
        std::pair<std::string, std::string> identity;
        // Built anew on each call, so an identity can carry over between two logins only through
        // the files.
        SDKManager sdk(log, files, calls);
        sdk.loginCallback = sdk.owned([&](bool ret, int, const auto& token, const auto& uid, const auto&) {
            EXPECT_TRUE(ret);
            identity = {uid, token};
        });
        sdk.DoLogin();
        // The clock has not moved since the login was requested, so this step must not deliver the
        // answer yet.
        calls.Step();
        EXPECT_EQ(identity.first, "") << "answered in the frame of the call";
        frame();
        EXPECT_EQ(sdk.GetUserId(), identity.first);
        return identity;
    }

    Clock clock;
    CallManager calls{clock};
};

TEST_F(Publisher, KeepsOnePrivateIdentityAndSetsADamagedOneAside)
{
    const auto [uid, token] = logIn();
    // The second start reads the identity that the first one stored.
    EXPECT_THAT(logIn(), Pair(uid, token));
    EXPECT_EQ(fs::status(data / "Device.key").permissions(), ownerOnly);

    // One stray character after the token is enough for the file to count as damaged.
    const std::string damaged = uid + "\n" + token + "?";
    put(data / "Device.key", damaged);
    EXPECT_THAT(logIn(), Pair(Ne(uid), Ne(token)));
    // The damaged content is moved aside byte for byte and not overwritten, so it can still be
    // recovered by hand.
    EXPECT_EQ(files.ReadContentFromFile("Device.key.damaged"), damaged);
    // The complaint names the file but must not reveal the token.
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(AllOf(HasSubstr("Device.key"), Not(HasSubstr(token)))));
}

TEST_F(Publisher, PaysLeavesTheExitToTheGameAndDoesNotEchoALogout)
{
    SDKManager sdk(log, files, calls);
    std::vector<std::string> answers;
    sdk.payCallback = sdk.owned([&](bool paid) { answers.push_back(paid ? "paid" : "unpaid"); });
    sdk.exitCallback = sdk.owned([&](int code) { answers.push_back(code == QuiloSdk::CHANNEL_EXIT ? "quit" : "ask"); });
    sdk.logoutCallback = sdk.owned([&] { answers.push_back("logged out"); });

    sdk.DoPay({.TotalPrice = 600});
    sdk.DoExit();
    sdk.DoLogout();
    EXPECT_THAT(answers, IsEmpty());
    frame();
    // The exit answer is not CHANNEL_EXIT, so the game has to ask the player itself. The logout
    // callback stays silent because the game requested that logout.
    EXPECT_THAT(answers, ElementsAre("paid", "ask"));
}

TEST_F(Publisher, AnalyticsKeepTheLastEventsOnceStartedAndLogOnlyOnRequest)
{
    AnalyticsAgent analytics(log);
    // Reported before start, so this event is dropped.
    analytics.playerLevel(1);
    analytics.start("secret key", "VZT");
    EXPECT_THAT(analytics.events(), ElementsAre("start VZT"));

    for (int level = 0; level < 1000; ++level)
        analytics.playerLevel(level);
    analytics.setLogEnabled(true);
    analytics.purchase("血钻", 10, 60);
    // Over a thousand events were reported, and the store stays below a hundred.
    EXPECT_LT(analytics.events().size(), 100u);
    // The whole log is this one line: nothing from before the switch was written, the key
    // included.
    EXPECT_EQ(lines.everything(), "Analytics: purchase 血钻 10 60\n");
}

} // namespace
} // namespace annals
