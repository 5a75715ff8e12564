/*
 * Tests portrait downloads, the texture cache behind them and the queue that fetches files of save
 * data, all against a loopback HTTP server. A portrait takes two steps: a backend call gives an
 * address, then an HTTP request fetches the archive from it. The fixture scripts both answers
 * before it asks, and lets both steps end before a test looks at the result. Boot() plays a
 * restart of the game: the client is built anew, while the server, the device's folder and the
 * sprites received so far carry over.
 */
#include "client/ClientTest.h"
#include "support/LoopbackServer.h"

#include <fmt/core.h>

using namespace client;
using namespace std::string_literals;
using namespace testing;

namespace
{

/// A zip archive that holds a PNG of two red pixels side by side.
const std::string kPortrait =
    "\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x00\x21\x00\x29\x36\x6a\x49\x47\x00\x00\x00\x47\x00\x00\x00\x01\x00"
    "\x00\x00\x70\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08"
    "\x06\x00\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x01\x11\xf7"
    "\x03\xfd\xe3\xc5\xf5\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82\x50\x4b\x01\x02\x14\x03\x14\x00\x00\x00"
    "\x00\x00\x00\x00\x21\x00\x29\x36\x6a\x49\x47\x00\x00\x00\x47\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x80\x01\x00\x00\x00\x00\x70\x50\x4b\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x2f\x00\x00\x00\x66\x00\x00"
    "\x00\x00\x00"s;

constexpr const char* kAddressCall = "GetContentDownloadUrl";

struct Portraits : ClientTest
{
    Portraits() { Boot(); }

    void Boot()
    {
        MakeClient();
        files().OnStart();
        LogIn();
    }

    PlayfabFileManager& files() { return client->playfabFileManager; }

    // A picture that cannot be had never reaches the callback, not even as null, so the size of
    // `sprites` counts successes alone.
    void Retrieve(const std::string& name)
    {
        files().RetrieveImage(name, owner, [this](SpritePtr sprite) { sprites.push_back(sprite); });
    }

    void Download(const std::string& name, int status = 200, const std::string& body = kPortrait)
    {
        // Both answers have to be in place first, because the backend call can go out within
        // RetrieveImage() itself.
        server.Respond(status, body);
        road.Answer(kAddressCall, R"({"URL":")" + server.Url() + R"(/portrait?signature=secret"})");
        Retrieve(name);
        // Asked while the first request is still under way, so that one address and one download
        // must serve both.
        Retrieve(name);
        // The address has to arrive before there is an HTTP request to finish.
        Settle();
        machine.FinishHttp();
    }

