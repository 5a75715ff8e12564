#include "platform/core/Files.h"
#include "platform/core/Preferences.h"
#include "platform/core/Resources.h"
#include "support/TestPlatform.h"

#include <csignal>
#include <sys/resource.h>

#include <gmock/gmock.h>

namespace
{

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Folder, NoNameLeadsOutOfIt)
{
    const TemporaryFolder folder;
    for (const std::string& name : {"../save"s, "a/../../save"s, "/tmp/save"s, ""s, "."s, "a/.."s, "a\0b"s})
    {
        EXPECT_THROW(folder.Write(name, "x"), FileError) << name;
        EXPECT_THROW(folder.Remove(name), FileError) << name;
    }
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
    const rlimit small{100, former.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(folder.Write("save", std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &former);

    EXPECT_EQ(folder.Read("save"), "good");
    EXPECT_THAT(folder.List(), ElementsAre("save"));
}

TEST(Resources, AreFoundWithoutTheirEnding)
{
    EXPECT_THAT(ReadResource("Data/Localisation/Localisation").value_or(""), testing::StartsWith("ID,"));
    EXPECT_EQ(ReadResource("Data/Nothing"), std::nullopt);
}

TEST(Preferences, SurviveARestartWithTheirKinds)
{
    TestPlatform device;
    const std::string awkward = " \"a\",\r\n\0b "s;
    device->preferences.SetInt("LoggedIn", -1);
    device->preferences.SetFloat("Volume", 0.1f);
    device->preferences.SetString("Note", awkward);
    device->preferences.SetString("Gone", "x");
    device->preferences.Save();
    device->preferences.DeleteKey("Gone");

    device.Restart();
    EXPECT_EQ(device->preferences.GetInt("LoggedIn"), -1);
    EXPECT_EQ(device->preferences.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(device->preferences.GetString("Note"), awkward);
    EXPECT_EQ(device->preferences.GetInt("Volume", 7), 7);
    EXPECT_FALSE(device->preferences.HasKey("Gone"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten)
{
    TestPlatform device;
    const std::string damaged[] = {"", "a,int,1\n", "a,int,one\nend\n", "a,int,1\nb,\"int\nend\n", "a,int,1\nb\nend\n"};
    for (const std::string& text : damaged)
    {
        device.folder.Write(Preferences::kFileName, text);
        device.Restart();
        EXPECT_FALSE(device->preferences.HasKey("a")) << text;
        device->preferences.SetInt("b", 2);
        device->preferences.Save();
    }
    EXPECT_EQ(device.folder.List().size(), std::size(damaged) + 1);
    EXPECT_EQ(device.folder.Read("preferences.csv.2.damaged"), damaged[1]);
    EXPECT_THAT(device.log.Errors(), testing::IsEmpty());
}

}
