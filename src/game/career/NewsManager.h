#pragma once

#include "foundation/util/OrderedMap.h"
#include "foundation/util/Picture.h"
#include "game/BaseGameManager.h"
#include "model/save/NewsUserData.h"
#include "platform/core/Routine.h"

namespace game
{

/// An article as the screens show it, in the language that was set when it arrived.
struct NewsItem
{
    explicit NewsItem(const model::NewsDataEntry& entry);

    bool IsClaimable() const;
    /// Zero for an action that has expired, or never does.
    TimeSpan GetActionRemainingTime(DateTime now) const;

    std::string newsID;
    model::NewsCategory category;
    std::string title;
    std::string content;
    std::string iconName;
    DateTime timestampUTC;
    /// A built-in picture. An article that has one downloads none.
    std::string banner;
    /// Null when there is none, or it could not be fetched.
    std::shared_ptr<const Picture> image;
    std::optional<DateTime> expiryTimeUTC;
    model::NewsArticleType articleType;
    model::NewsActionType actionType;
    std::string actionParameter;
    std::string actionText;
    std::optional<DateTime> actionExpiryUTC;
    bool hasClaimed;
    bool isNew;
    bool isUrgent;
    bool isHeaderOnly;
};

/// Turns the articles that the backend publishes into items for the screens. The backend is never told what has been
/// read, so the device remembers it.
class NewsManager final : public BaseGameManager
{
public:
    using NewsItem = game::NewsItem;
    using Category = model::NewsCategory;
    using ArticleType = model::NewsArticleType;
    using ActionType = model::NewsActionType;
    using Items = OrderedMap<std::string, std::shared_ptr<NewsItem>>;

    explicit NewsManager(Game& game);
    void OnStart() override;

    /// By id. An item appears once its picture has been fetched or given up, and then stays.
    const Items& News() const { return mNews; }
    /// How many are unread.
    int GetLatestNewsCount() const;
    void ReadNews(const std::string& newsID);
    /// The backend has no compensation to give, so this only completes.
    void ClaimCompensation(const std::string& newsID, const std::function<void()>& callback = {}) const;

private:
    void ParseRecord();
    Routine BuildItems(std::shared_ptr<const model::NewsUserData> record);
    Routine DownloadImage(std::shared_ptr<NewsItem> item, std::string address);

    Items mNews;
    RoutineOwner mRoutines;
};

}
