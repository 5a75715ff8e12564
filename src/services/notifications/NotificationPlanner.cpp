/*
 * Builds a list of notifications with local fire times from the rows of the databases and the
 * state of the save. Plan makes three passes that add to mPlan: general rows spread over ever
 * longer periods, rows about the next match, and timed ones for training and a new league. The
 * first two reduce the rows to candidates whose criteria hold, let a priority manager choose, and
 * take a placed candidate out so that it is not planned twice. Occasions are compared in UTC,
 * while the plan is on the local clock, so times are converted where the two meet.
 */
#include "services/notifications/NotificationPlanner.h"

#include "foundation/text/StringVariableParser.h"
#include "foundation/util/Random.h"
#include "model/competitions/CompetitionFormatData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/databases/messages/NotificationDatabases.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/SaveData.h"
#include "model/save/TrainingUserData.h"
#include "services/core/Handled.h"

#include <utility>

#include <fmt/format.h>

namespace services
{

namespace
{

using namespace std::chrono;
using namespace model;

constexpr seconds kDebugTriggerDelay{15};

/// The moments that a notification can be about.
enum class Occasion
{
    EnergyRecharge,
    DailyRefresh,
    WeeklyRefresh,
    LeagueStart,
    SeasonEnd,
    AdRefresh,
};

/// A notification of this kind is true from one offset after its occasion to the other, both included.
struct Window
{
    Notification kind;
    Occasion occasion;
    TimeSpan from;
    TimeSpan to;
};

// Negative offsets lie before the occasion: with a season end on the 31st at 12:00,
// SeasonResetReminder3 is true from the 24th at 13:00 to the 26th at 00:00.
constexpr Window kWindows[] = {
    {Notification::EnergyRecharged, Occasion::EnergyRecharge, 1h, 25h},
    {Notification::QuickMatchRewardsReady, Occasion::WeeklyRefresh, 1h, 12h},
    {Notification::QuickMatchReminder, Occasion::WeeklyRefresh, -48h, -12h},
    {Notification::QuickMatchRewardsReminder, Occasion::WeeklyRefresh, 1h, 48h},
    {Notification::DailyMissionRefresh, Occasion::DailyRefresh, 1h, 18h},
    {Notification::WeeklyMissionRefresh, Occasion::WeeklyRefresh, 1h, 36h},
    {Notification::MatchPreparationIncomplete, Occasion::LeagueStart, -12h, -1h},
    {Notification::LowCohesion, Occasion::LeagueStart, -12h, -1h},
    {Notification::LowFitness, Occasion::LeagueStart, -12h, -1h},
    {Notification::LowFocus, Occasion::LeagueStart, -12h, -1h},
    {Notification::SeasonResetReminder1, Occasion::SeasonEnd, 15min, 24h},
    {Notification::SeasonResetReminder2, Occasion::SeasonEnd, -days(30) + 1h, -days(30) + 48h},
    {Notification::SeasonResetReminder3, Occasion::SeasonEnd, -days(7) + 1h, -days(7) + 36h},
    {Notification::SeasonResetShopOpen, Occasion::SeasonEnd, 15min, 24h},
    {Notification::NewSeason, Occasion::SeasonEnd, 15min, 36h},
    {Notification::AdReset, Occasion::AdRefresh, 1h, 6h},
    // Its window closes before it opens, so it is never placed.
    {Notification::OppNotScouted, Occasion::LeagueStart, -15min, -6h},
};

// Null when the save has no league record or no career league in it. Otherwise the pointer leads
// into the save and must not outlive it.
const CareerLeagueData* CareerLeagueOf(const SaveData& save)
{
    const auto& record = save.leagueUserData;
    return record && record->careerLeagueData ? &*record->careerLeagueData : nullptr;
}

// Gives nothing when the save or the season table has no such moment, and EvaluateTimeData then
// rejects the candidate.
std::optional<DateTime> TimeOf(Occasion occasion, const NotificationFacts& facts)
{
    const SaveData& save = facts.criteria.RequireSave();
    switch (occasion)
    {
    case Occasion::EnergyRecharge:
        return facts.energyRechargeTime;
    case Occasion::DailyRefresh:
        return FromTicks(TimeGlobalData::instance()->dailyRefreshTimeUTC);
    case Occasion::WeeklyRefresh:
        return FromTicks(TimeGlobalData::instance()->weeklyRefreshTimeUTC);
    case Occasion::LeagueStart:
        if (const CareerLeagueData* league = CareerLeagueOf(save); league && league->leagueData)
            return KickOffOf(FromTicks(league->leagueData->startTimeUTC));
        break;
    case Occasion::SeasonEnd:
        if (const auto season = SeasonGlobalData::instance()->GetActiveSeason())
            return FromTicks(season->endTimeUTC);
        break;
    case Occasion::AdRefresh:
        // This time is held in milliseconds from 1970, unlike the tick values of the refreshes,
        // the league and the season.
        if (save.freeRewardUserData)
            return FromUnixMilliseconds(save.freeRewardUserData->dailyStoreAdRefreshTimeUTC);
        break;
    }
    return std::nullopt;
}

// The kind travels as its enum name in intentData: the planner parses it back to find the right
// time, and AppNotifications to find the screen.
template <class Row>
NotificationDataBase CandidateOf(const Row& row, const StringVariableParser& variables)
{
    return {.id = row.ID,
            .title = row.GetTitle(variables),
            .text = row.GetDescription(variables),
            .priority = row.Priority,
            .groupType = row.GroupType,
            .area = EnumName(row.NotificationArea),
            .intentData = EnumName(row.Notification)};
}

/// A row whose criteria cannot be answered is left out, and the pass goes on.
bool IsApplicable(const DatabaseNotificationEntryBase& row, const CriteriaContext& context)
{
    bool holds = false;
    Handled([&] { holds = row.Evaluate(context, NotificationPlanner::DEBUG_SKIP_VALIDATION); });
    return holds;
}

DateTime SundayOnOrAfter(DateTime time)
{
    // Subtracting weekdays gives 0 to 6 days, so a Sunday keeps its date and a Wednesday moves on
    // by 4. The result is the start of that day.
    return StartOfDay(time) + (Sunday - WeekdayOf(time));
}

/// The first Sunday of the month, quarter or year that follows.
template <unsigned Months>
DateTime FirstSundayOfNext(DateTime time)
{
    const year_month_day date = DateOf(time);
    // Months already gone in the current span: for quarters, May gives (5 - 1) % 3 = 1, and 3 - 1
    // = 2 months on is July.
    const unsigned monthsGone = (unsigned{date.month()} - 1) % Months;
    // Counts from the first of the month, because a date such as the 31st might not exist some
    // months later.
    return SundayOnOrAfter(MakeDateTime(date.year() / date.month() / 1 + months(Months - monthsGone)));
}

/// As a British reader writes it, on the local clock.
std::string BritishDateTime(DateTime time)
{
    const year_month_day date = DateOf(time);
    const SpanComponents clock = ComponentsOf(TimeOfDay(time));
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", unsigned{date.day()}, unsigned{date.month()},
                       int{date.year()}, clock.hours, clock.minutes, clock.seconds);
}

/// Moves a time in the night to the hour after nine in the morning.
DateTime GetFriendlyTime(DateTime time)
{
    constexpr hours kMorning{9}, kNight{22};
    if (TimeOfDay(time) >= kMorning && TimeOfDay(time) < kNight)
        return time;
    // From 22:00 on the morning is the next day's, and before 9:00 it is the same day's, so a time
    // is moved forward and not back.
    const DateTime day = StartOfDay(time) + days(TimeOfDay(time) >= kNight ? 1 : 0);
    return day + kMorning + minutes(RandomUtility::GetRandomRange(0, 60));
}

}

