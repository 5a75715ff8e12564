/*
 * Drives the news screen and the news dialog by publishing articles into the career's save,
 * opening the screen, tapping nodes found by name and checking what is then seen. Where a test
 * needs articles of its own, it publishes them before it opens the screen, and then reaches their
 * headers by article id. Most checks read whatever screen is current at that moment, so the order
 * of navigation matters throughout. The later tests also follow an article out of the list: to
 * another screen, to a store section, to a claim or to a web page.
 */
#include "app/App.h"
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "model/save/NewsUserData.h"
#include "model/save/SaveRecords.h"
#include "ui/UiTest.h"
#include "ui/home/dialogs/UINewsDialogBox.h"
#include "ui/home/news/NewsScreen.h"

using namespace ui;
using namespace testing;
using model::NewsActionType;

namespace
{

// The lookups below start from the manager's current screen on each call and keep nothing between
// calls. After an action has led to another screen, a test must come back to the news screen
// before it asks for headers again.
struct NewsScreenTest : UiTest
{
    /// An article published an hour after the career's first, or later by its order.
    static model::NewsDataEntry Article(const std::string& id, int hoursLater = 1)
    {
        model::NewsDataEntry entry;
        entry.newsID = id;
        entry.category = model::NewsCategory::General;
        entry.title = "Title of " + id;
        entry.content = "Body of " + id;
        // The offset sets the place in the list, as later articles stand higher. The base is noon,
        // so 2 gives 14:00 and 7 gives 19:00 on the same day; an offset of 12 or more would change
        // the date that a test may check.
        entry.timestampUTC = ToTicks(MakeDateTime(2026, 3, 2, 12) + std::chrono::hours(hoursLater));
        entry.isNew = true;
        entry.articleType = model::NewsArticleType::Sub;
        return entry;
    }
    /// Adds the articles to those that the career has.
    void Publish(const std::vector<model::NewsDataEntry>& articles)
    {
        // Works on a copy that already holds the career's own articles, so that applying it hands
        // over old and new together. The order of insertion does not decide the order shown:
        // "older" is added ahead of "newest" but is listed below it.
        model::NewsUserData news = *game().save().newsUserData;
        news.news.insert(news.news.end(), articles.begin(), articles.end());
        game().Apply(news);
        Wait();
    }

    NewsScreen& Open()
    {
        GoTo(game::Screen::NewsScreen);
        Wait();
        return screen();
    }
    // Casting to a reference throws std::bad_cast when another kind of screen is current, so a
    // test that has strayed stops here.
    NewsScreen& screen() const { return dynamic_cast<NewsScreen&>(*manager->currentScreen()); }
    // Searches the current screen only; nodes of a dialog are looked up through the dialog's own
    // node.
    scene::Node Find(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }

