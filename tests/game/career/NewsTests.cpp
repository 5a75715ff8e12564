/*
 * Checks which news articles count as unread, which texts they show, and how their pictures are
 * fetched. The picture tests run real loopback HTTP servers, set CONTENT_ADDRESS and then apply a
 * news record, which starts the fetch. An article is listed once its picture has either arrived or
 * been given up, so waiting for the article is enough before looking at the image and the
 * requests.
 */
#include "game/GameTest.h"
#include "game/career/NewsManager.h"
#include "support/LoopbackServer.h"

#include <fmt/format.h>

namespace game
{
namespace
{

using namespace model;
using NewsTest = GameTest;

TEST_F(NewsTest, ArticlesAreThereFromTheStartAndStayReadOnALaterDay)
{
    ASSERT_EQ(game().newsManager.GetLatestNewsCount(), 2);
    EXPECT_EQ(game().newsManager.News().at("welcome")->title, "Welcome to the club");
    game().newsManager.ReadNews("welcome");
    // An unknown id is ignored: two articles less the one really read leaves one.
    game().newsManager.ReadNews("unknown");
    EXPECT_EQ(game().newsManager.GetLatestNewsCount(), 1);

    clock.Advance(std::chrono::days(1));
    Launch().EnterGame();
    EXPECT_EQ(game().save().newsUserData->news.size(), 2u);
    EXPECT_EQ(game().newsManager.GetLatestNewsCount(), 1);

    bool hasCompleted = false;
    game().newsManager.ClaimCompensation("welcome", [&] { hasCompleted = true; });
    // No frame has run since the claim, so the completion must have come from within the call
    // itself.
    EXPECT_TRUE(hasCompleted);
    EXPECT_FALSE(ui().isLoadingShown);
}

TEST_F(NewsTest, AnArticleWithoutATranslationFallsBackOnItsOwnTexts)
{
    // The button shows the part of the parameter before the bar. Without a parameter it shows the
    // name of the action type, and with nothing before the bar it shows "Go".
    const std::pair<std::string, std::string> buttons[] = {{"Visit|there", "Visit"}, {"", "WebLink"}, {"|there", "Go"}};
    for (const auto& [parameter, text] : buttons)
    {
        // The one translation is French, which is not the language of the test, so the article's
        // own title is kept. With no end time set, the remaining time is zero.
        const NewsItem item({.title = "Own",
                             .actionType = NewsActionType::WebLink,
                             .actionParameter = parameter,
                             .localisedData = {{"French", "Titre", "Texte", "Voir"}}});
        EXPECT_EQ(item.title, "Own");
        EXPECT_EQ(item.actionText, text);
        EXPECT_EQ(item.GetActionRemainingTime(game().now()), TimeSpan::zero());
    }
}

TEST_F(NewsTest, APictureIsAskedForSixTimesAtMostAndOnlyAfterAFailedConnection)
{
    const std::string picture = LoopbackServer::Answer(200, Picture(1, 1, {1, 2, 3, 255}).EncodeToPng());
    // Six requests are the limit. Five broken connections leave the sixth to succeed, and six use
    // them all up. A 404 or a body that is no picture is a proper answer, so it is not asked for
    // again, and the article appears without an image.
    const struct
    {
        std::string id;
        int brokenConnections;
        std::string answer;
        size_t requests;
        bool hasPicture;
    } cases[] = {
        {"late", 5, picture, 6, true},
        {"too late", 6, picture, 6, false},
        {"missing", 0, LoopbackServer::Answer(404), 1, false},
        {"damaged", 0, LoopbackServer::Answer(200, "no picture"), 1, false},
    };
    for (const auto& c : cases)
    {
        LoopbackServer server;
        // The count sits behind a shared pointer so that it carries over from one request to the
        // next, even if the handler is copied. An empty answer breaks the connection.
        server.Respond([&c, seen = std::make_shared<int>()](const HttpRequest&) {
            return (*seen)++ < c.brokenConnections ? "" : c.answer;
        });
        run->platform.settings.Set("CONTENT_ADDRESS", server.Url() + "/news");
        game().Apply(
            NewsUserData{{{.newsID = c.id, .imageURL = fmt::format("{}/news/{}.png", server.Url(), &c - cases)}}});
        const auto& news = game().newsManager.News();
        ASSERT_TRUE(run->RunUntil([&] {
            // The loopback server answers in real time, which the game's frames would otherwise
            // outrun.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return news.contains(c.id);
        }));
        EXPECT_EQ(news.at(c.id)->image != nullptr, c.hasPicture) << c.id;
        EXPECT_EQ(server.Requests().size(), c.requests) << c.id;
    }
}

TEST_F(NewsTest, APictureIsFetchedOnlyFromBelowTheContentAddressAndNoFurther)
{
    const std::string picture = LoopbackServer::Answer(200, Picture(1, 1, {1, 2, 3, 255}).EncodeToPng());
    LoopbackServer content, elsewhere;
    // This redirect starts at a permitted address and leads to the other server, so following it
    // would show up in that server's requests.
    content.Respond([&](const HttpRequest& request) {
        return request.url == "/news/moved.png"
                   ? fmt::format("HTTP/1.1 302 -\r\nLocation: {}/a.png\r\nContent-Length: 0\r\n\r\n", elsewhere.Url())
                   : picture;
    });
    elsewhere.Respond([&](const HttpRequest&) { return picture; });
    // The setting works as a folder, not as a mere prefix: /newsroom begins with the same letters
    // as /news but lies outside it. An empty setting permits no address, and one with a space is
    // turned down.
    const struct
    {
        std::string setting;
        std::string address;
        bool hasPicture;
    } cases[] = {
        {content.Url() + "/news", content.Url() + "/news/a.png", true},
        {"", content.Url() + "/news/b.png", false},
        {content.Url() + "/news", elsewhere.Url() + "/news/c.png", false},
        {content.Url() + "/news", content.Url() + "/newsroom/d.png", false},
        {content.Url() + "/news", content.Url() + "/news/e f.png", false},
        {content.Url() + "/news", content.Url() + "/news/moved.png", false},
    };
    for (const auto& c : cases)
    {
        run->platform.settings.Set("CONTENT_ADDRESS", c.setting);
        const std::string id = c.address.substr(c.address.rfind('/') + 1);
        game().Apply(NewsUserData{{{.newsID = id, .imageURL = c.address}}});
        const auto& news = game().newsManager.News();
        ASSERT_TRUE(run->RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return news.contains(id);
        }));
        EXPECT_EQ(news.at(id)->image != nullptr, c.hasPicture) << c.address;
    }
    EXPECT_THAT(elsewhere.Requests(), testing::IsEmpty());
    // The two requests are a.png and moved.png. The remaining addresses were refused before
    // anything was sent.
    EXPECT_EQ(content.Requests().size(), 2u);
}

}
}
