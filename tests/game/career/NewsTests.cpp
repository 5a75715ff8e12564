#include "game/GameTest.h"
#include "game/career/NewsManager.h"
#include "support/LoopbackServer.h"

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
    game().newsManager.ReadNews("unknown");
    EXPECT_EQ(game().newsManager.GetLatestNewsCount(), 1);

    clock.Advance(std::chrono::days(1));
    Launch().EnterGame();
    EXPECT_EQ(game().save().newsUserData->news.size(), 2u);
    EXPECT_EQ(game().newsManager.GetLatestNewsCount(), 1);

    bool hasCompleted = false;
    game().newsManager.ClaimCompensation("welcome", [&] { hasCompleted = true; });
    EXPECT_TRUE(hasCompleted);
    EXPECT_FALSE(ui().isLoadingShown);
}

TEST_F(NewsTest, AnArticleWithoutATranslationFallsBackOnItsOwnTexts)
{
    const std::pair<std::string, std::string> buttons[] = {{"Visit|there", "Visit"}, {"", "WebLink"}, {"|there", "Go"}};
    for (const auto& [parameter, text] : buttons)
    {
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
        server.Respond([&c, seen = std::make_shared<int>()](const HttpRequest&) {
            return (*seen)++ < c.brokenConnections ? "" : c.answer;
        });
        game().Apply(NewsUserData{{{.newsID = c.id, .imageURL = server.Url()}}});
        const auto& news = game().newsManager.News();
        ASSERT_TRUE(run->RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return news.contains(c.id);
        }));
        EXPECT_EQ(news.at(c.id)->image != nullptr, c.hasPicture) << c.id;
        EXPECT_EQ(server.Requests().size(), c.requests) << c.id;
    }
}

}
}