    std::vector<UINewsScreenArticleHeader*> Headers() const
    {
        std::vector<UINewsScreenArticleHeader*> headers;
        // Takes the direct children in their order, which is what lets the tests check sorting. A
        // child without the header behaviour, or one that is switched off, does not count as
        // shown.
        for (const scene::Node& entry : scene::Node(manager->currentScreen(), "newsHeaderList").children())
            if (auto* header = entry.GetBehaviour<UINewsScreenArticleHeader>(); header && entry.activeSelf())
                headers.push_back(header);
        return headers;
    }
    std::vector<std::string> ShownIDs() const
    {
        std::vector<std::string> ids;
        for (const UINewsScreenArticleHeader* header : Headers())
            ids.push_back(header->currentNews()->newsID);
        return ids;
    }
    void Press(const UINewsScreenArticleHeader& header)
    {
        Tap(scene::Node(&header, "selectButtons"));
        Wait();
    }
    // Finds only headers on show, and the list begins with three, so an article must be among the
    // newest three or this throws with its id. Tests with three articles of their own give them
    // later times than the career's two, which fills those places.
    UINewsScreenArticleHeader& HeaderOf(const std::string& id) const
    {
        for (UINewsScreenArticleHeader* header : Headers())
            if (header->currentNews()->newsID == id)
                return *header;
        throw std::out_of_range(id);
    }
};

TEST_F(NewsScreenTest, ThreeArticlesShowAtATimeNewestFirstWithTheRestToLoad)
{
    // The career's own two share a time, and keep their order below the newer ones.
    const std::vector<std::string> own = {"welcome", "mission-tips"};
    Open();
    // Two articles are fewer than the three shown at a time, so there is nothing left to load.
    EXPECT_THAT(ShownIDs(), ElementsAreArray(own));
    EXPECT_FALSE(Find("loadMoreButton").IsSeen());
    EXPECT_FALSE(Find("noNewsContainer").IsSeen());

    GoTo(game::Screen::HomeScreen);
    Publish({Article("older", 1), Article("newest", 3)});
    Open();
    // Four articles now exist and three fit. Of the two that share a time, "welcome" keeps its
    // lead and "mission-tips" is left for the button.
    EXPECT_THAT(ShownIDs(), ElementsAre("newest", "older", "welcome"));
    ASSERT_TRUE(Find("loadMoreButton").IsSeen());
    Shoot("news-list");
    Tap(Find("loadMoreButton"));
    Wait();
    EXPECT_THAT(ShownIDs(), ElementsAre("newest", "older", "welcome", "mission-tips"));
    EXPECT_FALSE(Find("loadMoreButton").IsSeen());

    // Each visit begins with three again.
    GoTo(game::Screen::HomeScreen);
    Open();
    EXPECT_EQ(ShownIDs().size(), 3u);
}

TEST_F(NewsScreenTest, AnArticleReadIsNoLongerNewAndTheBackKeyClosesItBeforeLeaving)
{
    Publish({Article("latest", 2)});
    Open();
    UINewsScreenArticleHeader& header = HeaderOf("latest");
    EXPECT_TRUE(scene::Node(&header, "isNewContainer").IsSeen());
    Press(header);
    ASSERT_TRUE(screen().isDetailsShown());
    EXPECT_EQ(scene::Label(Find("articleDetails/headerText")).text(), "Title of latest");
    EXPECT_EQ(scene::Label(Find("articleDetails/bodyText")).text(), "Body of latest");
    // The day comes first: the base time is month 3, day 2.
    EXPECT_EQ(scene::Label(Find("articleDetails/dateText")).text(), "02/03/2026");
    EXPECT_FALSE(Find("articleDetails/actionButtonContainer").IsSeen());
    Shoot("news-article");

    // The first press is used up by the screen to close the article. The second, with no article
    // open, must not be handled by the screen.
    EXPECT_EQ(manager->OnBackButton(), game::NavigationResult::HandledByScreen);
    Wait();
    EXPECT_FALSE(screen().isDetailsShown());
    // The header is looked up again by id, so the check does not rely on the list keeping the same
    // header object.
    EXPECT_FALSE(scene::Node(&HeaderOf("latest"), "isNewContainer").IsSeen());
    EXPECT_NE(manager->OnBackButton(), game::NavigationResult::HandledByScreen);

    // The device remembers what has been read.
    EXPECT_EQ(game().newsManager.News().at("latest")->isNew, false);
}

TEST_F(NewsScreenTest, AHeaderOnlyArticleRunsItsActionStraightFromTheList)
{
    model::NewsDataEntry link = Article("to-missions");
    link.isHeaderOnly = true;
    link.actionType = NewsActionType::ScreenLink;
    // The text before the bar labels the button and the text after it names the target screen.
    link.actionParameter = "See missions|MissionsScreen";
    Publish({link});
    Open();
    Press(HeaderOf("to-missions"));
    EXPECT_FALSE(screen().isDetailsShown());
    EXPECT_EQ(ui().currentScreen(), game::Screen::MissionsScreen);
    // The article counts as read although its details were not shown.
    EXPECT_FALSE(game().newsManager.News().at("to-missions")->isNew);
}

TEST_F(NewsScreenTest, AnActionShowsOnlyWhereItCanBeCarriedOut)
{
    model::NewsDataEntry toMissions = Article("to-missions", 5);
    toMissions.actionType = NewsActionType::ScreenLink;
    toMissions.actionParameter = "See missions|MissionsScreen";
    model::NewsDataEntry nowhere = Article("nowhere", 4);
    nowhere.actionType = NewsActionType::ScreenLink;
    nowhere.actionParameter = "Go|NoSuchScreen";
    model::NewsDataEntry claimed = Article("claimed", 3);
    claimed.actionType = NewsActionType::ClaimCurrencyCompensation;
    claimed.hasClaimed = true;
    Publish({toMissions, nowhere, claimed});
    Open();

    Press(HeaderOf("to-missions"));
    EXPECT_TRUE(Find("articleDetails/actionButtonContainer").IsSeen());
    EXPECT_FALSE(Find("articleDetails/collectButtonContainer").IsSeen());
    EXPECT_EQ(scene::Label(Find("articleDetails/actionTexts")).text(), "See missions");
    Tap(Find("articleDetails/actionButton"));
    EXPECT_EQ(ui().currentScreen(), game::Screen::MissionsScreen);

    for (const std::string id : {"nowhere", "claimed"})
    {
        // In the first round this returns from the missions screen to the news; in the second it
        // closes the article left open by the first.
        manager->OnBackButton();
        Wait();
        Press(HeaderOf(id));
        EXPECT_FALSE(Find("articleDetails/actionButtonContainer").IsSeen()) << id;
        // A claim would be offered on the collect button, but this one has been made already, so
        // neither button shows.
        EXPECT_FALSE(Find("articleDetails/collectButtonContainer").IsSeen()) << id;
    }
}

TEST_F(NewsScreenTest, AStoreLinkOpensTheStoreAtTheSectionItNames)
{
    model::NewsDataEntry sale = Article("sale", 5);
    sale.actionType = NewsActionType::StoreLink;
    sale.actionParameter = "To the packs|Packs";
    model::NewsDataEntry nowhere = Article("nowhere", 4);
    nowhere.actionType = NewsActionType::StoreLink;
    nowhere.actionParameter = "To the shoes|Shoes";
    model::NewsDataEntry bare = Article("bare", 3);
    bare.actionType = NewsActionType::StoreLink;
    bare.actionParameter = "To the store";
    Publish({sale, nowhere, bare});
    Open();

    Press(HeaderOf("sale"));
    ASSERT_TRUE(Find("articleDetails/actionButtonContainer").IsSeen());
    // Taken before the tap, so that the check below measures only what opening the store adds.
    const size_t stacked = ui().backStack.size();
    Tap(Find("articleDetails/actionButton"));
    Wait();
    EXPECT_EQ(ui().currentScreen(), game::Screen::StoreScreen);
    const auto links = ui().Requested<game::StoreSection>();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front().mode, game::StoreMode::Packs);
    // The store is opened over the screen before, to which the back key returns.
    EXPECT_EQ(ui().backStack.size(), stacked + 1);

