#pragma once

#include "game/career/NewsManager.h"
#include "platform/scene/Elements.h"

// The two views of an article on the news screen: its header in the list, and the whole of it in the details panel.

namespace ui
{

/// The article's own picture, where it has one the scene can draw, and else its placeholder. The picture is shown or
/// hidden with it when `switchesPicture`.
void ShowNewsPicture(const game::NewsItem& item, const scene::Node& placeholder, const scene::Image& picture,
                     bool switchesPicture);

/// One article in the list: its category, title and date, and whether it is new. Pressing it raises `OnNewsClicked`.
class UINewsScreenArticleHeader : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(std::shared_ptr<game::NewsItem> item);
    /// Keeps the time left for the action current.
    void OnUpdate();

    Signal<std::shared_ptr<game::NewsItem>> OnNewsClicked;
    const std::shared_ptr<game::NewsItem>& currentNews() const { return mCurrentNews; }

private:
    void OnCreate() override;

    scene::Label categoryTexts{this, "categoryTexts"};
    scene::Label headerTexts{this, "headerTexts"};
    scene::Label dateTexts{this, "dateTexts"};
    scene::Node mainNewsPlaceholder{this, "mainNewsPlaceholder"};
    scene::Image mainNewsImage{this, "mainNewsImage"};
    scene::Many<scene::Node> categoryContainers{this, "categoryContainers"};
    scene::Node optionalNewsIconContainer{this, "optionalNewsIconContainer"};
    scene::Image optionalNewsIcon{this, "optionalNewsIcon"};
    scene::Button selectButtons{this, "selectButtons"};
    scene::Many<scene::Node> articleContainers{this, "articleContainers"};
    scene::Label timerText{this, "timerText"};
    scene::Node isNewContainer{this, "isNewContainer"};
    std::shared_ptr<game::NewsItem> mCurrentNews;
};

/// The whole of one article, with the button for its action or its compensation.
class UINewsScreenArticleDetails : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(std::shared_ptr<game::NewsItem> item);
    void OnCloseButton();
    void SetTimerActive(bool isActive) const { timerContainer.SetActive(isActive); }
    /// Keeps the time left for the action current.
    void OnUpdate();

    Signal<std::shared_ptr<game::NewsItem>> OnAction;
    Signal<> OnClose;
    const std::shared_ptr<game::NewsItem>& currentNews() const { return mCurrentNews; }

private:
    void OnCreate() override;

    scene::Label categoryText{this, "categoryText"};
    scene::Label headerText{this, "headerText"};
    scene::Label bodyText{this, "bodyText"};
    scene::Label dateText{this, "dateText"};
    scene::Node mainNewsPlaceholder{this, "mainNewsPlaceholder"};
    scene::Image mainNewsImage{this, "mainNewsImage"};
    scene::Many<scene::Node> categoryContainers{this, "categoryContainers"};
    scene::Node optionalNewsIconContainer{this, "optionalNewsIconContainer"};
    scene::Image optionalNewsIcon{this, "optionalNewsIcon"};
    scene::Many<scene::Node> articleContainers{this, "articleContainers"};
    scene::Label actionTexts{this, "actionTexts"};
    scene::Node actionButtonContainer{this, "actionButtonContainer"};
    scene::Button actionButton{this, "actionButton"};
    scene::Node collectButtonContainer{this, "collectButtonContainer"};
    scene::Button collectButton{this, "collectButton"};
    scene::Button closeButton{this, "closeButton"};
    scene::Node timerContainer{this, "timerContainer"};
    scene::Label timerText{this, "timerText"};
    std::shared_ptr<game::NewsItem> mCurrentNews;
};

}
