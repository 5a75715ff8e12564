/*
 * Damages one entry of the sample save at a time and checks that it is either refused with a
 * `JsonError` or gives a record that can be queried without an exception or a logged error.
 * `Mutator` makes the text, the entry's reader puts it into a copy of the save, and `AskIfDamaged`
 * picks the queries for the record that was hit. Records without an `Ask` of their own are tried
 * through a `Team`. The seed is fixed, so a failure comes back in the next run.
 */
#include "foundation/json/Json.h"
#include "model/competitions/EnglishTexts.h"
#include "model/competitions/SampleSeason.h"
#include "model/design/DesignData.h"
#include "model/save/SampleSave.h"
#include "model/save/SaveRecords.h"
#include "model/team/Team.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

using namespace model;

namespace
{

// Lies ten days into the sample season and does not depend on the clock, so time queries give the
// same answers in every run.
const DateTime kNow = kSampleSeasonStart + std::chrono::days(10);

/// Set ZEMBROLT_MUTATIONS for a longer run, best of all under the sanitizers.
int MutationCount()
{
    const char* count = std::getenv("ZEMBROLT_MUTATIONS");
    return count ? std::stoi(count) : 400;
}

/// Damages JSON texts, the same way in every run.
class Mutator
{
public:
    // Gives a number from 0 to `bound` - 1. The bound must not be 0, since a remainder by zero is
    // undefined, so lists that may be empty are checked before the draw.
    size_t Below(size_t bound) { return mRandom() % bound; }

    /// Most of the damage leaves the text well formed, so that it reaches the records and their queries.
    std::string Damage(const Json& original)
    {
        // One text in five is damaged byte by byte and may no longer be JSON. The others get one
        // to four changes to their values.
        if (Below(5) == 0)
            return DamageBytes(original.Dump());

        // A copy, so that damage does not add up from one round to the next.
        Json json = original;
        for (size_t changes = 1 + Below(4); changes > 0; --changes)
            DamageValue(json);
        return json.Dump();
    }

private:
    // Overwrites one byte, cuts out 1 to 40 bytes, or repeats a piece of up to 20 bytes at another
    // place. `erase` and `substr` stop at the end of the text, so a piece that would run past it
    // just gets shorter.
    std::string DamageBytes(std::string text)
    {
        const size_t at = Below(text.size());
        const size_t kind = Below(3);
        if (kind == 0)
            text[at] = static_cast<char>(Below(256));
        else if (kind == 1)
            text.erase(at, 1 + Below(40));
        else
            text.insert(at, text.substr(Below(text.size()), 20));
        return text;
    }

    // Lists the value itself and then everything below it. The pointers hold only until the tree
    // changes, which is why `DamageValue` collects them anew for each change and uses just one.
    static void Collect(Json& json, std::vector<Json*>& values)
    {
        values.push_back(&json);
        if (json.IsObject())
            for (auto& [name, member] : json.AsObject())
                Collect(member, values);
        else if (json.IsArray())
            for (Json& element : json.AsArray())
                Collect(element, values);
    }

    /// Every value is as likely as any other to be hit, however deep it lies.
    void DamageValue(Json& root)
    {
        std::vector<Json*> values;
        Collect(root, values);
        Json& json = *values[Below(values.size())];

        // True three times in four: objects and lists then lose or repeat an item, and numbers
        // become other numbers. Everything else is replaced by an oddity, including strings,
        // booleans and nulls in either case.
        const bool keepsKind = Below(4) != 0;
        if (keepsKind && json.IsObject())
            DropOrRepeatOneOf(json.AsObject());
        else if (keepsKind && json.IsArray())
            DropOrRepeatOneOf(json.AsArray());
        else
            json = OneOf(keepsKind && json.IsNumber() ? mNumbers : mOddities);
    }

