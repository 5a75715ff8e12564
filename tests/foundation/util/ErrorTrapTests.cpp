/*
 * Checks which logged failures ErrorTrap passes on to the player's dialog, and when. The fixture
 * ties a trap to a dialog that only records headers, and the tests then log through Debug, Logger
 * and the other helpers. While the dialog is not ready, errors wait for a later frame.
 */
#include "foundation/util/Debug.h"
#include "foundation/util/ErrorTrap.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

struct RecordingDialog : ErrorDialog
{
    bool CanShow() const override { return isReady; }
    void Show(const std::string& header, const std::string&) override { headers.push_back(header); }

    bool isReady = true;
    std::vector<std::string> headers;
};

struct ErrorTrapTest : testing::Test
{
    TestPlatform platform;
    RecordingDialog dialog;
    // Holds on to dialog, so it is declared last and destroyed first.
    ErrorTrap trap{dialog};
};

}

TEST_F(ErrorTrapTest, FailuresOpenTheDialogWithinTheLoggingCall)
{
    Debug::LogErrorFormat("Lost ball {0}", 6);
    GameUtility::Assert(true);
    GameUtility::Assert(false);
    RunAndLogExceptions([] { throw std::runtime_error("Escaped"); });
    // No frame has run, so the headers must have arrived during the calls themselves.
    EXPECT_THAT(dialog.headers, ElementsAre("Lost ball 6", "Assertion failed", "Escaped"));
}

TEST_F(ErrorTrapTest, NotesHandledFailuresAndOtherThreadsNeverReachThePlayer)
{
    Debug::Log("error");
    Debug::LogWarning("error");
    Debug::LogError("This one was [handled]");
    // The mark counts in the second text too, not just in the message.
    Logger::Write(LogType::Exception, "Failure", "in [handled] code");
    std::thread([] { Debug::LogError("In the background"); }).join();
    // Frames are run so that an error kept for later would show up here.
    platform.RunFrames(2);
    EXPECT_THAT(dialog.headers, IsEmpty());
}

TEST_F(ErrorTrapTest, AHandledFailureIsLoggedPlainlyAndThenMarked)
{
    DebugUtility::LogExceptionSilent(std::runtime_error("No advert"));
    const auto entries = platform.log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[0].condition, "No advert");
    EXPECT_EQ(entries[1].type, LogType::Exception);
    EXPECT_EQ(entries[1].condition, "[handled] No advert");
    EXPECT_THAT(dialog.headers, IsEmpty());
}

TEST_F(ErrorTrapTest, ErrorsWaitForTheScreensAndAreEachShownOnce)
{
    dialog.isReady = false;
    for (const char* text : {"First", "Second", "Third"})
        Debug::LogError(text);
    platform.RunFrames(100);
    EXPECT_THAT(dialog.headers, IsEmpty());

    dialog.isReady = true;
    platform.RunFrames(1);
    // One frame shows all that waited; the next five add nothing.
    EXPECT_EQ(dialog.headers.size(), 3u);
    platform.RunFrames(5);
    EXPECT_THAT(dialog.headers, ElementsAre("First", "Second", "Third"));
}
