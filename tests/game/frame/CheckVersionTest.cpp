// The version check of the updatable start against a loopback server: forced updates on
// inequality only, the store address opened safely, the error dialog for a version file that
// cannot be fetched or read, the update address with its slashes turned, and the version-list
// update with its hand-over and its retry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/procedures/ProcedureCheckResources.h"
#include "game/procedures/ProcedureCheckVersion.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/procedures/ProcedureUpdateVersion.h"
#include "platform/framework/net/UrlOpener.h"
#include "platform/framework/net/WebRequestFailureEventArgs.h"
#include "platform/framework/net/WebRequestSuccessEventArgs.h"
#include "tests/game/frame/UpdateResourcesFixture.h"

namespace {

using game::ProcedureCheckVersion;
using namespace std::chrono_literals;

// Puts a recorder in place of the system's address opener for the length of a test, so that a tap
// on OK is noted in m_Opened and starts no browser.
class CheckVersionTest : public test::UpdatableGameFixture {
protected:
    CheckVersionTest()
    {
        // SetHandler returns the handler it replaces, which is kept for the destructor. Returning
        // true reports the address as opened.
        m_Previous = fw::UrlOpener::SetHandler([this](const std::string& url) {
            m_Opened.push_back(url);
            return true;
        });
    }
    // The recorder holds a pointer to this fixture, so it must be taken out before the fixture is
    // gone.
    ~CheckVersionTest() override { fw::UrlOpener::SetHandler(m_Previous); }

    // The check has been entered and has either held the start on a dialog or gone on.
    bool Settled()
    {
        // The first wait is needed because the second condition is already true before the check
        // has been entered: the start is then in some other procedure.
        return StepUntilIn<ProcedureCheckVersion>() &&
               StepUntil([this] { return DialogShown() || !IsIn<ProcedureCheckVersion>(); });
    }

