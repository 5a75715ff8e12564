/*
 * Tests when notifications are planned and when the app may plan them at all. Planner fixes a
 * local time, fills the two databases by hand and gives them to a NotificationPlanner with the
 * facts and the login history; Schedule turns the plan into short lines to compare. Consent works
 * through the app instead: Boot starts the permission request, frames let the answer arrive, and
 * the results are read from the phone and the fake host. Planner tests must change the zone
 * through InZone, which keeps the offset, the clock and the criteria in step.
 */
#include "foundation/text/Localisation.h"
#include "model/competitions/LeagueUserData.h"
#include "model/criteria/CriteriaResolvers.h"
#include "model/criteria/SpecialStringsDatabase.h"
#include "model/databases/messages/NotificationDatabases.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/save/SaveData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/SideBuilder.h"
#include "model/team/Team.h"
#include "services/TestServices.h"
#include "services/notifications/NotificationPlanner.h"

namespace
{

using namespace services;
using namespace model;
using namespace std::chrono_literals;
using Source = AppNotifications::NotificationEnableSource;
using testing::ElementsAre;
using testing::IsEmpty;

/// On Tuesday, 3 March 2026, at 14:23 on the local clock, by default in a zone five and a half hours ahead of UTC.
struct Planner : TestServices
{
    Planner() { InZone(5h + 30min); }

    void InZone(TimeSpan offset)
    {
        // The zone is stored first because Utc subtracts it: 14:23 in the default zone is 08:53
        // UTC. Whatever the offset, the local time stays 14:23.
        zone = offset;
        machine.clock.SetZoneOffset(zone);
        machine.clock.SetUtcNow(Utc(3, 14, 23));
        facts.criteria = {.save = &save, .now = machine.clock.UtcNow()};
    }

    /// A day of March and a time on the local clock.
    DateTime Utc(int day, int hour, int minute = 0) const { return MakeDateTime(2026, 3, day, hour, minute) - zone; }

    void AddRow(Notification kind, int priority = 0, GameFeature area = GameFeature::Engagement, bool enabled = true)
    {
        // The id is the row's index, so rows added in sequence get 0, 1, 2 and no two are alike.
        const int id = static_cast<int>(general.data.size());
        general.data.push_back({{.ID = id, .Enabled = enabled, .Priority = priority}, area, kind});
    }

    std::vector<NotificationContext> Plan()
    {
        return NotificationPlanner(machine.clock, facts)
            .Plan(general, match, logins.GetNotificationsTime(machine.clock.LocalNow()));
    }

    /// "03-03T18:50", and the kind if it is asked for.
    std::vector<std::string> Schedule(bool withKinds = true)
    {
        std::vector<std::string> lines;
        // Characters 5 to 15 of the ISO text drop the year and the seconds. Lines from different
        // years can therefore look out of order.
        for (const NotificationContext& each : Plan())
            lines.push_back(FormatIso8601(each.triggerDate).substr(5, 11) +
                            (withKinds ? " " + each.data.intentData : ""));
        return lines;
    }