    for (const std::string id : {"nowhere", "bare"})
    {
        manager->OnBackButton();
        Wait();
        Press(HeaderOf(id));
        EXPECT_FALSE(Find("articleDetails/actionButtonContainer").IsSeen()) << id;
        // Run all the same, as from a header, it goes nowhere.
        NewsScreen::DoNewsAction(*game().newsManager.News().at(id));
    }
    // The one request is that of "sale"; an unknown section and a parameter without a bar have
    // added none.
    EXPECT_EQ(ui().CountRequests<game::StoreSection>(), 1);
}

TEST_F(NewsScreenTest, ACompensationClaimAnswersAndTakesTheLoadingDialogWithIt)
{
    model::NewsDataEntry gift = Article("gift");
    gift.actionType = NewsActionType::ClaimPackCompensation;
    Publish({gift});
    Open();
    Press(HeaderOf("gift"));
    // A claim not yet made uses the collect button, where links use the action button.
    ASSERT_TRUE(Find("articleDetails/collectButtonContainer").IsSeen());
    // Without a parameter the button names the action.
    EXPECT_EQ(scene::Label(Find("articleDetails/actionTexts")).text(), "ClaimPackCompensation");
    Tap(Find("articleDetails/collectButton"));
    Wait();
    EXPECT_FALSE(ui().isLoadingShown);
    EXPECT_THAT(calls, IsEmpty());
}

}