    std::vector<std::string> m_Opened;
    fw::UrlOpener::Handler m_Previous;
};

TEST_F(CheckVersionTest, ForcedUpdateOnlyWhenAVersionDiffers)
{
    // The flag force is what the server sends, while forced is the outcome expected from it.
    struct Case {
        const char* what;
        bool force;
        const char* latest;
        int latestInternal;
        const char* installed;
        bool forced;
    };
    // In the first case 1.0.9 is offered to an installed 1.0.10. The texts differ, so the update
    // is forced although the installed version is the higher one; no ordering is applied. In the
    // last case both values differ, but without the flag nothing is forced.
    const Case cases[] = {
        {"a newer installed text is still another text", true, "1.0.9", 1, "1.0.10", true},
        {"both equal", true, "1.0.10", 1, "1.0.10", false},
        {"internal numbers differ", true, "1.0.10", 2, "1.0.10", true},
        {"an older internal number also differs", true, "1.0.10", 0, "1.0.10", true},
        {"not forced while both differ", false, "2.0", 7, "1.0.10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::VersionInfo info = Publish(1, {});
        info.ForceUpdate = c.force;
        info.LatestAppVersion = c.latest;
        info.InternalAppVersion = c.latestInternal;
        // Publish returns a record, so changes to it reach the server only when the version file
        // is put again.
        PutVersionFile(info);
        // The installed version is set through the callback of Start, because it has to be in
        // place before the check compares it.
        Start([&](game::GameApp&) { Procedure<ProcedureCheckVersion>()->SetApplicationVersion(c.installed); });
        ASSERT_TRUE(Settled());
        if (c.forced) {
            EXPECT_TRUE(IsIn<ProcedureCheckVersion>());
            EXPECT_TRUE(OKShown());
            EXPECT_TRUE(CancelShown());
            // Stepping on for a while shows that the dialog really holds the start and is not just
            // passed on the way.
            StepFor(100ms);
            EXPECT_TRUE(IsIn<ProcedureCheckVersion>());  // the start waits on the dialog
        } else {
            EXPECT_FALSE(DialogShown());
            EXPECT_TRUE(StepUntilIn<game::ProcedureMenu>());
        }
    }
}

TEST_F(CheckVersionTest, ForcedUpdateDialogOpensOnlyAWebAddressAndCancelQuits)
{
    game::VersionInfo info = Publish(1, {});
    info.ForceUpdate = true;
    info.LatestAppVersion = "99.0";
    PutVersionFile(info);

    // No store address: OK does nothing and the dialog stays.
    Start();
    ASSERT_TRUE(StepUntil([this] { return DialogShown(); }));
    EXPECT_TRUE(Tap("OKButton"));
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_TRUE(DialogShown());
    EXPECT_FALSE(QuitRequested());
    EXPECT_TRUE(Tap("CancelButton"));
    EXPECT_TRUE(QuitRequested());

    // A store address is opened each time OK is tapped; anything but http or https never is.
    WriteBuildInfo("https://store.example/longshot?id=1");
    // The address belongs to the build information, so that is written first and the game started
    // anew to read it.
    Start();
    ASSERT_TRUE(StepUntil([this] { return DialogShown(); }));
    EXPECT_TRUE(Tap("OKButton"));
    EXPECT_TRUE(Tap("OKButton"));
    // Two taps give two entries, so the dialog neither closes nor ignores the second tap.
    EXPECT_EQ(m_Opened,
              (std::vector<std::string>{"https://store.example/longshot?id=1", "https://store.example/longshot?id=1"}));
    EXPECT_TRUE(DialogShown());

    m_Opened.clear();
    WriteBuildInfo("file:///bin/sh; rm -rf ~");
    Start();
    ASSERT_TRUE(StepUntil([this] { return DialogShown(); }));
    EXPECT_TRUE(Tap("OKButton"));
    // The recorder was not even called: the address is turned down before it reaches the handler.
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_FALSE(QuitRequested());
}

TEST_F(CheckVersionTest, UnreadableOrMissingVersionFileHoldsTheStartOnTheErrorDialog)
{
    // With status 200 the transfer itself succeeds, so the failure has to come from reading the
    // body. The huge case carries a 2 MiB text, and the nested one opens 100000 arrays, which a
    // parser that recurses without a limit would pay for with its stack.
    const struct {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"not JSON", "<html>maintenance</html>", 200},
        {"not an object", "[1, 2, 3]", 200},
        {"a member of the wrong type", "{\"InternalResourceVersion\": \"7\"}", 200},
        {"empty", "", 200},
        {"huge", "{\"LatestAppVersion\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}", 200},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']'), 200},
        {"missing", "gone", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Server.Put(VersionFilePath(), c.body, c.status);
        Start();
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(IsIn<ProcedureCheckVersion>());
        EXPECT_TRUE(OKShown());
        // There is only OK here, in contrast to the forced update, and it quits.
        EXPECT_FALSE(CancelShown());
        EXPECT_FALSE(QuitRequested());
        EXPECT_TRUE(Tap("OKButton"));
        EXPECT_TRUE(QuitRequested());
    }

    // A server that never answers: the request times out and the player is told.
    m_Server.NeverAnswer(VersionFilePath());
    Start();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(IsIn<ProcedureCheckVersion>());
    EXPECT_TRUE(OKShown());
}

TEST_F(CheckVersionTest, AnswersToOtherRequestsChangeNothing)
{
    m_Server.Put(VersionFilePath(), "{}");
    // The check's own request stays open, so during the test only the two events made by hand
    // could change its state.
    m_Server.NeverAnswer(VersionFilePath());
    Start();
    ASSERT_TRUE(StepUntilIn<ProcedureCheckVersion>());
    ProcedureCheckVersion& check = *Procedure<ProcedureCheckVersion>();

    // This record would force an update if the check took it, so an answer wrongly accepted would
    // show as a dialog.
    game::VersionInfo forced;
    forced.ForceUpdate = true;
    forced.LatestAppVersion = "99";
    const std::string json = forced.ToJson();
    // Only the address of this variable matters: as user data it marks the events as belonging to
    // another requester.
    int someoneElse = 0;
    check.OnWebRequestSuccess(
        nullptr, *fw::WebRequestSuccessEventArgs::Create(
                     1, "http://elsewhere/", std::vector<std::uint8_t>(json.begin(), json.end()), &someoneElse));
    check.OnWebRequestFailure(nullptr,
                              *fw::WebRequestFailureEventArgs::Create(2, "http://elsewhere/", "down", &someoneElse));
    StepFor(50ms);
    // The success event must leave no version information, and the failure event must not raise
    // the error dialog.
    EXPECT_FALSE(check.GetVersionInfo().has_value());
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(IsIn<ProcedureCheckVersion>());
}

