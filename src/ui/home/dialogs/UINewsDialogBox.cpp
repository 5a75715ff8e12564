/*
 * Shows news articles one at a time and runs the action of the one on view. ShowNews stores the
 * sorted list and the index of the wanted article, and ShowArticle moves that index and redraws,
 * so ShowNews has to come first. The buttons work on the article at the index and check it against
 * the size, as the list may be empty. Closing through OnCloseButton also marks the article as read
 * and lets the home screen go on.
 */
#include "ui/home/dialogs/UINewsDialogBox.h"

#include "ui/home/news/UINewsScreenArticle.h"

#include "game/Game.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/news/NewsScreen.h"

#include <fmt/format.h>

namespace ui
{

// Matches by ID, so the item need not be the same object as the one in the list. An item that is
// not found gives 0, the first article.
int UINewsDialogBox::IndexOf(const std::vector<std::shared_ptr<game::NewsItem>>& news, const game::NewsItem& item)
{
    const auto found = std::ranges::find(news, item.newsID, [](const auto& article) { return article->newsID; });
    return found == news.end() ? 0 : static_cast<int>(found - news.begin());
}

// Day first and padded with zeros: the fifth of March starts 05/03, followed by a year of four
// digits.
std::string UINewsDialogBox::DateText(DateTime moment)
{
    const std::chrono::year_month_day day = DateOf(moment);
    return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(day.day()), static_cast<unsigned>(day.month()),
                       static_cast<int>(day.year()));
}

void UINewsDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    leftButton.OnClick(lifetime, [this] { ShowArticle(-1); });
    rightButton.OnClick(lifetime, [this] { ShowArticle(1); });
    actionButton.OnClick(lifetime, [this] { OnActionButton(); });
    collectButton.OnClick(lifetime, [this] { OnActionButton(); });
    showNewsButton.OnClick(lifetime, [this] { OnShowNewsButton(); });
}

// The first match in the sorted order wins; null means that nothing both urgent and new is
// waiting.
std::shared_ptr<game::NewsItem> UINewsDialogBox::FindUrgentNews()
{
    for (const std::shared_ptr<game::NewsItem>& item : NewsScreen::SortedNews())
        if (item->isUrgent && item->isNew)
            return item;
    return nullptr;
}

void UINewsDialogBox::ShowNews(const game::NewsItem& item)
{
    mAllNews = NewsScreen::SortedNews();
    mNewsIndex = IndexOf(mAllNews, item);
    // A step of 0 draws the article without moving.
    ShowArticle(0);
    UIDialogBox::Show();
}

void UINewsDialogBox::ShowArticle(int step)
{
    const int count = static_cast<int>(mAllNews.size());
    // At the last of three articles a step of 1 stays on index 2. The inner maximum keeps the
    // upper bound from falling below 0 for an empty list, which std::clamp does not allow.
    mNewsIndex = std::clamp(mNewsIndex + step, 0, std::max(0, count - 1));
    newsCountLabel.SetText(fmt::format("{}/{}", mNewsIndex + 1, count));
    leftButton.SetInteractable(mNewsIndex > 0);
    rightButton.SetInteractable(mNewsIndex < count - 1);
    if (mNewsIndex >= count)
        return;
    const game::NewsItem& article = *mAllNews[mNewsIndex];
    header.SetText(article.title);
    category.SetText(EnumName(article.category));
    content.SetText(article.content);
    date.SetText(DateText(article.timestampUTC));
    ShowNewsPicture(article, imagePlaceholder, image, true);

    actionTexts.SetText(article.actionParameter.empty() ? EnumName(article.actionType) : article.actionText);
    const bool hasAction = article.actionType != model::NewsActionType::None;
    // The two containers exclude each other: a claimable article can only offer collecting, and
    // only until it is claimed, while other articles offer their action if it can be done.
    actionButtonContainer.SetActive(hasAction && !article.IsClaimable() && NewsScreen::CanDoNewsAction(article));
    collectButtonContainer.SetActive(hasAction && article.IsClaimable() && !article.hasClaimed);
    collectButton.SetInteractable(!(article.IsClaimable() && article.hasClaimed));
    showNewsButton.SetActive(IsScreenBuilt(game::Screen::NewsScreen));
}

void UINewsDialogBox::OnActionButton()
{
    // Both buttons go before the action runs, so the same article's action cannot be pressed
    // again.
    actionButtonContainer.SetActive(false);
    collectButtonContainer.SetActive(false);
    if (mNewsIndex < static_cast<int>(mAllNews.size()))
        NewsScreen::DoNewsAction(*mAllNews[mNewsIndex]);
    Hide();
}

void UINewsDialogBox::OnShowNewsButton()
{
    if (mNewsIndex >= static_cast<int>(mAllNews.size()))
        return;
    Hide();
    // The callback holds its own shared pointer, so the article outlives any change to this
    // dialog's list. It runs after the screen change, when the news screen can be found as the
    // current one.
    const std::shared_ptr<game::NewsItem> article = mAllNews[mNewsIndex];
    game::Game::instance().screens.ChangeScreen(
        game::Screen::NewsScreen,
        {.addToBackStack = true, .afterChange = [article] {
             if (auto* news = dynamic_cast<NewsScreen*>(UIManager::instance().currentScreen()))
                 news->OnNewHeaderClicked(article);
         }});
}

void UINewsDialogBox::OnCloseButton()
{
    if (mNewsIndex < static_cast<int>(mAllNews.size()))
        game::Game::instance().newsManager.ReadNews(mAllNews[mNewsIndex]->newsID);
    Hide();
    // Read, it no longer holds up the home screen's dialogs that come after it.
    if (auto* home = dynamic_cast<HomeScreen*>(UIManager::instance().currentScreen()))
    {
        home->PopupTutorialIntro();
        home->TryTriggerNextDialogBox();
    }
}

}
