/*
 * Lists the news newest first, a page at a time, and carries out what an article links to. On
 * entry the screen takes a sorted copy of the manager's list, and GenerateNewsHeaders draws the
 * part of it that mShowAmount allows. A click on a header either runs the article's action at once
 * or opens the details, whose own action signal ends in the same DoNewsAction. Leaving the screen
 * closes the details and goes back to the first page.
 */
#include "ui/home/news/NewsScreen.h"

#include "app/App.h"
#include "client/calls/Calls.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/NotificationsManager.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "ui/framework/BuiltScreens.h"

#include <ranges>

namespace ui
{

namespace
{

game::Game& TheGame()
{
    return game::Game::instance();
}

/// What the action works on: the second of the parameter's parts, which are divided by "|".
std::string ActionTarget(const game::NewsItem& item)
{
    // For "a|b|c" the result is "b". A parameter without a divider has no second part and gives an
    // empty string.
    int index = 0;
    for (const auto part : std::views::split(item.actionParameter, '|'))
        if (index++ == 1)
            return std::string(part.begin(), part.end());
    return {};
}

// The target must be the name of a Screen enumerator. An unknown name and None are both treated as
// no link, so callers have a single case to test.
std::optional<game::Screen> LinkedScreen(const game::NewsItem& item)
{
    const auto screen = EnumFromName<game::Screen>(ActionTarget(item));
    if (!screen || *screen == game::Screen::None)
        return std::nullopt;
    return screen;
}

/// The store's section that a store link names; the store's want of a section is none of them.
std::optional<game::StoreMode> LinkedStoreSection(const game::NewsItem& item)
{
    const auto mode = EnumFromName<game::StoreMode>(ActionTarget(item));
    if (!mode || *mode == game::StoreMode::None)
        return std::nullopt;
    return mode;
}

}

std::vector<std::shared_ptr<game::NewsItem>> NewsScreen::SortedNews()
{
    std::vector<std::shared_ptr<game::NewsItem>> news;
    for (const auto& [id, item] : TheGame().newsManager.News())
        news.push_back(item);
    // Greater on the timestamp puts the newest first, and the stable sort leaves articles of the
    // same moment in the order the manager lists them.
    std::ranges::stable_sort(news, std::greater{}, [](const auto& item) { return item->timestampUTC; });
    return news;
}

void NewsScreen::OnCreate()
{
    navigationOptions = {};
}

void NewsScreen::OnStart()
{
    facebookButton.OnClick(lifetime, [] {
        Debug::Log("OnFacebookButton");
        app::App::instance().OpenFacebookPage();
    });
    twitterButton.OnClick(lifetime, [] {
        Debug::Log("OnTwitterButton");
        app::App::instance().OpenTwitterPage();
    });
    discordButton.OnClick(lifetime, [] {
        Debug::Log("OnDiscordButton");
        app::App::instance().OpenDiscord();
    });
    // The details panel may be absent, and its uses on this screen test for it.
    if (articleDetails)
        articleDetails->OnAction.Connect(lifetime, [this](const auto& item) { OnNewsAction(item); });
    loadMoreButton.OnClick(lifetime, [this] { OnLoadMoreButton(); });
    newsHeaderList.HidePrefab();
    UIScreen::OnStart();
}

void NewsScreen::OnEnter()
{
    // A page is offered only where its address is set.
    facebookButton.SetActive(app::App::HasOutsidePage(app::App::kFacebookPage));
    twitterButton.SetActive(app::App::HasOutsidePage(app::App::kTwitterPage));
    discordButton.SetActive(app::App::HasOutsidePage(app::App::kCommunityPage));
    // Taken once per entry: loading more and closing the details redraw from this copy instead of
    // asking the manager again. It must be filled before the headers are generated.
    mNews = SortedNews();
    GenerateNewsHeaders();
    UIScreen::OnEnter();
}

void NewsScreen::GenerateNewsHeaders()
{
    // Starts again at the first header, so those already made are filled anew before others are
    // created.
    newsHeaderList.ResetFromNextIndex();
    for (int index = 0; index < shownCount(); ++index)
    {
        UINewsScreenArticleHeader* header = newsHeaderList.GetOrCreateNextItem();
        if (!header)
            break;
        header->Setup(mNews[index]);
        // Headers are reused between drawings, so mConnected remembers which ones have the
        // handler. Connecting one twice would handle a single click twice.
        if (std::ranges::find(mConnected, header) == mConnected.end())
        {
            header->OnNewsClicked.Connect(lifetime, [this](const auto& item) { OnNewHeaderClicked(item); });
            mConnected.push_back(header);
        }
    }
    // Hides the headers left over from a longer earlier list.
    newsHeaderList.HideFromNextIndex();
    noNewsContainer.SetActive(mNews.empty());
    // With 25 articles and an amount of 20 the button stays, and it goes once the amount reaches
    // 25 or more.
    loadMoreButton.SetActive(mShowAmount < static_cast<int>(mNews.size()));
    TheGame().notificationsManager.RefreshNotifications();
    RefreshNavigation();
}

void NewsScreen::OnLoadMoreButton()
{
    mShowAmount += kPageSize;
    GenerateNewsHeaders();
}

void NewsScreen::OnNewHeaderClicked(const std::shared_ptr<game::NewsItem>& item)
{
    if (!item)
        return;
    // A header-only article has no text to open, so the click itself performs its action. Either
    // way the article then counts as read.
    if (item->isHeaderOnly)
        DoNewsAction(*item);
    else if (articleDetails)
        articleDetails->Setup(item);
    // The item is shared with the manager's list, so the cleared flag is seen there too; ReadNews
    // is then told by ID.
    item->isNew = false;
    TheGame().newsManager.ReadNews(item->newsID);
}

void NewsScreen::OnNewsAction(const std::shared_ptr<game::NewsItem>& item)
{
    if (item)
        DoNewsAction(*item);
}

// Tells whether an action can lead anywhere, using the same link tests for screens and the store
// as DoNewsAction. Compensation types pass by type alone; whether one can still be claimed is
// checked when the action runs.
bool NewsScreen::CanDoNewsAction(const game::NewsItem& item)
{
    using Action = model::NewsActionType;
    switch (item.actionType)
    {
    case Action::WebLink:
        return app::App::IsWebAddress(ActionTarget(item));
    case Action::ScreenLink:
    {
        const std::optional<game::Screen> screen = LinkedScreen(item);
        return screen && IsScreenBuilt(*screen);
    }
    case Action::StoreLink:
        return LinkedStoreSection(item) && IsScreenBuilt(game::Screen::StoreScreen);
    case Action::ClaimCurrencyCompensation:
    case Action::ClaimFootballerCompensation:
    case Action::ClaimPackCompensation:
        return true;
    default:
        return false;
    }
}

void NewsScreen::DoNewsAction(const game::NewsItem& item)
{
    using Action = model::NewsActionType;
    switch (item.actionType)
    {
    case Action::WebLink:
        app::App::instance().OpenWebLink(ActionTarget(item));
        break;
    case Action::ScreenLink:
        // Tested here as well, because a click on a header-only article arrives without asking
        // CanDoNewsAction. A link that fails is logged and the player stays on the screen.
        if (const std::optional<game::Screen> screen = LinkedScreen(item); screen && IsScreenBuilt(*screen))
            TheGame().screens.ChangeScreen(*screen, {.addToBackStack = true});
        else
            Debug::LogWarningFormat("The article {} links to no screen of the game: {}", item.newsID,
                                    item.actionParameter);
        break;
    case Action::StoreLink:
        // Both a known section and a built store screen are needed; failing either ends in the
        // log.
        if (const std::optional<game::StoreMode> section = LinkedStoreSection(item);
            section && IsScreenBuilt(game::Screen::StoreScreen))
            TheGame().screens.Open(game::StoreSection{*section}, {.addToBackStack = true});
        else
            Debug::LogWarningFormat("The article {} links to no section of the store: {}", item.newsID,
                                    item.actionParameter);
        break;
    case Action::ClaimCurrencyCompensation:
    case Action::ClaimFootballerCompensation:
    case Action::ClaimPackCompensation:
        // A compensation that has already been claimed is passed over silently, so pressing again
        // sends no second request.
        if (item.IsClaimable() && !item.hasClaimed)
        {
            // The loading dialog waits for the claim's answer, and goes with it.
            auto hold = std::make_shared<client::DialogHold>(client::HoldLoadingDialog());
            // The callback shares ownership of the hold, which therefore outlives this function
            // and lasts until the answer releases it.
            TheGame().newsManager.ClaimCompensation(item.newsID, [hold] { hold->Release(); });
        }
        break;
    default:
        break;
    }
}

bool NewsScreen::isDetailsShown() const
{
    return articleDetails && articleDetails->node.activeSelf();
}

void NewsScreen::CloseDetails()
{
    if (articleDetails)
        articleDetails->OnCloseButton();
}

void NewsScreen::OnExit()
{
    CloseDetails();
    newsHeaderList.HideAllEntries();
    newsHeaderList.ResetFromNextIndex();
    // The next entry starts with one page again, however many were loaded this time.
    mShowAmount = kPageSize;
    UIScreen::OnExit();
}

game::NavigationResult NewsScreen::OnBackButton()
{
    // The first press only closes the details and keeps the screen; without open details the base
    // class decides.
    if (!isDetailsShown())
        return UIScreen::OnBackButton();
    CloseDetails();
    // Draws the headers again, since reading an article has changed its isNew flag.
    GenerateNewsHeaders();
    return game::NavigationResult::HandledByScreen;
}

}
