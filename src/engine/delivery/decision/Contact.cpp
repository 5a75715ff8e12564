#include "engine/delivery/decision/Delivery.h"
#include "engine/delivery/decision/Dice.h"

// The batter's part of a delivery, up to the moment when bat meets ball or misses it.

namespace engine
{
namespace
{

constexpr float kFullCircle = 360;
/// In degrees, to either side.
constexpr float kSpinVariation = 10;

/// Where the bands of the contact roll begin for one shot type.
struct ContactModifiers
{
    float noHit;
    float mishit;
    float standard;
    float freeHit;
};

ContactModifiers GetContactModifiers(const DesignSimBalanceData& balance, ShotType shotType)
{
    switch (shotType)
    {
    case ShotType::Att:
        return {balance.batter_ShotType_Att_NoHit_BowlerTechnique_Modifier, balance.batter_ShotType_Att_Mishit_Modifier,
                balance.batter_ShotType_Att_Standard_Modifier, balance.batter_ShotType_Att_FreeHit_Clean_Modifier};
    case ShotType::Bal:
        return {balance.batter_ShotType_Bal_NoHit_BowlerTechnique_Modifier, balance.batter_ShotType_Bal_Mishit_Modifier,
                balance.batter_ShotType_Bal_Standard_Modifier, balance.batter_ShotType_Bal_FreeHit_Clean_Modifier};
    default:
        return {balance.batter_ShotType_Prec_NoHit_BowlerTechnique_Modifier,
                balance.batter_ShotType_Prec_Mishit_BowlerTechnique_Modifier,
                balance.batter_ShotType_Prec_Standard_Modifier, balance.batter_ShotType_Prec_FreeHit_Clean_Modifier};
    }
}

Fix DrawBattersSide(Delivery& delivery, Fix control)
{
    const DesignSimBalanceData& balance = delivery.balance;
    Fix value = control;
    if (delivery.verdicts.bowlResult == WideOrNoBall::BadBowl)
        value += Fix(balance.batter_HitRange_BadBowlBonus);
    if (delivery.striker.data().handDominance == model::HandDominance::L)
        value += delivery.Roll(balance.batter_HitRange_LeftHandMinBonus, balance.batter_HitRange_LeftHandMaxBonus);
    return value;
}

/// One roll over the batter's weight and the bowler's together. The higher it is, the worse for the batter.
HitType DrawHitType(Delivery& delivery, Fix control)
{
    const Fix rarityModifier(GetRarityDeltaModifier(delivery.striker.stats.simRarity, delivery.bowler.stats.simRarity));
    const Fix bowlersSide = (delivery.stanceModifiers.HitMod + delivery.technique) * rarityModifier;
    const Fix battersSide = DrawBattersSide(delivery, control);
    const Fix diceRoll = delivery.RollUpTo(battersSide + bowlersSide);

    const ContactModifiers modifiers = GetContactModifiers(delivery.balance, delivery.shotType);
    const Fix mishitAbove = delivery.shotType == ShotType::Prec ? battersSide + bowlersSide * Fix(modifiers.mishit)
                                                                : battersSide * Fix(modifiers.mishit);
    if (delivery.ball.freeHit && battersSide * Fix(modifiers.freeHit) < diceRoll)
        return HitType::Clean;
    if (battersSide + bowlersSide * Fix(modifiers.noHit) < diceRoll)
        return HitType::NoHit;
    if (mishitAbove < diceRoll)
        return HitType::Mishit;
    return battersSide * Fix(modifiers.standard) < diceRoll ? HitType::Standard : HitType::Clean;
}

/// The better his control, the further he steers the ball from his favourite zone towards the best one.
Fix DrawUnforcedAngle(Delivery& delivery, Fix control)
{
    const int ownZone = delivery.striker.data().battingZone;
    const int battingZone = delivery.isStrikerRightHanded() ? 180 - ownZone : ownZone;
    const Fix bestZone = delivery.Roll(0, kFullCircle);

    Fix line = (bestZone - battingZone) / Fix(delivery.balance.batter_Shot_AngleSteps) * control;
    if (delivery.bowler.data().IsSpinBowler())
        line += delivery.Roll(-kSpinVariation, kSpinVariation);
    return line + battingZone;
}

}

void ChooseShotType(Delivery& delivery)
{
    const RandomShotBalance& shares = delivery.balance.randomShotBalanceData[delivery.averageStance];
    const int shotRoll = delivery.RollPercent();
    // The balanced band is as wide as the precise share, not its own. The game is tuned to that.
    if (shotRoll <= shares.Att)
        delivery.shotType = ShotType::Att;
    else
        delivery.shotType = shotRoll <= shares.Att + shares.Prec ? ShotType::Bal : ShotType::Prec;
}

void PlayAtBall(Delivery& delivery)
{
    const Fix control = delivery.striker.stats.GetSimStat(model::Stat::Control);
    delivery.ball.battingHitType = DrawHitType(delivery, control);
    delivery.unforcedAngle = DrawUnforcedAngle(delivery, control);
}

}
