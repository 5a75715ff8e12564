#include "ui/home/dialogs/UINewsDialogBox.h"

#include "game/Game.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeScreen.h"

#include <fmt/format.h>

namespace ui
{

int UINewsDialogBox::IndexOf(const std::vector<std::shared_ptr<game::NewsItem>>& news, const game::NewsItem& item)
{
    const auto found = std::ranges::find(news, item.newsID, [](const auto& article) { return article->newsID; });
    return found == news.end() ? 0 : static_cast<int>(found - news.begin());
}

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
}

void UINewsDialogBox::ShowNews(const game::NewsItem& item)
{
    mAllNews.clear();
    for (const auto& [id, article] : game::Game::instance().newsManager.News())
        mAllNews.push_back(article);
    std::ranges::stable_sort(mAllNews, std::greater{}, [](const auto& article) { return article->timestampUTC; });
    mNewsIndex = IndexOf(mAllNews, item);
    ShowArticle(0);
    UIDialogBox::Show();
}

void UINewsDialogBox::ShowArticle(int step)
{
    const int count = static_cast<int>(mAllNews.size());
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
    // The scene cannot draw a downloaded picture, so every article shows its placeholder.
    imagePlaceholder.SetActive(true);
}

void UINewsDialogBox::OnCloseButton()
{
    if (mNewsIndex < static_cast<int>(mAllNews.size()))
        game::Game::instance().newsManager.ReadNews(mAllNews[mNewsIndex]->newsID);
    if (auto* home = dynamic_cast<HomeScreen*>(UIManager::instance().currentScreen()))
        home->PopupTutorialIntro();
    Hide();
}

}