struct NotificationPlanner::Period
{
    int count;
    /// Where the search for the next notification's time begins, given the last one's.
    DateTime (*anchor)(DateTime);
};

// mNow is read once, so the passes judge past and future from the same instant.
NotificationPlanner::NotificationPlanner(const Clock& clock, const NotificationFacts& facts)
    : mClock(clock), mFacts(facts), mSave(facts.criteria.RequireSave()), mNow(clock.LocalNow())
{}

std::vector<NotificationContext> NotificationPlanner::Plan(const GeneralNotificationsDatabase& general,
                                                           const MatchNotificationsDatabase& match,
                                                           const NotificationsPlayerData& times)
{
    TryScheduleGeneralNotifications_Internal(general, times);
    TryScheduleMatchNotifications_Internal(match);
    TryScheduleTimedNotifications_Internal(general);
    // Returned by value, so the list outlives a temporary planner such as the one in
    // AppNotifications. mPlan is left empty, and a second Plan starts from nothing.
    return std::exchange(mPlan, {});
}

StringVariableParser NotificationPlanner::TextVariables() const
{
    return {.stringValue1 = DEBUG_SKIP_VALIDATION ? "[x]" : "", .context = &mFacts.criteria};
}

void NotificationPlanner::Place(std::vector<NotificationDataBase>& candidates, const NotificationDataBase& chosen,
                                DateTime time)
{
    // Copied into the plan before the erase, which would otherwise change or destroy what `chosen`
    // refers to. `chosen` has to be an element of `candidates`, since its index is worked out from
    // its address.
    mPlan.push_back({chosen, time});
    candidates.erase(candidates.begin() + (&chosen - candidates.data()));
}

