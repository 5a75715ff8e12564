#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"

#include <string>
#include <vector>

namespace model
{

ENUM(NewsCategory, None, General, TwitterLink, FBLink, OrlingoWebLink, ServerUpdate, Maintenance, StadiumOfTheWeek,
     Tips, World, StoreSale, WorldClubCupWinner, TopPlayer, TeamOfTheWeek, DeveloperInterview, Events);

ENUM(NewsArticleType, Main, Sub);

ENUM(NewsActionType, None, WebLink, ScreenLink, StoreLink, ClaimCurrencyCompensation, ClaimFootballerCompensation,
     ClaimPackCompensation, Count);

/// An article in one language.
struct TitleNewsLocalisedData
{
    /// The language's name, such as "English".
    std::string language;
    std::string title;
    std::string content;
    std::string actionText;

    RECORD(TitleNewsLocalisedData, language, title, content, actionText);
};

/// One article. Times are ticks, and an expiry of 0 is never.
struct NewsDataEntry
{
    std::string newsID;
    NewsCategory category = NewsCategory::None;
    std::string title;
    std::string content;
    int64_t timestampUTC = 0;
    int64_t expiryTimeUTC = 0;
    /// A built-in picture, which takes the place of `imageURL`.
    std::string banner;
    std::string icon;
    std::string imageURL;
    NewsArticleType articleType = NewsArticleType::Main;
    NewsActionType actionType = NewsActionType::None;
    /// Parts separated by "|". The first is also the button's default text.
    std::string actionParameter;
    int64_t actionExpiryUTC = 0;
    bool hasClaimed = false;
    bool isNew = false;
    bool isUrgent = false;
    /// There is no body: selecting the header runs the action.
    bool isHeaderOnly = false;
    std::vector<TitleNewsLocalisedData> localisedData;

    RECORD(NewsDataEntry, newsID, category, title, content, timestampUTC, expiryTimeUTC, banner, icon, imageURL,
           articleType, actionType, actionParameter, actionExpiryUTC, hasClaimed, isNew, isUrgent, isHeaderOnly,
           localisedData);

    /// The complete translation into the named language, failing that into English, failing that null.
    const TitleNewsLocalisedData* GetLocalisedData(std::string_view language) const;
};

struct NewsUserData
{
    std::vector<NewsDataEntry> news;

    RECORD(NewsUserData, news);
};

}