TEST_F(CheckVersionTest, VersionListIsUpdatedFromTheAddressWithItsBackslashesTurned)
{
    game::VersionInfo info = Publish(4, {{"config/Extra.txt", "extra"}});
    std::string windowsStyle = info.UpdatePrefixUri;
    std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
    info.UpdatePrefixUri = windowsStyle;
    PutVersionFile(info);
    Start();

    ASSERT_TRUE(StepUntilIn<game::ProcedureUpdateVersion>());
    // The four numbers were handed over and are gone once the update has entered.
    for (const auto name : {ProcedureCheckVersion::VERSION_LIST_LENGTH, ProcedureCheckVersion::VERSION_LIST_HASH_CODE,
                            ProcedureCheckVersion::VERSION_LIST_COMPRESSED_LENGTH,
                            ProcedureCheckVersion::VERSION_LIST_COMPRESSED_HASH_CODE}) {
        EXPECT_FALSE(Machine().HasData(name)) << name;
    }
    EXPECT_EQ(game::GameManager::Resource()->UpdatePrefixUri(), PrefixUri());
    ASSERT_TRUE(StepUntilIn<game::ProcedureMenu>());
    EXPECT_EQ(ReadFile(ReadWritePath() / "config" / "Extra.txt"), "extra");

    // The next start finds the list current and goes straight to the resource check.
    m_Server.ResetHits();
    Start();
    // Waiting for either procedure makes a wrong turn show up at once in the next line, instead of
    // as a wait that runs out.
    ASSERT_TRUE(
        StepUntil([this] { return IsIn<game::ProcedureCheckResources>() || IsIn<game::ProcedureUpdateVersion>(); }));
    EXPECT_TRUE(IsIn<game::ProcedureCheckResources>());
    ASSERT_TRUE(StepUntilIn<game::ProcedureMenu>());
    EXPECT_EQ(m_Server.TotalHits(), 1);  // the version file alone
}

TEST_F(CheckVersionTest, FailedVersionListDownloadOffersRetryOrQuit)
{
    const game::VersionInfo info = Publish(2, {});
    // The file name of the list contains the hash of its content, so the path is derived from the
    // published record.
    const std::string list =
        std::string(kServerFolder) + "res/" + fw::ResourceUpdater::VersionListFileName(info.VersionListHashCode);
    const std::string body = m_Server.Body(list);
    // The file is found under its proper name, so the request succeeds and it is the content that
    // gets refused. The good body was saved before this line to be put back later.
    m_Server.Put(list, "this is not the list");
    Start();
    ASSERT_TRUE(StepUntilIn<game::ProcedureUpdateVersion>());
    ASSERT_TRUE(StepUntil([this] { return DialogShown(); }));
    EXPECT_TRUE(OKShown());
    EXPECT_TRUE(CancelShown());
    EXPECT_TRUE(IsIn<game::ProcedureUpdateVersion>());

    // The list is restored before the tap, because OK starts the download again.
    m_Server.Put(list, body);
    EXPECT_TRUE(Tap("OKButton"));
    EXPECT_FALSE(FormShown());
    EXPECT_TRUE(StepUntilIn<game::ProcedureMenu>());
    EXPECT_FALSE(QuitRequested());
}

}  // namespace
