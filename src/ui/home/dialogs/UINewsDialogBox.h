#pragma once

#include "game/career/NewsManager.h"
#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// Pages through the news, newest first, from a given article.
class UINewsDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void ShowNews(const game::NewsItem& item);
    /// Opens the current article on the news screen.
    void OnShowNewsButton();

    /// The newest unread article that is marked urgent, which the home screen puts before the player.
    static std::shared_ptr<game::NewsItem> FindUrgentNews();

    /// The article's place among them, or the first when it is not there.
    static int IndexOf(const std::vector<std::shared_ptr<game::NewsItem>>& news, const game::NewsItem& item);
    /// "dd/MM/yyyy"
    static std::string DateText(DateTime moment);
    int index() const { return mNewsIndex; }

protected:
    /// The article counts as read.
    void OnCloseButton() override;

private:
    void ShowArticle(int step);
    void OnActionButton();

    scene::Label header{this, "header"};
    scene::Label category{this, "category"};
    scene::Label content{this, "content"};
    scene::Label date{this, "date"};
    scene::Node imagePlaceholder{this, "imagePlaceholder"};
    scene::Image image{this, "image"};
    scene::Button leftButton{this, "leftButton"};
    scene::Button rightButton{this, "rightButton"};
    scene::Label newsCountLabel{this, "newsCountLabel"};
    scene::Label actionTexts{this, "actionTexts"};
    scene::Node actionButtonContainer{this, "actionButtonContainer"};
    scene::Button actionButton{this, "actionButton"};
    scene::Node collectButtonContainer{this, "collectButtonContainer"};
    scene::Button collectButton{this, "collectButton"};
    scene::Button showNewsButton{this, "showNewsButton"};
    std::vector<std::shared_ptr<game::NewsItem>> mAllNews;
    int mNewsIndex = 0;
};

}
