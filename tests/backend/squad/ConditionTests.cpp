/*
 * Runs training sessions, matches and rests through a test backend and checks the focus, fitness
 * and currency that remain. The fixture's helpers sign a card, send one request and reduce the
 * answer to a bool, or read the saved state back. Time passes when a test advances the backend's
 * clock, so the expected numbers can be worked out exactly. With a card that has no trait, a match
 * takes 18 fitness and one focus, and each full hour gives one fitness back.
 */
#include "backend/TestBackend.h"
#include "backend/Tuning.h"
#include "backend/squad/SignCard.h"
#include "model/cards/Cricketer.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;
using namespace testing;
using namespace std::chrono_literals;

namespace
{

class TrainingAndFitness : public Test
{
protected:
    /// `Trait::Count` for a card without one.
    std::string Sign(Trait trait = Trait::Count)
    {
        // A trait is asked for in its common rarity, since the numbers in the table below belong
        // to that one. SignCard passes over cards already owned, so two calls give two different
        // cards.
        return backend.With([&](Career& career) {
            return SignCard(career, [&](const auto& player) {
                return player.trait == trait && (trait == Trait::Count || player.traitRarity == TraitRarity::Common);
            });
        });
    }

    int FitnessOf(const std::string& uid)
    {
        return backend.With([&](Career& career) { return career.condition().FitnessOf(*career.cards().Build(uid)); });
    }

    int FocusOf(const std::string& uid) { return backend.Read<TrainingUserData>().GetFocusData(uid).focus; }

    void Play(const std::string& uid, DateTime when)
    {
        // Goes straight to the condition code with a list of one card. The time may lie behind the
        // clock, which is how a match reported late gets in.
        backend.With([&](Career& career) { career.condition().AfterMatch({&uid, 1}, when); });
    }

    bool Start(int slot, const std::string& uid, TrainingLength length)
    {
        // A refusal comes back without training data; Collect and Rush read their answers the same
        // way.
        return backend.Call<AzureFunction::RequestStartTraining>({{}, slot, uid, length}).trainingUserData != nullptr;
    }

    bool Collect(const std::string& uid)
    {
        return backend.Call<AzureFunction::RequestCompleteTraining>({{}, uid}).trainingUserData != nullptr;
    }

    bool Rush(const std::string& uid, bool watchAd)
    {
        return backend.Call<AzureFunction::RequestRushTraining>({{}, uid, watchAd}).trainingUserData != nullptr;
    }

    void Empty(Currency currency)
    {
        backend.With([&](Career& career) { career.wallet().Charge(currency, career.wallet().Balance(currency)); });
    }

    TestBackend backend;
};

TEST_F(TrainingAndFitness, TraitsChangeWhatASessionAndAMatchTakeAndGive)
{
    const struct
    {
        Trait trait;
        std::chrono::minutes length;
        int focus, fitnessAfterTraining, fitnessAfterMatch;
    } cases[] = {
        {Trait::Count, 240min, 2, 93, 75},    {Trait::PowerLifter, 216min, 2, 93, 75},
        {Trait::GymBunny, 240min, 3, 93, 75}, {Trait::Flexible, 240min, 2, 94, 76},
        {Trait::Durable, 240min, 2, 93, 77},  {Trait::Athlete, 240min, 2, 97, 79},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumName(c.trait));
        const std::string uid = Sign(c.trait);
        ASSERT_TRUE(Start(1, uid, TrainingLength::Medium));
        // One minute short must fail and the full length must pass, which pins the length to the
        // minute. The second collect fails because the first has emptied the slot, and that also
        // lets the next card train in slot 1.
        backend.clock.Advance(c.length - 1min);
        EXPECT_FALSE(Collect(uid));
        backend.clock.Advance(1min);
        EXPECT_TRUE(Collect(uid));
        EXPECT_FALSE(Collect(uid));
        EXPECT_EQ(FocusOf(uid), c.focus);
        EXPECT_EQ(FitnessOf(uid), c.fitnessAfterTraining);

        // Without a trait a card goes 100 - 7 = 93 in training and 93 - 18 = 75 in the match.
        // Durable loses 16 in the match instead, Athlete 3 in training.
        Play(uid, backend.now());
        EXPECT_EQ(FocusOf(uid), c.focus - 1);
        EXPECT_EQ(FitnessOf(uid), c.fitnessAfterMatch);
    }
    EXPECT_THAT(backend.Read<TrainingUserData>().trainingJobs, SizeIs(tuning::kTrainingSlots));
    // The focus of the six sessions: 2 + 2 + 3 + 2 + 2 + 2. What the matches took is not
    // subtracted.
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::TrainingPointsGained), 13);
}

