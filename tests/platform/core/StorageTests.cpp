/*
 * Checks files, resources and preferences on a real temporary folder, including what remains after
 * a failed write, a restart or a damaged file. Writing goes through drafts, so a file is either
 * the former one or the new one. Starting the platform tidies its folder, and TestPlatform
 * restarts stand in for closing and reopening the game.
 */
#include "platform/core/Files.h"
#include "platform/core/Platform.h"
#include "platform/core/Preferences.h"
#include "platform/core/Resources.h"
#include "support/TestPlatform.h"

#include <csignal>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace
{

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Folder, NoNameLeadsOutOfIt)
{
    const TemporaryFolder folder;
    // "a/.." leads back to the folder itself, which is no file name. The s suffix keeps the zero
    // byte inside the last name; without it the name would end at "a".
    for (const std::string& name : {"../save"s, "a/../../save"s, "/tmp/save"s, ""s, "."s, "a/.."s, "a\0b"s})
    {
        EXPECT_THROW(folder.Write(name, "x"), FileError) << name;
        EXPECT_THROW(folder.Remove(name), FileError) << name;
    }
    // Dots are allowed as long as the path stays inside.
    folder.Write("cache/a/../portrait", "x");
    EXPECT_EQ(folder.Read("cache/portrait"), "x");
    EXPECT_EQ(folder.Read("cache/other"), std::nullopt);
}

TEST(Folder, AWriteThatRunsOutOfRoomLeavesTheFormerFileWhole)
{
    const TemporaryFolder folder;
    folder.Write("save", "good");

    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // The hard limit is left as it was, so that the soft one can be raised again afterwards.
    const rlimit small{100, former.rlim_max};
    // Going over the limit would otherwise end the process with a signal; ignored, it becomes a
    // failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(folder.Write("save", std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &former);

    EXPECT_EQ(folder.Read("save"), "good");
    // The unfinished draft must be gone as well.
    EXPECT_THAT(folder.List(), ElementsAre("save"));
}

mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat status = {};
    stat(path.c_str(), &status);
    // Keeps the permission bits and drops those for the file type.
    return status.st_mode & 07777;
}

TEST(Folder, ItsFilesAreThePlayersAloneAndADeadWritersDraftsGoAtStart)
{
    const TemporaryFolder folder;
    // With no mask the modes below come from the code that creates the files and not from the
    // process's settings.
    const mode_t formerMask = umask(0);
    folder.Write("device/device-id.json", "\"id\"");
    umask(formerMask);
    EXPECT_EQ(ModeOf(folder.PathOf("device")), 0700u);
    EXPECT_EQ(ModeOf(folder.PathOf("device/device-id.json")), 0600u);

    // No process has a number this high.
    const std::string deadDraft = ".draft-999999999-3", liveDraft = fmt::format(".draft-{}-1", getpid());
    for (const std::string& name : {deadDraft, "cache/" + deadDraft, liveDraft, ".draft-notes"s})
        folder.Write(name, "x");
    // Opened up on purpose, to see that the start narrows it to 0700.
    chmod(folder.root().c_str(), 0755);
    {
        const VirtualClock clock(MakeDateTime(2026, 3, 2));
        const Platform platform(clock, folder.root(), {});
    }
    EXPECT_EQ(ModeOf(folder.root()), 0700u);
    EXPECT_FALSE(folder.Exists(deadDraft));
    EXPECT_FALSE(folder.Exists("cache/" + deadDraft));
    EXPECT_TRUE(folder.Exists(liveDraft)) << "It may belong to a write under way";
    EXPECT_TRUE(folder.Exists(".draft-notes"));
}

TEST(Resources, AreFoundWithoutTheirEnding)
{
    // The name is given without the file's ending, and an unknown one gives nothing instead of
    // throwing.
    EXPECT_THAT(ReadResource("Data/Localisation/Localisation").value_or(""), testing::StartsWith("ID,"));
    EXPECT_EQ(ReadResource("Data/Nothing"), std::nullopt);
}

TEST(Preferences, SurviveARestartWithTheirKinds)
{
    TestPlatform device;
    // Has what a CSV file must quote or keep exactly: outer spaces, quotes, a comma, a line break
    // and a zero byte.
    const std::string awkward = " \"a\",\r\n\0b "s;
    device->preferences.SetInt("LoggedIn", -1);
    device->preferences.SetFloat("Volume", 0.1f);
    device->preferences.SetString("Note", awkward);
    device->preferences.SetString("Gone", "x");
    device->preferences.Save();
    // Comes after Save, so its absence below shows that a restart keeps later changes too.
    device->preferences.DeleteKey("Gone");

    device.Restart();
    EXPECT_EQ(device->preferences.GetInt("LoggedIn"), -1);
    EXPECT_EQ(device->preferences.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(device->preferences.GetString("Note"), awkward);
    // "Volume" was stored as a float, so reading it as an int gives the default.
    EXPECT_EQ(device->preferences.GetInt("Volume", 7), 7);
    EXPECT_FALSE(device->preferences.HasKey("Gone"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten)
{
    TestPlatform device;
    // In turn: empty, without the closing "end", a number that is none, a quote left open, and a
    // row with too few fields. The valid first row must not be used in any of them.
    const std::string damaged[] = {"", "a,int,1\n", "a,int,one\nend\n", "a,int,1\nb,\"int\nend\n", "a,int,1\nb\nend\n"};
    for (const std::string& text : damaged)
    {
        device.folder.Write(Preferences::kFileName, text);
        device.Restart();
        EXPECT_FALSE(device->preferences.HasKey("a")) << text;
        device->preferences.SetInt("b", 2);
        device->preferences.Save();
    }
    // Every damaged text has a numbered file of its own, and the one more is the current
    // preferences file.
    EXPECT_EQ(device.folder.List().size(), std::size(damaged) + 1);
    EXPECT_EQ(device.folder.Read("preferences.csv.2.damaged"), damaged[1]);
    EXPECT_THAT(device.log.Errors(), testing::IsEmpty());
}

}
