/*
 * Keeps login times in the preferences and turns them into likely hours for notifications.
 * SaveLoginTime reads the stored list, drops old days, adds the present hour and writes the list
 * back. GetNotificationsTime works on what that left in memory, so it has to run afterwards to see
 * the history; it scores the hours for each day of the week and keeps the best. The resulting
 * NotificationsPlayerData steps from one time to the next and falls back on fixed times where it
 * finds no habit.
 */
#include "services/notifications/LoginAnalyzer.h"

#include "foundation/json/Serialise.h"
#include "platform/core/Platform.h"

#include <numeric>

namespace services
{

namespace
{

using namespace std::chrono;

constexpr std::string_view loginDataKey = "logins_data";
constexpr size_t minLoginDaysRequiredToProcess = 2;
constexpr days maxLoginsDaysTracked{29};
constexpr int minHoursDiffBetweenNotifications = 2;
constexpr int kHoursKeptADay = 2;
constexpr int kScoreOnTheDay = 5;
constexpr int kScoreOnALikeDay = 1;
constexpr minutes kLeadTime{10};

using HourScores = std::array<int, 24>;

struct LoginAnalyzerPlayerData
{
    LoginAnalyzer::Logins data;

    RECORD(LoginAnalyzerPlayerData, data);
};

int HourOf(DateTime time)
{
    return ComponentsOf(TimeOfDay(time)).hours;
}

bool IsWeekend(weekday day)
{
    return day == Saturday || day == Sunday;
}

DateTime Midday(DateTime day)
{
    // 11:50 on a weekday and 13:50 at the weekend.
    return day + (IsWeekend(WeekdayOf(day)) ? 14h : 12h) - kLeadTime;
}

DateTime NextFixedTime(DateTime last)
{
    const DateTime today = StartOfDay(last);
    // The limits lie at or below the hours of the slots, so a slot moves on instead of returning
    // itself: 11:50 has hour 11 and leads to 18:50, and 18:50 has hour 18 and leads to the next
    // day.
    if (HourOf(last) < 11)
        return Midday(today);
    return HourOf(last) < 18 ? today + 19h - kLeadTime : Midday(today + days(1));
}

LoginAnalyzer::Logins ReadLogins(const std::string& text)
{
    try
    {
        return Deserialise<LoginAnalyzerPlayerData>(text).data;
    }
    catch (const JsonError&)
    {
        return {};
    }
}

/// A login counts most for its own day of the week, and a little for the other weekdays or the other weekend day.
HourScores ScoreHours(const LoginAnalyzer::Logins& logins, weekday day)
{
    HourScores scores{};
    // For a Monday, an hour with one login on a Monday and one on a Tuesday scores 5 + 1 = 6,
    // while a Saturday login adds nothing.
    for (const auto& [dayKey, times] : logins)
        if (const weekday loginDay = WeekdayOf(FromUnixMilliseconds(dayKey)); IsWeekend(loginDay) == IsWeekend(day))
            for (const int64_t time : times)
                scores[HourOf(FromUnixMilliseconds(time))] += loginDay == day ? kScoreOnTheDay : kScoreOnALikeDay;
    return scores;
}

/// An hour is passed over when it is too near the one ranked just above it, whether that one was kept or not.
std::vector<int> SortandTrimScores(const HourScores& scores)
{
    std::array<int, 24> ranking;
    std::iota(ranking.begin(), ranking.end(), 0);
    // Stable, so among hours of equal score the earlier one ranks higher.
    std::ranges::stable_sort(ranking, std::greater(), [&](int hour) { return scores[hour]; });

    std::vector<int> best;
    // With scores of 10 at hour 20, 9 at 21 and 8 at 22, only 20 is kept: 21 is too near 20, and
    // 22 too near 21. The first hour without a score ends the search.
    for (size_t rank = 0; rank < ranking.size() && best.size() < kHoursKeptADay && scores[ranking[rank]] > 0; ++rank)
        if (rank == 0 || std::abs(ranking[rank] - ranking[rank - 1]) >= minHoursDiffBetweenNotifications)
            best.push_back(ranking[rank]);
    std::ranges::sort(best);
    return best;
}

}

DateTime NotificationsPlayerData::GetNextNotificationTime(DateTime last) const
{
    const DateTime next = NextPreferredTime(last).value_or(NextFixedTime(last));
    return mExtraTime && *mExtraTime >= last + 1h ? std::min(*mExtraTime, next) : next;
}

std::optional<DateTime> NotificationsPlayerData::NextPreferredTime(DateTime last) const
{
    // From Monday 10:00 with Monday hours 9 and 20, the 9 is past and the 20 gives Tuesday 19:50.
    // If the seven days from `last` offer no hour, the caller uses the fixed times.
    for (days ahead{0}; ahead < weeks(1); ++ahead)
        for (const int hour : mHours[WeekdayOf(last + ahead).c_encoding()])
            // It fires on the day after the one whose habit it is.
            if (ahead > days(0) || hour > HourOf(last))
                return StartOfDay(last) + ahead + days(1) + hours(hour) - kLeadTime;
    return std::nullopt;
}

void LoginAnalyzer::SaveLoginTime(DateTime now)
{
    Preferences& preferences = Platform::instance().preferences;
    mLoginData = ReadLogins(preferences.GetString(loginDataKey));
    const int64_t oldestDay = ToUnixMilliseconds(StartOfDay(now) - maxLoginsDaysTracked);
    // lower_bound finds the first day that is not before the oldest one allowed, so the day
    // exactly 29 days back stays.
    mLoginData.erase(mLoginData.begin(), mLoginData.lower_bound(oldestDay));

    std::vector<int64_t>& today = mLoginData[ToUnixMilliseconds(StartOfDay(now))];
    const auto isThisHour = [&](int64_t time) { return floor<hours>(FromUnixMilliseconds(time)) == floor<hours>(now); };
    // One login counts for a clock hour: 09:05 and 09:50 leave a single entry, so reopening the
    // game does not raise the score.
    if (std::ranges::none_of(today, isThisHour))
        today.push_back(ToUnixMilliseconds(now));

    preferences.SetString(loginDataKey, Serialise(LoginAnalyzerPlayerData{mLoginData}));
    preferences.Save();
}

NotificationsPlayerData LoginAnalyzer::GetNotificationsTime(DateTime now) const
{
    NotificationsPlayerData::PreferredHours preferred;
    if (mLoginData.size() >= minLoginDaysRequiredToProcess)
        for (unsigned day = 0; day < preferred.size(); ++day)
            preferred[day] = SortandTrimScores(ScoreHours(mLoginData, weekday(day)));

    // While little is known of today's habit, this hour tomorrow is a fair guess.
    std::optional<DateTime> extraTime;
    // At 15:20 this gives 14:50 tomorrow.
    if (preferred[WeekdayOf(now).c_encoding()].size() <= 1)
        extraTime = floor<hours>(now) + days(1) - kLeadTime;
    return {std::move(preferred), extraTime};
}

}