// The weekly anchor adds a day first, as SundayOnOrAfter would give the same Sunday again for a
// `last` that already falls on one.
void NotificationPlanner::TryScheduleGeneralNotifications_Internal(const GeneralNotificationsDatabase& rows,
                                                                   const NotificationsPlayerData& times)
{
    // Days, weeks, months, quarters and the year. Their counts make up the limit.
    static constexpr Period kPeriods[] = {
        {14, [](DateTime last) { return last; }},
        {4, [](DateTime last) { return SundayOnOrAfter(last + days(1)); }},
        {3, FirstSundayOfNext<1>},
        {2, FirstSundayOfNext<3>},
        {1, FirstSundayOfNext<12>},
    };

    std::vector<NotificationDataBase> candidates;
    for (const DatabaseNotificationEntry& row : rows.data)
        if (IsApplicable(row, mFacts.criteria))
            candidates.push_back(CandidateOf(row, TextVariables()));

    // Each period starts from the last time placed before it, and all draw on the same candidates,
    // so a row is used once at most across the 14 + 4 + 3 + 2 + 1 = 24 places.
    DateTime last = mNow;
    for (const Period& period : kPeriods)
        last = InternalScheduleNotifications(period, last, times, candidates);
}

DateTime NotificationPlanner::InternalScheduleNotifications(const Period& period, DateTime last,
                                                            const NotificationsPlayerData& times,
                                                            std::vector<NotificationDataBase>& candidates)
{
    NotificationPriorityManager priorities;
    // With DEBUG_SKIP_VALIDATION the count is ignored and the loop runs until nothing is chosen.
    // It gets there because each turn removes a candidate.
    for (int turn = 0; turn < period.count || DEBUG_SKIP_VALIDATION; ++turn)
    {
        const DateTime time = GetFriendlyTime(
            DEBUG_TRIGGER_OVERRIDE ? mNow + kDebugTriggerDelay : times.GetNextNotificationTime(period.anchor(last)));
        // Built anew on each turn, because the erase in Place shifts the elements that these
        // pointers refer to.
        std::vector<const NotificationDataBase*> valid;
        for (const NotificationDataBase& candidate : candidates)
            if (DEBUG_SKIP_VALIDATION || EvaluateTimeData(candidate, time))
                valid.push_back(&candidate);

        const NotificationDataBase* chosen = priorities.TryGetNextNotification(valid);
        // Nothing fits this slot, and as `last` has not moved, another turn would search from the
        // same point. The next period goes on from there with its own anchor.
        if (!chosen)
            break;
        Place(candidates, *chosen, time);
        last = time;
    }
    return last;
}

bool NotificationPlanner::EvaluateTimeData(const NotificationDataBase& candidate, DateTime localTime) const
{
    // The projection wraps each kind in an optional to compare it with the parsed name. A name
    // that does not parse is empty and matches no window.
    const auto* window = std::ranges::find(kWindows, EnumFromName<Notification>(candidate.intentData),
                                           [](const Window& each) { return std::optional(each.kind); });
    // A kind without a window may go out at any time.
    if (window == std::end(kWindows))
        return true;
    const auto occasion = TimeOf(window->occasion, mFacts);
    const DateTime time = mClock.ToUtc(localTime);
    // With a daily refresh at 04:00 UTC, DailyMissionRefresh is valid from 05:00 to 22:00 UTC of
    // that day.
    return occasion && time >= *occasion + window->from && time <= *occasion + window->to;
}

void NotificationPlanner::TryScheduleMatchNotifications_Internal(const MatchNotificationsDatabase& rows)
{
    const CareerLeagueData* league = CareerLeagueOf(mSave);
    // EvaluateMatchTimeData reads nextMatchStart without a check, so this guard has to stay ahead
    // of it.
    if (!league || !league->IsRunning() || !mFacts.nextMatchStart)
        return;

    std::vector<NotificationDataBase> candidates = GetApplicableMatchNotifications(rows);
    NotificationPriorityManager priorities;
    const int turns = DEBUG_SKIP_VALIDATION ? static_cast<int>(candidates.size()) : notification_limit;
    for (int turn = 0; turn < turns && !candidates.empty(); ++turn)
    {
        std::vector<const NotificationDataBase*> all;
        for (const NotificationDataBase& candidate : candidates)
            all.push_back(&candidate);
        const NotificationDataBase& chosen = *priorities.TryGetNextNotification(all);
        // A moment that has already passed is not planned.
        if (const DateTime time = EvaluateMatchTimeData(chosen); time >= mNow)
            Place(candidates, chosen, time);
    }
}