TEST_F(TrainingAndFitness, ASessionNeedsAFreeSlotAnIdleCardAndRoomForItsFocus)
{
    const std::string busy = Sign(), keen = Sign();
    Start(0, busy, TrainingLength::Short);
    backend.With([&](Career& career) { career.condition().ChangeFocus(keen, 3); });

    EXPECT_FALSE(Start(0, keen, TrainingLength::Short));
    EXPECT_FALSE(Start(-1, keen, TrainingLength::Short));
    EXPECT_FALSE(Start(tuning::kTrainingSlots, keen, TrainingLength::Short));
    EXPECT_FALSE(Start(1, busy, TrainingLength::Short));
    EXPECT_FALSE(Start(1, "", TrainingLength::Short));
    // With 3 focus already there, a long session would lead to 3 + 3 = 6 and a medium one to 3 + 2
    // = 5. Card and slot are the same in both calls, so the length alone decides.
    EXPECT_FALSE(Start(1, keen, TrainingLength::Long));
    EXPECT_TRUE(Start(1, keen, TrainingLength::Medium));
}

TEST_F(TrainingAndFitness, ThreeAdvertsShortenASessionAndInfluenceBuysWhatIsLeft)
{
    const std::string uid = Sign();
    Start(0, uid, TrainingLength::Long);
    for (const bool isAllowed : {true, true, true, false})
        EXPECT_EQ(Rush(uid, true), isAllowed);
    EXPECT_EQ(backend.Read<TrainingUserData>().trainingJobs[0].GetTimeTillCompleted(backend.now()), 192min);

    Empty(Currency::Influence);
    backend.Give(Currency::Influence, 4);
    // The remaining 192 minutes cost 5 Influence. With 4 the rush is refused and takes nothing;
    // with the fifth it finishes the session, credits the focus and clears the slot without a
    // separate collect.
    EXPECT_FALSE(Rush(uid, false));
    backend.Give(Currency::Influence, 1);
    EXPECT_TRUE(Rush(uid, false));
    EXPECT_EQ(backend.Balance(Currency::Influence), 0);
    EXPECT_EQ(FocusOf(uid), 3);
    EXPECT_FALSE(backend.Read<TrainingUserData>().trainingJobs[0].HasStarted());
}

TEST_F(TrainingAndFitness, CardsRecoverOnTheHourAlsoBetweenMatchesPlayedInThePlayersAbsence)
{
    const std::string uid = Sign();
    const DateTime noon = backend.now();
    backend.clock.Advance(13h + 30min);
    Play(uid, noon + 20min);
    Play(uid, noon + 10h + 20min);
    // 100 - 18 = 82 after the first match, ten full hours until the second make 92, and 92 - 18 =
    // 74. The three hours since then are not counted before the timers are updated.
    EXPECT_EQ(FitnessOf(uid), 74);

    const FitnessUserData record = backend.Call<AzureFunction::RequestUpdateFitnessTimers>();
    EXPECT_EQ(FitnessOf(uid), 77);
    EXPECT_THAT(record.fitnessTimers, ElementsAre(ToTicks(noon + 14h)));

    for (int match = 0; match < 6; ++match)
        Play(uid, backend.now());
    // 77 lasts for four matches and leaves 5; the fifth stops at zero instead of going below, and
    // the sixth stays there.
    EXPECT_EQ(FitnessOf(uid), 0);
    backend.clock.Advance(std::chrono::days(400));
    // A card that is fully recovered has no next hour to wait for, so its timer goes away.
    EXPECT_THAT(backend.Call<AzureFunction::RequestUpdateFitnessTimers>().fitnessTimers, IsEmpty());
    EXPECT_EQ(FitnessOf(uid), 100);
}

TEST_F(TrainingAndFitness, ARestCostsATeaBreakOrElseInfluenceAndNothingWhenItIsNotNeeded)
{
    const std::string uid = Sign();
    const auto rest = [&](bool watchAd = false) {
        backend.Call<AzureFunction::RequestRecoverFitness>({{}, uid, watchAd});
        return std::tuple(FitnessOf(uid), backend.Balance(Currency::TeaBreak), backend.Balance(Currency::Influence));
    };
    for (const Currency currency : {Currency::TeaBreak, Currency::Influence})
    {
        Empty(currency);
        backend.Give(currency, 1);
    }

    EXPECT_EQ(rest(), std::tuple(100, 1, 1));
    Play(uid, backend.now());
    Play(uid, backend.now());
    // Two matches left 100 - 36 = 64, and a rest adds 10. An advert is used before either currency
    // is touched.
    EXPECT_EQ(rest(true), std::tuple(74, 1, 1));
    EXPECT_EQ(rest(), std::tuple(84, 0, 1));
    EXPECT_EQ(rest(), std::tuple(94, 0, 0));
    EXPECT_EQ(rest(), std::tuple(94, 0, 0));
    // Stops at the full 100, not at 104.
    EXPECT_EQ(rest(true), std::tuple(100, 0, 0));
}

}
