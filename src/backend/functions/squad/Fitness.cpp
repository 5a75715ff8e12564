/*
 * Answers the calls that read the fitness record, bring it up to date and rest a single card. Both
 * of the calls that change fitness first run Recover up to the present, so the hours that have
 * passed count before a card is judged to need rest. RestCard makes its checks before it charges,
 * and charges before it adds points, so a refusal costs nothing.
 */
#include "backend/functions/Family.h"
#include "foundation/util/FloatMath.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

FitnessUserData UpdateFitnessTimers(Career& career)
{
    career.condition().Recover(career.now());
    return career.Read<FitnessUserData>();
}

/// The squad screen's button offers a tea break for Influence, and sends the same request as the others.
std::pair<Currency, int> PriceOfTeaBreak(Career& career)
{
    // An owned tea break is used first, and Influence is the price only when there is none.
    if (career.wallet().CanAfford(Currency::TeaBreak, 1))
        return {Currency::TeaBreak, 1};
    return {Currency::Influence, tuning::kTeaBreakInfluencePrice};
}

Refusal RestCard(Career& career, const RequestRecoverFitness& request)
{
    const auto card = career.cards().Build(request.playerID);
    // A card already at its maximum is turned away here, before a tea break or an advert is spent
    // on it.
    if (!card || career.condition().FitnessOf(*card) >= card->fitnessMax())
        return "The card needs no rest";

    if (request.watchAd)
        career.stats().Add(PlayerStatsEnum::AdWatched);
    else
    {
        const auto [currency, price] = PriceOfTeaBreak(career);
        if (!career.wallet().CanAfford(currency, price))
            return "The club cannot afford a tea break";
        career.wallet().Charge(currency, price, FinanceCategory::Players);
    }

    const auto design = DesignData::instance();
    const float points = request.watchAd ? design->fitnessRecoveredWatchAd : design->fitnessRecoveredTeaBreak;
    career.condition().ChangeFitness(*card, FloatMath::RoundToInt(points), career.now());
    career.stats().Add(PlayerStatsEnum::BoostsUsed);
    return std::nullopt;
}

/// A refusal also carries the records, because the hours that have passed may be its reason.
RecoverFitnessResult RecoverFitness(Career& career, const RequestRecoverFitness& request)
{
    career.condition().Recover(career.now());
    // A call that is sent again skips the rest, so it is neither charged nor counted twice, and
    // still gets the present records.
    if (!career.isResend())
        if (const auto refusal = RestCard(career, request))
            LogRefusal(*refusal);
    return {career.Share<FitnessUserData>(), career.Share<PlayerUserData>(), career.wallet().Result()};
}

}

void RegisterFitness(Handlers& handlers)
{
    handlers.Add<AzureFunction::GetFitnessUserData>(ReadRecord<FitnessUserData>);
    handlers.Add<AzureFunction::RequestUpdateFitnessTimers>(UpdateFitnessTimers);
    handlers.Add<AzureFunction::RequestRecoverFitness>(RecoverFitness);
}

}
