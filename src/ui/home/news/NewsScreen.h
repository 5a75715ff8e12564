#pragma once

#include "game/career/NewsManager.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/home/news/UINewsScreenArticle.h"

namespace ui
{

/// The news, newest first, a few at a time with more to load; an article opens in a panel with its action. Reading an
/// article clears its new mark.
class NewsScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    game::NavigationResult OnBackButton() override;

    /// As if the article's header had been pressed; the news dialog opens its article here.
    void OnNewHeaderClicked(const std::shared_ptr<game::NewsItem>& item);
    void GenerateNewsHeaders();

    /// Runs the article's action: a page, a screen, a section of the store, or a compensation.
    static void DoNewsAction(const game::NewsItem& item);
    /// Whether the action leads anywhere that the game has: an action that cannot be carried out gets no button.
    static bool CanDoNewsAction(const game::NewsItem& item);

    /// All the articles, newest first; those of the same time keep the news manager's order.
    static std::vector<std::shared_ptr<game::NewsItem>> SortedNews();

    int shownCount() const { return std::min<int>(mShowAmount, static_cast<int>(mNews.size())); }
    bool isDetailsShown() const;

private:
    static constexpr int kPageSize = 3;

    void OnCreate() override;
    void OnLoadMoreButton();
    void OnNewsAction(const std::shared_ptr<game::NewsItem>& item);
    void CloseDetails();

    GridList<UINewsScreenArticleHeader> newsHeaderList{this, "newsHeaderList"};
    scene::Button loadMoreButton{this, "loadMoreButton"};
    scene::Node noNewsContainer{this, "noNewsContainer"};
    scene::One<UINewsScreenArticleDetails> articleDetails{this, "articleDetails"};
    scene::Button facebookButton{this, "facebookButton"};
    scene::Button twitterButton{this, "twitterButton"};
    scene::Button discordButton{this, "discordButton"};

    std::vector<std::shared_ptr<game::NewsItem>> mNews;
    int mShowAmount = kPageSize;
    /// The list's entries that already lead here.
    std::vector<const UINewsScreenArticleHeader*> mConnected;
};

}
