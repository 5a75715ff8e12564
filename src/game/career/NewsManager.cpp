/*
 * Builds the articles that screens show from the news record in the save, and fetches their
 * pictures. Each new record starts a routine that goes through its entries in turn, waits for a
 * picture where one is needed, and then adds the item to mNews. Items already there are kept, and
 * take over just the claimed state from later records. Whether an article is unread depends on the
 * backend's flag and on a mark in the device's preferences, which ReadNews sets.
 */
#include "game/career/NewsManager.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"

#include <fmt/format.h>

namespace game
{

using namespace model;

namespace
{

constexpr TextId kDefaultActionText = FrontendText(10001381);
// Includes the first request.
constexpr int kDownloadAttempts = 6;

/// A picture's address, when it lies below the content address that the setting names. The address is stored in the
/// career file, so it may lead anywhere, and nothing is fetched without that setting.
std::optional<std::string> PictureAddress(const std::string& imageURL)
{
    std::string content = Platform::instance().settings.Get("CONTENT_ADDRESS");
    if (content.empty() || imageURL.empty())
        return std::nullopt;
    // The closing slash makes the prefix end at a whole folder name. Without it, a setting of
    // "media/news" would also admit "media/newsroom/1.png".
    if (!content.ends_with('/'))
        content += '/';
    // Refuses spaces and control characters. The unsigned type matters: as negative signed values,
    // bytes from 0x80 up would also fall below the space and be refused.
    const bool isPlain = std::ranges::none_of(imageURL, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!isPlain || !imageURL.starts_with(content))
        return std::nullopt;
    return imageURL;
}

// IsUnread and ReadNews must share this key. With another prefix, articles read earlier would
// count as unread again.
std::string ReadFlagOf(const std::string& newsID)
{
    return "NewsRead_" + newsID;
}

bool IsUnread(const NewsDataEntry& entry)
{
    return entry.isNew && Platform::instance().preferences.GetInt(ReadFlagOf(entry.newsID)) == 0;
}

// Zero or negative ticks mean that there is no expiry.
std::optional<DateTime> ExpiryOf(int64_t ticks)
{
    return ticks > 0 ? std::optional(FromTicks(ticks)) : std::nullopt;
}

// Takes the part of the parameter before the first bar: "Open|12" gives "Open", and a text without
// a bar is taken whole. "|12" gives an empty text, which the constructor then replaces with the
// default.
std::string UntranslatedActionText(const NewsDataEntry& entry)
{
    const std::string& parameter = entry.actionParameter;
    return parameter.empty() ? EnumName(entry.actionType) : parameter.substr(0, parameter.find('|'));
}

}

NewsItem::NewsItem(const NewsDataEntry& entry)
    : newsID(entry.newsID), category(entry.category), iconName(entry.icon), timestampUTC(FromTicks(entry.timestampUTC)),
      banner(entry.banner), expiryTimeUTC(ExpiryOf(entry.expiryTimeUTC)), articleType(entry.articleType),
      actionType(entry.actionType), actionParameter(entry.actionParameter),
      actionExpiryUTC(ExpiryOf(entry.actionExpiryUTC)), hasClaimed(entry.hasClaimed), isNew(IsUnread(entry)),
      isUrgent(entry.isUrgent), isHeaderOnly(entry.isHeaderOnly)
{
    // An entry without a translation for the current language falls back on its own texts.
    const TitleNewsLocalisedData* translation = entry.GetLocalisedData(EnumName(Localisation::currentLanguage()));
    title = translation ? translation->title : entry.title;
    content = translation ? translation->content : entry.content;
    actionText = translation ? translation->actionText : UntranslatedActionText(entry);
    if (actionText.empty())
        actionText = Localisation::Localise(kDefaultActionText);
}

// Goes by the kind of action alone. Whether the reward has been claimed or the action has expired
// has to be checked separately.
bool NewsItem::IsClaimable() const
{
    using enum NewsActionType;
    return actionType == ClaimCurrencyCompensation || actionType == ClaimFootballerCompensation ||
           actionType == ClaimPackCompensation;
}

TimeSpan NewsItem::GetActionRemainingTime(DateTime now) const
{
    // An empty optional compares as less than any time, so an action without expiry takes the zero
    // branch and is not dereferenced.
    return actionExpiryUTC > now ? *actionExpiryUTC - now : TimeSpan::zero();
}

NewsManager::NewsManager(Game& game) : BaseGameManager(game)
{
    Watch<NewsUserData>([this](const NewsUserData*) { ParseRecord(); });
}

void NewsManager::OnStart()
{
    BaseGameManager::OnStart();
    // ParseRecord dereferences the record, so a career without one has to skip it.
    if (save().newsUserData)
        ParseRecord();
    SetReady();
}

void NewsManager::ParseRecord()
{
    const auto flags = Select(save().newsUserData->news, [](const NewsDataEntry& entry) {
        return fmt::format("{} isNew:{}", entry.newsID, IsUnread(entry) ? "True" : "False");
    });
    Debug::LogFormat("{}", fmt::join(flags, ", "));
    // The routine shares ownership of the record, which therefore outlasts its waits even if the
    // save takes a newer one meanwhile.
    mRoutines.Start(BuildItems(save().newsUserData));
}

Routine NewsManager::BuildItems(std::shared_ptr<const NewsUserData> record)
{
    for (const NewsDataEntry& entry : record->news)
    {
        if (!mNews.contains(entry.newsID))
        {
            const auto item = std::make_shared<NewsItem>(entry);
            if (const auto address = entry.banner.empty() ? PictureAddress(entry.imageURL) : std::nullopt)
                co_await DownloadImage(item, *address);
            // Added after the wait, so that screens do not meet an item whose picture is still on
            // its way. A slow picture also holds back the entries after it.
            mNews[entry.newsID] = item;
        }
        // Items from earlier records are not rebuilt, so a claim made since then has to be copied
        // over here.
        mNews[entry.newsID]->hasClaimed = entry.hasClaimed;
    }
}

Routine NewsManager::DownloadImage(std::shared_ptr<NewsItem> item, std::string address)
{
    // Only a failed connection is worth another attempt.
    std::optional<HttpResponse> answer;
    // The handler writes to a local of this routine. Guarding it with a local lifetime keeps a
    // late answer from writing there after the routine has ended.
    const Lifetime download;
    // Status 0 means that no reply came. A 404 ends the loop after one request, while six failed
    // connections use up all attempts. At least one attempt is made, so answer holds a value
    // afterwards.
    for (int attempt = 0; attempt < kDownloadAttempts && (!answer || answer->status == 0); ++attempt)
    {
        // Clears the failed answer, or the wait below would end at once on the old one.
        answer.reset();
        // A redirect could lead off the content's host.
        Platform::instance().http.Send({.url = address, .maxRedirects = 0},
                                       download.Guard([&](const HttpResponse& got) { answer = got; }));
        co_await WaitUntil([&] { return answer.has_value(); });
    }
    // A refused request or a body that is not a readable picture leaves the image null, and the
    // article is shown without it.
    if (auto picture = answer->IsSuccess() ? SpriteUtility::BytesToTexture(answer->body) : std::nullopt)
        item->image = std::make_shared<Picture>(std::move(*picture));
}

int NewsManager::GetLatestNewsCount() const
{
    return static_cast<int>(std::ranges::count_if(mNews, [](const auto& item) { return item.second->isNew; }));
}

// The item's flag corrects the count for this session, and the preference keeps the article read
// when items are built again. An unknown id leaves no mark.
void NewsManager::ReadNews(const std::string& newsID)
{
    if (!mNews.contains(newsID))
        return;
    mNews[newsID]->isNew = false;
    Platform::instance().preferences.SetInt(ReadFlagOf(newsID), 1);
}

void NewsManager::ClaimCompensation(const std::string& newsID, const std::function<void()>& callback) const
{
    Debug::LogFormat("Article {} has no compensation to claim", newsID);
    if (callback)
        callback();
}

}