    TimeSpan zone;
    SaveData save;
    NotificationFacts facts;
    GeneralNotificationsDatabase general;
    MatchNotificationsDatabase match;
    LoginAnalyzer logins;
};

TEST_F(Planner, SpreadsTwentyFourOverDaysSundaysMonthsQuartersAndTheYear)
{
    for (int i = 0; i < 30; ++i)
        AddRow(Notification::Random);
    for (const TimeSpan offset : {TimeSpan(0), TimeSpan(5h + 30min), TimeSpan(-9h - 30min)})
    {
        SCOPED_TRACE(TotalSeconds(offset));
        InZone(offset);
        // Of 30 rows 24 get a time: 14 up to 9 March, four more Sundays, then first Sundays at
        // growing intervals. The last two are 3 January 2027 and 2 January 2028. The same local
        // times are expected in each zone.
        EXPECT_THAT(Schedule(false),
                    ElementsAre("03-03T18:50", "03-04T11:50", "03-04T13:50", "03-04T18:50", "03-05T11:50",
                                "03-05T18:50", "03-06T11:50", "03-06T18:50", "03-07T13:50", "03-07T18:50",
                                "03-08T13:50", "03-08T18:50", "03-09T11:50", "03-09T18:50", "03-15T13:50",
                                "03-22T13:50", "03-29T13:50", "04-05T13:50", "05-03T13:50", "06-07T13:50",
                                "07-05T13:50", "10-04T13:50", "01-03T13:50", "01-02T13:50"));
    }
}

TEST_F(Planner, RotatesBetweenAreasAndHoldsWindowsToTheLocalClock)
{
    // The window opens an hour after a refresh at 17:51, and so just misses the first time.
    TimeGlobalData refresh;
    refresh.dailyRefreshTimeUTC = ToTicks(Utc(3, 17, 51));
    titleData.SetData(refresh);
    AddRow(Notification::DailyMissionRefresh, 99, GameFeature::Missions);
    AddRow(Notification::NewPacks, 5, GameFeature::Store);
    AddRow(Notification::NewBundles, 4, GameFeature::Store);
    AddRow(Notification::CaptainReminder, 3, GameFeature::Squad);
    AddRow(Notification::OppNotScouted, 99);
    AddRow(Notification::NewSeason, 99);

    // With its window still shut at 18:50, the mission row waits for the next time and NewPacks
    // takes the first. CaptainReminder then precedes NewBundles despite its lower priority, since
    // the store has already had a turn. The two other rows of priority 99 find nothing to report
    // and are left out.
    EXPECT_THAT(Schedule(), ElementsAre("03-03T18:50 NewPacks", "03-04T11:50 DailyMissionRefresh",
                                        "03-04T13:50 CaptainReminder", "03-04T18:50 NewBundles"));
}

TEST_F(Planner, FollowsAHabitADayLaterAndKeepsOutOfTheNight)
{
    AddRow(Notification::Random, 1);
    AddRow(Notification::Random);
    logins.SaveLoginTime(MakeDateTime(2026, 1, 27, 16));
    // Both days are Tuesdays, like the fixture's own date. With the login of 26 February, 19
    // o'clock occurs five times, 20 and 23 o'clock twice each.
    for (const int day : {17, 24})
        for (const int hour : {19, 19, 20, 23})
            logins.SaveLoginTime(MakeDateTime(2026, 2, day, hour, 5));
    logins.SaveLoginTime(MakeDateTime(2026, 2, 26, 19));

    // The login at 16:00 is thirty days old and forgotten; 20:00 is too near 19:00.
    const auto plan = Plan();
    // Without a habit the first time would be 18:50 on 3 March, as in the tests above; here it is
    // a day later.
    EXPECT_EQ(plan.at(0).triggerDate, MakeDateTime(2026, 3, 4, 18, 50));
    EXPECT_EQ(plan.at(1).triggerDate, MakeDateTime(2026, 3, 5, 18, 50));

    machine.clock.SetUtcNow(Utc(3, 21));
    const DateTime moved = Plan().at(0).triggerDate;
    // Planned from 21:00, the first notification lands in the morning of 5 March. The test accepts
    // any time from 09:00 to 10:00.
    EXPECT_GE(moved, MakeDateTime(2026, 3, 5, 9));
    EXPECT_LE(moved, MakeDateTime(2026, 3, 5, 10));
}

TEST_F(Planner, MarksTheNextMatchTheTrainingsAndTheNextLeague)
{
    // Both rows are disabled but still expected below: their times come from the training jobs and
    // the league, not from the general rotation.
    AddRow(Notification::TrainingComplete, 0, GameFeature::Squad, false);
    AddRow(Notification::NewLeague, 0, GameFeature::Squad, false);
    match.data = {
        {{.ID = 10, .Enabled = true, .Priority = 9}, MatchFeature::PreMatch, MatchNotification::PreMatchReminder},
        {{.ID = 11, .Enabled = true, .Priority = 8}, MatchFeature::MatchStart, MatchNotification::MatchStarted},
        {{.ID = 12, .Enabled = true, .Priority = 7}, MatchFeature::MatchStart, MatchNotification::MatchStarted},
        {{.ID = 13, .Enabled = true}, MatchFeature::MatchEnd, MatchNotification::MatchResult}};
    // Kick-offs stored a tick short of their minute, as a season set up with a zone told a few ticks out keeps them:
    // each is marked at its minute.
    constexpr TimeSpan kTick{1};
    // Half an hour ahead, less one tick. Cutting the time down to its minute would give 14:52, so
    // it has to be rounded up.
    facts.nextMatchStart = Utc(3, 14, 53) - kTick;
    // While the save has no league, the match rows yield nothing and the league reminder comes an
    // hour from now, at 15:23.
    EXPECT_THAT(Schedule(), ElementsAre("03-03T15:23 NewLeague"));

    save.leagueUserData = std::make_shared<LeagueUserData>();
    CareerLeagueData& league = save.leagueUserData->careerLeagueData.emplace();
    league.progress = LeagueProgress::Playoff;
    league.leagueData.emplace().roundData = {{.startTimeUTC = ToTicks(Utc(1, 19) - kTick)}};
    league.playoffData.emplace().roundData = {{{.startTimeUTC = ToTicks(Utc(2, 19) - kTick)}}};
    save.trainingUserData = std::make_shared<TrainingUserData>();
    // The first training ended at 09:00, before now, and gets no notification. The second is
    // marked at 23:15, late as that is.
    for (const DateTime end : {Utc(3, 9), Utc(3, 23, 15)})
        save.trainingUserData->trainingJobs.push_back({{.timeStarted = 1, .timeCompleted = ToTicks(end)}, {}, "card"});

    // One of the two MatchStarted rows is used, and the result follows an hour after kick-off. The
    // league reminder comes 49 hours after the playoff round of 2 March, 19:00.
    EXPECT_THAT(Schedule(), ElementsAre("03-03T14:53 MatchStarted", "03-03T15:53 MatchResult",
                                        "03-03T23:15 TrainingComplete", "03-04T20:00 NewLeague"));
    EXPECT_TRUE(machine.log.Contains("New league notification at 04/03/2026 20:00:00"));
}

struct Consent : TestServices
{
    // The login checks follow OnStart, and a test may call Boot again to repeat them in the same
    // process.
    void Boot()
    {
        app->notifications.OnStart();
        app->notifications.PostLoginChecks();
    }
};

TEST_F(Consent, AGrantedPermissionRegistersTheChannelsAndLetsAPausePlan)
{
    Localisation::LoadData();
    InstallPlaceholderResolver();
    // The facts below hold the addresses of the club and the resolvers, so both must stay in scope
    // until the last planning call.
    const Team club("P1", SideBuilder::BuildSide("P1", {SideBuilder::PickPlayers(50, 1)}));
    CriteriaResolvers resolvers = ModelCriteria();
    resolvers.AddRootConstant(Criteria::UserEnergy, 0);
    notificationHost.facts = {.criteria = {.team = &club, .resolvers = &resolvers}};
    phone->notifications.RegisterChannel({.id = "reminders", .importance = 3});
    phone->notifications.RegisterChannel({.id = "old"});
    app->notifications.TryScheduleNotifications();
    EXPECT_THAT(phone->notifications.scheduled(), IsEmpty());

    Boot();
    // The answer to the request is not there yet when Boot returns; it needs frames, which RunFor
    // supplies.
    EXPECT_FALSE(app->notifications.IsEnabled());
    machine.RunFor(1s);
    const auto channels = phone->notifications.Channels();
    EXPECT_EQ(channels.size(), 3u);
    // The channel registered above with importance 3 now has high importance, so registering
    // replaces the old setting.
    EXPECT_EQ(channels[0].importance, device::NotificationChannel::kImportanceHigh);

    app->notifications.TryScheduleNotifications();
    EXPECT_GT(phone->notifications.scheduled().size(), 1u);
    app->notifications.SetNotificationEnabled(false, Source::OptionScreen);
    EXPECT_THAT(phone->notifications.scheduled(), IsEmpty());
}

TEST_F(Consent, AnUnansweredRequestEndsAfterTenSecondsAndIsRepeatedAfterADay)
{
    phone->notifications.playersAnswer = device::PermissionStatus::RequestPending;
    Boot();
    // The limit of ten seconds is bracketed: at 9.9 seconds the long timeout is still set, at 10.6
    // it is gone.
    machine.RunFor(9900ms);
    EXPECT_TRUE(notificationHost.hasLongTimeout);
    machine.RunFor(700ms);
    EXPECT_FALSE(notificationHost.hasLongTimeout);

    // After 23 hours a new start shows no reminder; two hours more make 25, and the dialog appears
    // once.
    machine.clock.Advance(23h);
    Boot();
    EXPECT_EQ(notificationHost.reminderDialogs, 0);
    machine.clock.Advance(2h);
    Boot();
    EXPECT_EQ(notificationHost.reminderDialogs, 1);
}

TEST_F(Consent, AnOlderSystemIsOnUntilThePlayerRefuses)
{
    // Android asks for the notification permission at run time from API level 33 on. At 32
    // notifications count as enabled before any request, until a refusal arrives.
    phone->notifications.apiLevel = 32;
    phone->notifications.playersAnswer = device::PermissionStatus::Denied;
    EXPECT_TRUE(app->notifications.IsEnabled());
    Boot();
    machine.RunFrames(3);
    EXPECT_FALSE(app->notifications.IsEnabled());
}

TEST_F(Consent, ATappedNotificationOpensItsScreenOnce)
{
    Boot();
    machine.RunFor(1s);
    machine->settings.Set("TAPPED_NOTIFICATION", "1");
    for (const char* kind : {"MatchResult", "QuickMatchReminder", "LowFitness"})
    {
        // The notification is stored before Launch, so the tap is found by a new process, as when
        // the app is opened from the tray.
        phone->notifications.Schedule({.id = 1, .intentData = kind});
        Launch();
        Boot();
        // The second start must not open the screen again. Of the three kinds, LowFitness alone
        // leads to a screen here.
        Boot();
    }
    EXPECT_THAT(notificationHost.opened, ElementsAre(NotificationTarget::FitnessScreen));
}

}
