#include "backend/functions/Family.h"
#include "model/databases/LoadDatabase.h"
#include "model/save/NewsUserData.h"

namespace backend
{

using namespace model;

namespace
{

/// Gives the player each article of the content that he has not had yet, dated today.
void PublishNews(Career& career)
{
    static const NewsUserData kArticles = LoadDatabase<NewsUserData>("Databases/News");
    for (const NewsDataEntry& article : kArticles.news)
    {
        if (Find(career.Read<NewsUserData>().news, [&](const auto& had) { return had.newsID == article.newsID; }))
            continue;
        NewsDataEntry& published = career.Edit<NewsUserData>().news.emplace_back(article);
        published.timestampUTC = ToTicks(career.now());
        published.isNew = true;
    }
}

}

void RegisterNews(Handlers& handlers)
{
    handlers.On(CareerEvent::DayStarted, PublishNews);
}

}