namespace
{

TEST_F(NewsScreenTest, AnUrgentArticleInTheNewsDialogLeadsToTheNewsScreenOrStraightToItsAction)
{
    model::NewsDataEntry alert = Article("alert", 6);
    alert.isUrgent = true;
    alert.actionType = NewsActionType::ScreenLink;
    alert.actionParameter = "See missions|MissionsScreen";
    // "calm" is the newer by an hour but not urgent, so the search must pass it over.
    Publish({alert, Article("calm", 7)});
    // The pointer is kept for the whole test, because the article is shown a second time after the
    // search has stopped finding it.
    const std::shared_ptr<game::NewsItem> urgent = UINewsDialogBox::FindUrgentNews();
    ASSERT_TRUE(urgent);
    EXPECT_EQ(urgent->newsID, "alert");

    Open();
    auto& dialog = manager->dialogBoxManager.GetDialog<UINewsDialogBox>();
    dialog.ShowNews(*urgent);
    Wait();
    EXPECT_EQ(dialog.index(), 1);
    Shoot("news-dialog");
    Tap(dialog.node.FindDeep("showNewsButton"));
    Wait();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(ui().currentScreen(), game::Screen::NewsScreen);
    ASSERT_TRUE(screen().isDetailsShown());
    EXPECT_EQ(scene::Label(Find("articleDetails/headerText")).text(), "Title of alert");
    // Opened, it has been read, and is urgent no more.
    EXPECT_FALSE(UINewsDialogBox::FindUrgentNews());

    // This time the dialog's other button is tapped, which runs the action without opening the
    // article first.
    dialog.ShowNews(*urgent);
    Wait();
    Tap(dialog.node.FindDeep("actionButton"));
    Wait();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(ui().currentScreen(), game::Screen::MissionsScreen);
}

}

TEST_F(NewsScreenTest, ASocialPageIsOfferedOnlyWhereItsAddressIsSet)
{
    for (const auto& [setting, button] :
         {std::pair{app::App::kFacebookPage, "facebookButton"}, std::pair{app::App::kTwitterPage, "twitterButton"},
          std::pair{app::App::kCommunityPage, "discordButton"}})
    {
        Open();
        EXPECT_FALSE(Find(button).activeInHierarchy()) << button << " leads nowhere without its address";
        run->platform.settings.Set(std::string(setting), "https://pages.example/club");
        // Opened anew after the setting has changed; nothing here expects a screen already on show
        // to follow it.
        Open();
        ASSERT_TRUE(Find(button).activeInHierarchy()) << button;
        std::vector<std::string> pages;
        {
            // The connection is tied to this inner scope, which closes before the list that the
            // lambda fills by reference goes away.
            const Lifetime watching;
            run->device.system.OpenUrl.Connect(watching, [&](const std::string& page) { pages.push_back(page); });
            Tap(Find(button));
            Wait();
        }
        // Comparing the whole list also proves that one tap opens one page.
        EXPECT_EQ(pages, std::vector<std::string>{"https://pages.example/club"}) << button;
        run->platform.settings.Set(std::string(setting), "");
        GoTo(game::Screen::HomeScreen);
    }
}

TEST_F(NewsScreenTest, TheNewsDialogShowsTheArticlesBannerAsTheNewsScreenDoes)
{
    model::NewsDataEntry pictured = Article("pictured", 6);
    pictured.isUrgent = true;
    pictured.banner = "MatchPreparation/Scout";
    model::NewsDataEntry plain = Article("plain", 7);
    plain.isUrgent = true;
    Publish({pictured, plain});
    Open();
    const scene::Node header = scene::Node(&HeaderOf("pictured"), "mainNewsImage");
    ASSERT_TRUE(header.activeSelf());

    auto& dialog = manager->dialogBoxManager.GetDialog<UINewsDialogBox>();
    // One dialog serves both rounds, the pictured article first, so the second also proves that
    // the earlier picture is put away and the placeholder takes its place.
    for (const auto& [id, pictures] : {std::pair("pictured", true), std::pair("plain", false)})
    {
        // Held in a local because the iterator found below points into it until the article has
        // been shown.
        const auto news = NewsScreen::SortedNews();
        const auto article = std::ranges::find(news, std::string(id), [](const auto& item) { return item->newsID; });
        ASSERT_NE(article, news.end()) << id;
        dialog.ShowNews(**article);
        Wait();
        const scene::Node picture = dialog.node.FindDeep("image");
        EXPECT_EQ(picture.activeSelf(), pictures) << id;
        EXPECT_EQ(dialog.node.FindDeep("imagePlaceholder").activeSelf(), !pictures) << id;
        if (pictures)
        {
            EXPECT_EQ(picture.GetString("sprite"), header.GetString("sprite"));
            // Equal sprites alone would also pass if both were missing, so one must be named.
            EXPECT_FALSE(picture.GetString("sprite").empty());
        }
    }
}
