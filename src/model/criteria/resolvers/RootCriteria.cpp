/*
 * Registers the names that a criteria text can use without naming a record first.
 * `RegisterRootCriteria` runs the helpers in turn: fixed values go in as constants, while text
 * variables, time and store data go in as functions that read the context or global data when
 * called. Two formatting options work differently, since they get the value that stands before
 * them and turn it into another. The helpers share no state except the `resolvers` they fill.
 */
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/FloatMath.h"
#include "foundation/util/Random.h"
#include "model/cards/Cricketer.h"
#include "model/competitions/SeasonTypes.h"
#include "model/criteria/Weather.h"
#include "model/criteria/resolvers/Registration.h"
#include "model/databases/CompetitionTypes.h"
#include "model/design/GlobalDataBlocks.h"

namespace model
{
namespace
{

using enum Criteria;
using Context = const CriteriaContext&;

constexpr TextId kGameName = MainText(1884);

void AddFixedValues(CriteriaResolvers& resolvers)
{
    // These names are known but have nothing behind them, so they resolve to null.
    for (const Criteria name :
         {TutorialGuy, PreviousMatch, Fan, PreviousLeague, SponsorRep, KitSupplierRep, NextMatchSimData})
        resolvers.AddRootConstant(name, nullptr);

    // A delivery gives its outcome, hit and side as texts, which these compare equal to.
    for (const Criteria name :
         {SixRunsBoundary, FourRunsBoundary, SingleRun, DoubleRun,     TripleRun, MultipleRuns, DotBall, WicketBowled,
          WicketCaught,    WicketRunOut,     WicketLBW, WicketStumped, Clean,     Standard,     Mishit,  NoHit,
          GoneWrong,       Onside,           Offside,   NoBall,        Wide,      Bye,          LegBye})
        resolvers.AddRootConstant(name, EnumName(name));

    // `Criteria::` is spelled out because `Weather` also names a scope in `model`, as the second
    // argument shows.
    resolvers.AddRootConstant(Criteria::Weather, model::Weather::Weater::Sunny);
    resolvers.AddRootConstant(WentToPhysio, true);
    resolvers.AddRootConstant(NewPlayerTimerActive, false);
    resolvers.AddRootConstant(LoginCountModulo, 0);
    resolvers.AddRootConstant(Win, model::MatchResult::Win);
    resolvers.AddRootConstant(Loss, model::MatchResult::Lose);
    resolvers.AddRootConstant(Draw, model::MatchResult::Draw);
    resolvers.AddRootConstant(Champion, PointZone::Champion);
    resolvers.AddRootConstant(SeasonResultNone, PointZone::None);
    // A function rather than a constant, so the text is localised when it is asked for and not
    // once at registration.
    resolvers.AddRoot(GameName, [] { return Localisation::Localise(kGameName); });
}

// The subject may be a person who is no card, or may be absent; the cast gives null for both, and
// `Required` then gets that null with the message.
int SubjectDatabaseId(Context context)
{
    const auto* card = dynamic_cast<const Cricketer*>(context.variables.subject.As<Person>());
    return Required(card, "card as the text's subject").databaseId;
}

void AddTextVariables(CriteriaResolvers& resolvers)
{
    using Variables = const StringVariableParser&;
    // Registers one reader under several names. The stated return type converts what the reader
    // returns, be it a text, number or object, to `CriteriaValue`. `read` is captured by value
    // because the resolvers outlive this call.
    const auto add = [&](std::initializer_list<Criteria> names, auto read) {
        for (const Criteria name : names)
            resolvers.AddRoot(name, [read](Context context) -> CriteriaValue { return read(context.variables); });
    };

    add({Subject, Scout}, [](Variables variables) { return variables.subject; });
    add({Subject2}, [](Variables variables) { return variables.subject2; });
    add({SubjectTeam}, [](Variables variables) { return variables.subjectTeam; });
    resolvers.AddRoot(FootballerID, SubjectDatabaseId);
    add({SimPlayer}, [](Variables variables) { return variables.simPlayer; });
    add({Delivery}, [](Variables variables) { return variables.ballState; });
    add({PTC}, [](Variables variables) { return variables.currentChallenge; });
    // These five names are aliases of one slot, so a text that uses both `TraitName` and
    // `TeamName` shows the same string twice.
    add({String1, String, Variable, TraitName, TeamName}, [](Variables variables) { return variables.stringValue1; });
    add({String2, DilemmaImpact}, [](Variables variables) { return variables.stringValue2; });
    add({String3}, [](Variables variables) { return variables.stringValue3; });
    add({String4}, [](Variables variables) { return variables.stringValue4; });
    add({Number, number}, [](Variables variables) { return variables.intValue1; });
    add({Number2, number2}, [](Variables variables) { return variables.intValue2; });
    add({Number3, number3}, [](Variables variables) { return variables.intValue3; });
    add({FloatingPoint}, [](Variables variables) { return variables.floatValue1; });
}

CriteriaValue AsPercentage(const CriteriaValue& before, Context context)
{
    // With nothing before it, the option falls back to the first float variable. Otherwise the
    // value before must hold a float, or `Required` gets null. A fraction of 0.42 becomes 42.
    const float* fraction = before.IsNothing() ? &context.variables.floatValue1 : before.GetIf<float>();
    return FloatMath::RoundToInt(Required(fraction, "fraction to show as a percentage") * 100.0f);
}

CriteriaValue AsOrdinal(const CriteriaValue& before, Context)
{
    // A value that can't be read as a whole number leaves `whole` empty and goes to `Required`.
    // `FormatPosition` supplies the text for numbers that `Ordinal` has none for.
    const std::optional<int> whole = before.ToInteger();
    const int value = Required(whole, "whole number to show as an ordinal");
    return GameUtility::LabelText::Ordinal(value).value_or(GameUtility::FormatPosition(value));
}

double DaysUntilSeasonEnds(Context context)
{
    // The result keeps its fraction, so 36 hours left give 1.5. Without an active season the end
    // counts as tick 0, which gives a negative number for any `now` after that tick.
    const auto season = SeasonGlobalData::instance()->GetActiveSeason();
    return TotalDays(FromTicks(season ? season->endTimeUTC : 0) - context.now);
}

void AddTime(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(CurrentDateTimeUTC, [](Context context) { return ToUnixMilliseconds(context.now); });
    // `c_encoding` counts from Sunday as 0 to Saturday as 6.
    resolvers.AddRoot(DayOfWeek, [](Context context) { return static_cast<int>(WeekdayOf(context.now).c_encoding()); });
    resolvers.AddRoot(HourOfDay, [](Context context) { return ComponentsOf(TimeOfDay(context.now)).hours; });
    resolvers.AddRoot(DaysUntilSeasonReset, DaysUntilSeasonEnds);
}

void AddStore(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(StoreIndex, [] { return StoreGlobalData::instance()->currentStoreIndex; });
    resolvers.AddRoot(StoreCosmeticIndex, [] { return StoreGlobalData::instance()->GetCurrentCosmeticRotation(); });
    // The store's design data makes no product a permanent bundle.
    resolvers.AddRootConstant(IsPermanentBundle, false);
}

}

void RegisterRootCriteria(CriteriaResolvers& resolvers)
{
    AddFixedValues(resolvers);
    AddTextVariables(resolvers);
    AddTime(resolvers);
    AddStore(resolvers);
    // Each call draws a new number, so two calls within one text can give different rolls.
    resolvers.AddRoot(RandomRoll01, [] { return RandomUtility::GetRandomRange(0.0f, 1.0f); });
    resolvers.AddFormattingOption(Percentage, AsPercentage);
    resolvers.AddFormattingOption(Ordinal, AsOrdinal);
}

}