/// One row for each moment of the match.
std::vector<NotificationDataBase> NotificationPlanner::GetApplicableMatchNotifications(
    const MatchNotificationsDatabase& rows) const
{
    std::vector<NotificationDataBase> drawn;
    for (const MatchFeature area : EnumValues<MatchFeature>())
    {
        // One row is drawn at random for an area, so several texts for the same moment do not
        // compete. An area with no applicable row adds nothing.
        std::vector<NotificationDataBase> ofArea;
        for (const MatchNotificationDatabaseEntry& row : rows.data)
            if (row.NotificationArea == area && IsApplicable(row, mFacts.criteria))
                ofArea.push_back(CandidateOf(row, TextVariables()));
        if (DEBUG_SKIP_VALIDATION)
            drawn.insert(drawn.end(), ofArea.begin(), ofArea.end());
        else if (!ofArea.empty())
            drawn.push_back(RandomUtility::GetRandomElement(ofArea));
    }
    return drawn;
}

DateTime NotificationPlanner::EvaluateMatchTimeData(const NotificationDataBase& candidate) const
{
    if (DEBUG_TRIGGER_OVERRIDE)
        return mNow + kDebugTriggerDelay;
    // A kick-off at 20:00 local time gives a reminder at 19:00 and a result at 21:00. These times
    // do not go through GetFriendlyTime, so they may fall in the night.
    const DateTime start = mClock.ToLocal(KickOffOf(*mFacts.nextMatchStart));
    switch (EnumFromName<MatchNotification>(candidate.intentData).value_or(MatchNotification::Count))
    {
    case MatchNotification::PreMatchReminder:
        return start - 1h;
    case MatchNotification::MatchStarted:
        return start;
    case MatchNotification::MatchResult:
        return start + 1h;
    default:
        // A kind without a moment gets the empty time, which lies before mNow, so the caller does
        // not place it.
        return {};
    }
}

void NotificationPlanner::TryScheduleTimedNotifications_Internal(const GeneralNotificationsDatabase& rows)
{
    // One guard spans both: if PlanTrainings throws, PlanNewLeague is skipped, but what was
    // already added to the plan stays in it.
    Handled([&] {
        PlanTrainings(rows);
        PlanNewLeague(rows);
    });
}

void NotificationPlanner::PlanTrainings(const GeneralNotificationsDatabase& rows)
{
    const DatabaseNotificationEntry* row = rows.GetData(Notification::TrainingComplete);
    if (!row || !mSave.trainingUserData)
        return;
    const DateTime serverNow = mFacts.criteria.now;
    for (const TrainingJob& job : mSave.trainingUserData->trainingJobs)
        if (job.State(serverNow) == TrainingState::InProgress)
            mPlan.push_back({CandidateOf(*row, TextVariables()),
                             mClock.ToLocal(mClock.UtcNow() + job.GetTimeTillCompleted(serverNow)), true});
}

void NotificationPlanner::PlanNewLeague(const GeneralNotificationsDatabase& rows)
{
    const DatabaseNotificationEntry* row = rows.GetData(Notification::NewLeague);
    if (!row)
        return;
    const auto leagueTime = NextLeagueTime();
    // A league time that is unknown or already past is replaced by an hour from now.
    const DateTime time = leagueTime && *leagueTime >= mNow ? *leagueTime : mNow + 1h;
    Debug::Log("New league notification at " + BritishDateTime(time));
    mPlan.push_back({CandidateOf(*row, TextVariables()), time, true});
}

/// When the player's season is over: after the play-offs for a club in their places, else after the last round.
std::optional<DateTime> NotificationPlanner::NextLeagueTime() const
{
    const CareerLeagueData* league = CareerLeagueOf(mSave);
    // The test for empty rounds protects the call of back() further down.
    if (!league || !league->leagueData || league->leagueData->roundData.empty())
        return std::nullopt;
    // leagueUserData needs no check here, because CareerLeagueOf has just found a league in it. A
    // last round on Sunday at 18:00 gives Monday at 18:00; the day is added after the change to
    // local time, so the hour on the player's clock stays the same.
    if (mSave.leagueUserData->GetLeagueEndPositions(mFacts.playerId).leaguePosition >= 2 * kPlayoffTeamCount)
        return mClock.ToLocal(KickOffOf(league->leagueData->roundData.back().startTime())) + days(1);
    // Counted from match 0 of the play-offs: Friday at 18:00 gives Sunday at 19:00. Without
    // play-off data no time is known, and PlanNewLeague uses its own fallback.
    if (league->playoffData)
        return mClock.ToLocal(KickOffOf(league->playoffData->GetMatchStartTimeUTC(0))) + days(2) + 1h;
    return std::nullopt;
}

}
