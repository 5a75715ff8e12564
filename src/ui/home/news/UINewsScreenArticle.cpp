/*
 * Fills the two views of a news article, the header in the list and the details panel, from one
 * shared news item. Setup stores the item, writes its texts, picks its picture and marks, and runs
 * OnUpdate once before the view is activated. From then on the callback registered in OnCreate
 * refreshes the time left every frame. Presses leave as signals that carry the stored item, so
 * whoever connected to them decides what opens or which action runs.
 */
#include "ui/home/news/UINewsScreenArticle.h"

#include "client/data/TimeManager.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "presentation/graphics/Art.h"
#include "ui/home/dialogs/UINewsDialogBox.h"
#include "ui/home/news/NewsScreen.h"

namespace ui
{

namespace
{

constexpr std::string_view kCategoryNames = "KVO_NewsCategory_";

std::string CategoryName(model::NewsCategory category)
{
    // The category's number, not its name, selects the text, so renumbering the enum changes which
    // text an article gets.
    return Localisation::Localise(kCategoryNames, static_cast<int>(category));
}

/// A category's mark, or the article's own icon in its place.
void ShowMark(const game::NewsItem& item, const scene::Many<scene::Node>& categories, const scene::Node& iconContainer)
{
    const bool hasIcon = !item.iconName.empty();
    iconContainer.SetActive(hasIcon);
    // A container's place in the list is the category's number. Without an icon, category 2 turns
    // on only the third container; with an icon, all of them go off.
    for (int i = 0; i < categories.size(); ++i)
        categories[i].SetActive(!hasIcon && i == static_cast<int>(item.category));
}

// Containers are matched to the article type by position, and a type beyond the last container
// leaves them all hidden.
void ShowArticleType(const game::NewsItem& item, const scene::Many<scene::Node>& containers)
{
    for (int i = 0; i < containers.size(); ++i)
        containers[i].SetActive(i == static_cast<int>(item.articleType));
}

/// The time left for the action, while there is some.
std::optional<std::string> ActionTimeLeft(const game::NewsItem& item)
{
    const DateTime now = client::TimeManager::UTCNow();
    // An expiry equal to the current time still counts as running; one second later there is no
    // value, and the callers hide the timer.
    if (!item.actionExpiryUTC || *item.actionExpiryUTC < now)
        return std::nullopt;
    return GameUtility::GetSimpleTimeSpanString(item.GetActionRemainingTime(now), false);
}

}

// The article's picture

void ShowNewsPicture(const game::NewsItem& item, const scene::Node& placeholder, const scene::Image& picture,
                     bool switchesPicture)
{
    const bool hasPicture = !item.banner.empty();
    placeholder.SetActive(!hasPicture);
    if (switchesPicture)
        picture.SetActive(hasPicture);
    if (hasPicture)
        picture.SetSprite(presentation::Art::Picture(item.banner));
}

// The header

void UINewsScreenArticleHeader::OnCreate()
{
    // Until Setup has given the header an article, a press raises nothing.
    selectButtons.OnClick(lifetime, [this] {
        if (mCurrentNews)
            OnNewsClicked(mCurrentNews);
    });
    EveryFrame([this] { OnUpdate(); });
}

void UINewsScreenArticleHeader::Setup(std::shared_ptr<game::NewsItem> item)
{
    // The item must not be null, since it is dereferenced at once. Sharing ownership keeps the
    // article alive while it is on show.
    mCurrentNews = std::move(item);
    const game::NewsItem& news = *mCurrentNews;
    categoryTexts.SetText(CategoryName(news.category));
    headerTexts.SetText(news.title);
    dateTexts.SetText(UINewsDialogBox::DateText(news.timestampUTC));
    ShowArticleType(news, articleContainers);
    ShowNewsPicture(news, mainNewsPlaceholder, mainNewsImage, true);
    ShowMark(news, categoryContainers, optionalNewsIconContainer);
    isNewContainer.SetActive(news.isNew);
    // Scripts and tutorials point at an article by its id.
    node.Set("tag", news.newsID);
    // Without this call, a header given another article could show the former one's timer until
    // the next frame.
    OnUpdate();
    SetActive(true);
}

void UINewsScreenArticleHeader::OnUpdate()
{
    const std::optional<std::string> left = mCurrentNews ? ActionTimeLeft(*mCurrentNews) : std::nullopt;
    timerText.SetActive(left.has_value());
    if (left)
        timerText.SetText(*left);
}

// The details

void UINewsScreenArticleDetails::OnCreate()
{
    // Both buttons raise the same signal; the receiver tells an action from a claim by the article
    // itself.
    const auto act = [this] {
        if (mCurrentNews)
            OnAction(mCurrentNews);
    };
    actionButton.OnClick(lifetime, act);
    collectButton.OnClick(lifetime, act);
    closeButton.OnClick(lifetime, [this] { OnCloseButton(); });
    EveryFrame([this] { OnUpdate(); });
}

void UINewsScreenArticleDetails::Setup(std::shared_ptr<game::NewsItem> item)
{
    mCurrentNews = std::move(item);
    const game::NewsItem& news = *mCurrentNews;
    headerText.SetText(news.title);
    categoryText.SetText(CategoryName(news.category));
    bodyText.SetText(news.content);
    dateText.SetText(UINewsDialogBox::DateText(news.timestampUTC));
    ShowArticleType(news, articleContainers);
    ShowNewsPicture(news, mainNewsPlaceholder, mainNewsImage, false);
    ShowMark(news, categoryContainers, optionalNewsIconContainer);

    actionTexts.SetText(news.actionParameter.empty() ? EnumName(news.actionType) : news.actionText);
    // The two containers exclude each other: a claimable article can only offer collecting, any
    // other only its action. Once claimed, an article shows neither.
    const bool hasAction = news.actionType != model::NewsActionType::None;
    actionButtonContainer.SetActive(hasAction && !news.IsClaimable() && NewsScreen::CanDoNewsAction(news));
    collectButtonContainer.SetActive(hasAction && news.IsClaimable() && !news.hasClaimed);
    collectButton.SetInteractable(!(news.IsClaimable() && news.hasClaimed));
    OnUpdate();
    SetActive(true);
}

void UINewsScreenArticleDetails::OnUpdate()
{
    const std::optional<std::string> left = mCurrentNews ? ActionTimeLeft(*mCurrentNews) : std::nullopt;
    timerContainer.SetActive(left.has_value());
    if (left)
        timerText.SetText(*left);
}

void UINewsScreenArticleDetails::OnCloseButton()
{
    // The panel is already hidden when OnClose is raised, so its listeners see it closed.
    SetActive(false);
    OnClose();
}

}