    LoopbackServer server;
    std::vector<SpritePtr> sprites;
};

TEST_F(Portraits, AreDownloadedOnceAndAfterAReloadComeFromTheDevice)
{
    Download("Opener");
    Download("Spinner");
    EXPECT_EQ(road.sent.at(0).request["Key"].AsString(), "Photos/Footballers/Opener.png.zip");
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(sprites, SizeIs(4));

    files().SaveCache();
    Boot();
    sprites.clear();
    Retrieve("Opener");
    ASSERT_THAT(sprites, SizeIs(1));
    EXPECT_EQ(sprites[0]->width, 2);
    EXPECT_EQ(sprites[0]->texture->GetPixel(1, 0).r, 1);
    EXPECT_THAT(road.sent, IsEmpty());

    // A save lists only what this run has asked for.
    files().SaveCache();
    // The second run asked for Opener alone, so its save drops Spinner although the first run had
    // listed it.
    Boot();
    EXPECT_TRUE(files().textureCache->Contains("Opener"));
    EXPECT_FALSE(files().textureCache->Contains("Spinner"));
}

TEST_F(Portraits, OneWhoseFileIsDamagedIsFetchedAndSavedAgain)
{
    Download("Opener");
    files().SaveCache();
    Boot();
    machine.folder.Write("Photos/Opener.zip", "damaged");
    Download("Opener");
    files().SaveCache();
    Boot();
    Retrieve("Opener");
    // Two sprites come from each Download() and one from the last Retrieve(), which the repaired
    // cache serves without a third request.
    EXPECT_THAT(sprites, SizeIs(5));
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(Portraits, AMissingOneIsAWarningWithoutItsAddress)
{
    Retrieve("");
    Retrieve("Opener");
    Settle();
    Download("Opener", 404);
    Download("Opener", 200, "no archive");
    EXPECT_THAT(sprites, IsEmpty());
    // Six requests were made, but the pair within a Download() shares one warning: the empty name,
    // the missing address, the 404 and the unreadable body make four.
    EXPECT_THAT(machine.log.Texts(LogType::Warning), SizeIs(4));
    // The scripted address carries this word in its query, so it would turn up if a warning quoted
    // the address.
    EXPECT_FALSE(machine.log.Contains("secret"));
    EXPECT_THAT(dialogs.backendErrors, IsEmpty());
}

TEST_F(Portraits, AHundredAddressesAreAskedForInAMinute)
{
    for (int i = 0; i < 250; ++i)
        Retrieve(std::to_string(i));
    // The first hundred go out before any time passes, the rest as each minute ends. The last
    // keys, 99, 199 and 249, show that names leave in the order they were asked for.
    for (const size_t expected : {100, 200, 250})
    {
        ASSERT_THAT(road.Calls(kAddressCall), SizeIs(expected));
        EXPECT_EQ(road.sent.back().request["Key"].AsString(), files().ImageNameToApiKey(std::to_string(expected - 1)));
        RunSeconds(61);
    }
}

TEST_F(Portraits, TheCachesListIsReadUpToItsFirstFaultAndCannotLeadOutOfTheFolder)
{
    const std::string picture = Picture(100, 1, std::vector<uint8_t>(400)).EncodeToPng();
    machine.folder.Write("Photos/sheet.zip", picture);
    machine.folder.Write("outside.zip", picture);
    // `last` names the final member of the entry. With anything but "pivotY" the entry lacks a
    // member that the cache needs.
    const auto entry = [&](const char* key, const char* file, const char* last) {
        return fmt::format(R"({{"key":"{}","texturePath":"{}/{}","x":90,"y":0,"width":20,"height":1,"pivotX":0,)"
                           R"("pixelsPerUnit":100,"{}":0}})",
                           key, machine.folder.root().string(), file, last);
    };
    machine.folder.Write("Photos/metadata.json",
                         fmt::format("[{},{},{},{}]", entry("A", "Photos/sheet.zip", "pivotY"),
                                     entry("B", "outside.zip", "pivotY"), entry("C", "Photos/sheet.zip", "other"),
                                     entry("D", "Photos/sheet.zip", "pivotY")));

    TextureCache cache(Folder(machine.folder.PathOf("Photos")));
    // The entry starts at 90 and is 20 wide, which would end at 110 in a sheet of 100, so the
    // sprite is moved back to 80.
    EXPECT_THAT(cache.RequestSprite("A"), Pointee(Field(&Sprite::x, 80)));
    // An entry is listed without a look at where its file lies; the path is refused when the
    // sprite is asked for.
    EXPECT_TRUE(cache.Contains("B"));
    EXPECT_FALSE(cache.RequestSprite("B"));
    // Reading stops at C, so D is lost too, although it is well formed.
    EXPECT_FALSE(cache.Contains("C") || cache.Contains("D"));
    EXPECT_THROW(cache.Store("A", {}), std::invalid_argument);
}

using FileQueue = ClientTest;

TEST_F(FileQueue, HandsOverTheBytesOrNothingAndAReloadDropsWhatIsUnderWay)
{
    LoopbackServer server;
    server.Respond(200, "scorebook");
    const auto fetch = [&](const std::string& name) {
        // Shared by both callbacks, which run after this lambda has returned.
        const auto bytes = std::make_shared<std::string>();
        client->saveDataManager.GetFile({.fileName = name,
                                         .response = {{"listed", server.Url()}},
                                         .callback = [bytes](const auto& data) { *bytes = data.value_or("nothing"); },
                                         .OnComplete = [this, bytes] { heard.push_back(*bytes); }});
    };
    fetch("listed");
    client->saveDataManager.OnReload();
    fetch("listed");
    fetch("unlisted");
    machine.FinishHttp();
    ASSERT_TRUE(machine.RunUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return heard.size() >= 2;
    }));
    // The fetch made before OnReload() must stay silent, or a third entry could appear. The other
    // two may finish in either order.
    EXPECT_THAT(heard, UnorderedElementsAre("scorebook", "nothing"));
}

}