    // Serves objects and lists alike, as both can erase by position and append. Repeating a member
    // gives an object the same name twice. An empty container stays as it is, so a change can be
    // without effect.
    void DropOrRepeatOneOf(auto& items)
    {
        if (items.empty())
            return;
        const size_t index = Below(items.size());
        if (Below(2) == 0)
            items.erase(items.begin() + index);
        else
            items.push_back(items[index]);
    }

    const Json& OneOf(const Json& list) { return list.AsArray()[Below(list.AsArray().size())]; }

    std::mt19937 mRandom{20260302};
    // Beside small values these are the ends of the 32-bit range, values near the limits of a
    // float, and values at or next to the ends of the 64-bit range, where conversions and sums
    // overflow most easily.
    const Json mNumbers = Json::Parse("[0, 1, -1, 3, 4, 99, 0.5, 2147483647, -2147483648, 3e38, -3e38,"
                                      "9223372036854775807, -9223372036854775807]");
    // "club1" and "card1" exist in the sample, so a damaged reference can also point at something
    // real in the wrong place.
    const Json mOddities = Json::Parse(R"([null, true, 7, "", "club1", "card1", "Count", [], {}, [null], [{}]])");
};

// What the game asks of each record. The answers may be anything: the sanitizers judge how they are reached.

void Ask(const KnockoutData& bracket)
{
    bracket.IsFinished(kSampleAccount);
    bracket.GetClassification(kSampleAccount);
    for (const MatchData& fixture : bracket.matchData)
    {
        bracket.IsRoundCompleted(fixture.r);
        bracket.GetMatchStartTimeUTC(fixture.r);
        fixture.GetSeed();
        if (!fixture.h)
            continue;
        fixture.h->GetResultStatement();
        fixture.h->GetHomeScore();
        fixture.h->GetOvers(true, true);
        fixture.h->GetAverageRunRate(false);
    }
}

void Ask(LeagueUserData& record)
{
    record.OnParse();
    record.GetCompetitionsWon();
    const LeagueEndPositions placing = record.GetLeagueEndPositions(kSampleAccount);
    // The one answer that is checked: whatever the damage, the position has to stay between -1 and
    // 2 * `kPlayoffTeamCount` - 1.
    EXPECT_TRUE(placing.playoffPosition >= -1 && placing.playoffPosition < 2 * kPlayoffTeamCount);
    if (!record.careerLeagueData)
        return;

    const CareerLeagueData& season = *record.careerLeagueData;
    season.GetPreviousMatch(kSampleAccount);
    season.GetNextMatchStartTimeUTC(kSampleAccount);
    season.GetMatchCountPerTeam();
    season.GetPlayoffResult(kSampleAccount);
    // One answer feeds the next query, so the progress worked out from a damaged season also has
    // to be a usable argument.
    season.GetPlayoffMatchData(season.GetCurrentPlayoffProgress(kSampleAccount));
    season.GetPreviousPlayoffMatchData(PlayoffProgress::Final, kSampleAccount);
    if (season.leagueData)
        season.leagueData->GetMatchCountPerTeam();
    if (season.playoffData)
        Ask(*season.playoffData);
}

void Ask(CupUserData& record)
{
    record.OnParse();
    if (!record.careerCupData)
        return;

    const CareerCupData& cup = *record.careerCupData;
    Ask(cup.knockoutData);
    cup.GetChampion();
    cup.GetNextRoundNumber(kSampleAccount);
    cup.GetUnseenMatchResults(kSampleAccount);
    cup.GetTimeToNewStart(kSampleAccount, kNow);
    cup.GetTimeSpanToMatchEnd(cup.GetNextPlayerMatchData(kSampleAccount), kSampleAccount, kNow);
}

void Ask(PlayerUserData& record)
{
    record.GetFanApproval();
    record.IsNewPlayer(kNow);
    record.HasLoggedInToday(kNow);
}

void Ask(FreeRewardUserData& record)
{
    record.HasUnclaimFreeLoginReward();
    record.GetDailyAdsWatched(kNow);
    record.CanClaimDailyAdPlayerReward(kNow);
}

void Ask(TrainingUserData& record)
{
    for (const TrainingJob& job : record.trainingJobs)
    {
        job.GetAdReductionTime();
        job.GetRushCost(kNow);
        job.GetTimeTillCompleted(kNow);
    }
}

void Ask(MissionUserData& record)
{
    record.GetIncompleteMissionCount();
    record.GetCurrentReward(*DesignData::instance(), 10);
}

void Ask(QuickMatchUserData& record)
{
    record.CanWatchPlayAdvert(kNow);
}

void Ask(CareerXPUserData& record)
{
    record.GetTargetXP();
}

void Ask(PackUserData& record)
{
    record.NeedsUpgrade();
}

void Ask(AuctionUserData& record)
{
    record.GetEarliestEnd();
}

// Also serves records that have no overload, such as the squad: damage to them shows when the team
// works out its rating, captain, fitness and bowling order.
void Ask(const Team& team)
{
    team.GetOverall();
    team.GetCaptain();
    team.GetFocusNormalised();
    team.GetStartersAvgFitness();
    team.GetShortName();
    team.GetTeamColor(team);
    team.squadManager.CanPlayMatch();
    team.squadManager.GetCohesion();
    team.squadManager.AutoOrder(PlayerOrder::Bowling);
}

/// A record without questions of its own is put to work in a team.
template <class T>
void AskIfDamaged(const std::shared_ptr<T>& record, std::string_view damagedEntry, const SaveData& save)
{
    // This is called for every record of the save, and only the one whose entry was damaged goes
    // further.
    if (T::kRecordName != damagedEntry)
        return;
    // Decided at compile time for each record type. An `Ask` overload has to stand above this
    // template to be found, as the records live in another namespace. If the damaged text gave no
    // record at all, the team below is asked and has to manage without it.
    if constexpr (requires { Ask(*record); })
        if (record)
            return Ask(*record);
    // The team works on a clone, so nothing it reorders reaches the save under test.
    Ask(Team(std::string(kSampleAccount), std::make_shared<SaveData>(save.Clone())));
}

TEST(SaveData, DamageEndsInAValueOrAHandledError)
{
    const EnglishTexts texts;
    LogCapture log;
    const SaveData original = SampleSave();
    std::vector<Json> stored;
    // Keeps the order of `Entries()`, so that one index picks both a text and the reader that
    // belongs to it. `value()` throws if the sample lacks a record.
    for (const SaveData::Entry& entry : SaveData::Entries())
        stored.push_back(Json::Parse(entry.Write(original).value()));

    Mutator mutator;
    const int mutations = MutationCount();
    int refused = 0;
    for (int i = 0; i < mutations; ++i)
    {
        const size_t index = mutator.Below(stored.size());
        const SaveData::Entry& entry = SaveData::Entries()[index];
        const std::string text = mutator.Damage(stored[index]);
        SaveData save = original;
        try
        {
            entry.Read(save, text);
        }
        catch (const JsonError&)
        {
            // A refusal is a proper outcome and leaves nothing to ask. Exceptions of other types
            // are not caught here and fail the test.
            ++refused;
            continue;
        }

        // Adds the entry's name and the damaged text to any failure in this round, which is enough
        // to repeat it by hand.
        SCOPED_TRACE(std::string(entry.name) + " " + text);
        ASSERT_NO_THROW(save.VisitFields([&](auto&... records) { (AskIfDamaged(records, entry.name, save), ...); }));
        ASSERT_EQ(log.Errors(), std::vector<std::string>());
        log.Clear();
    }

    RecordProperty("refused", refused);
    // Damage that is nearly all refused, or all harmless, would show little.
    EXPECT_GT(refused, mutations / 10);
    // With 400 rounds, the refusals have to number between 41 and 299.
    EXPECT_LT(refused, mutations * 3 / 4);
}

}
