/*
 * Sends bursts of icons from a pool to the widgets of the top bar and lets the shown number grow
 * as they land. The public triggers choose sprite, target and icon count; TriggerGain ties the
 * landing of each icon to OnIconLanded, and Trigger starts the routine that launches them. An icon
 * comes back to the pool through its OnFinished signal. A change of mCompletions makes the running
 * routines finish early, and mMultipleRequestCount holds back the closing animation while further
 * gains are expected.
 */
#include "ui/framework/navigation/particles/UIParticleWidget.h"

#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "game/economy/FinancesManager.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/CareerXPUserData.h"
#include "platform/core/FrameLoop.h"
#include "presentation/graphics/UIColors.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"

namespace ui
{

using game::Game;
using model::Currency;
using presentation::UIColors;

namespace
{

constexpr int kPoolSize = 100;
constexpr int kMostIcons = 100;
constexpr int kSmallGainIcons = 10, kMediumGainIcons = 25, kLargeGainIcons = 50;
constexpr int kXPPerIcon = 2;
constexpr int kSpendIcons = 7;
/// How far a widget's animation must have run before another icon may bump it.
constexpr float kBumpAgainAfter = 0.8f;

// They lock on, or an icon that passed its widget would circle it for seconds.
const TriggerInformation moneyParticleInfo{.lockOnTarget = true};
const TriggerInformation powerUpParticleInfo{.particleSpawnRate = 0.5f, .initialSpeed = 250, .lockOnTarget = true};
const TriggerInformation xpParticleInfo{.lockOnTarget = true};

// Money below 25'000 gives 10 icons, from 25'000 on 25, and from 100'000 on 50. A currency without
// a band gets 10 whatever the amount.
int IconsForGain(Currency currency, int amount)
{
    constexpr struct
    {
        Currency currency;
        int mediumFrom, largeFrom;
    } kBands[] = {
        {Currency::Money, 25'000, 100'000},
        {Currency::Fans, 200, 500},
        {Currency::Influence, 250, 1'000},
        {Currency::SeasonalCurrency, 200, 500},
    };
    for (const auto& band : kBands)
        if (band.currency == currency && amount >= band.mediumFrom)
            return amount >= band.largeFrom ? kLargeGainIcons : kMediumGainIcons;
    return kSmallGainIcons;
}

// The token takes the picture of the running event. Without an event, or one without currency
// info, the general sprite is used.
scene::Sprite SpriteOf(Currency currency)
{
    if (currency == Currency::EventStoreToken && Game::exists())
        if (const auto event = model::StoreEventDesignData::instance()->GetActiveEventStore(Game::instance().now());
            event && event->currencyInfo)
            return presentation::Art::Picture(event->currencyInfo->iconPath);
    return UIColors::instance().GetCurrencySprite(currency);
}

int BalanceOf(Currency currency)
{
    const game::FinancesManager& wallet = Game::instance().financesManager;
    return currency == Currency::SeasonalCurrency ? wallet.seasonEndCurrency() : wallet.GetCurrency(currency);
}

UINavigation& Navigation()
{
    return *UIManager::instance().navigation;
}

Ambience& Sounds()
{
    return UIManager::instance().ambience;
}

}

void UIParticleWidget::OnStart()
{
    while (std::ssize(mParticlePool) < kPoolSize)
        GrowPool();
}

void UIParticleWidget::GrowPool()
{
    UIParticle* particle = scene::Attach<UIParticle>(prefab.Instantiate());
    // Connected once for the whole life of the icon, so each flight that ends puts it back exactly
    // once.
    particle->OnFinished.Connect(lifetime, [this, particle] { mParticlePool.push_back(particle); });
    mParticlePool.push_back(particle);
}

// An empty pool grows by one icon, so a launch does not fail and the pool ends up as large as the
// busiest moment required.
UIParticle& UIParticleWidget::Launch(const std::shared_ptr<const TriggerInformation>& info)
{
    if (mParticlePool.empty())
        GrowPool();
    UIParticle& particle = *mParticlePool.back();
    mParticlePool.pop_back();
    particle.Setup(info);
    return particle;
}

// While the widget is inactive the request is dropped: no icon flies, so no landing callback comes
// either. All icons of one trigger share a single description, whose address later tells them
// apart from those of other triggers.
void UIParticleWidget::Trigger(TriggerInformation info)
{
    if (node.activeInHierarchy())
        routines.Start(TriggerParticles(std::make_shared<const TriggerInformation>(std::move(info))));
}

Routine UIParticleWidget::TriggerParticles(std::shared_ptr<const TriggerInformation> info)
{
    const int completionsAtStart = mCompletions;
    for (int i = 0; i < info->burstParticleCount; ++i)
        Launch(info);

    std::vector<UIParticle*> timed;
    float timer = 0;
    while (std::ssize(timed) < info->timeParticleCount)
    {
        // The remainder is carried over, so the rate holds at any frame rate. With a rate of 0.015
        // a frame of 0.1 s launches 6 icons and leaves 0.01.
        timer += FrameLoop::instance().frame().deltaTime;
        // Subtracting the rate does not lower so large a value, so all the remaining icons start
        // in this frame.
        if (mCompletions != completionsAtStart)
            timer = TriggerInformation::kNever;
        for (; std::ssize(timed) < info->timeParticleCount && timer > info->particleSpawnRate;
             timer -= info->particleSpawnRate)
            timed.push_back(&Launch(info));
        co_await NextFrame();
    }

    // An icon that has landed may be flying for another trigger by now.
    const auto isFlying = [&](const UIParticle* particle) { return particle->IsFlyingFor(*info); };
    while (mCompletions == completionsAtStart && std::ranges::any_of(timed, isFlying))
        co_await NextFrame();
    // This matters after an early finish: icons still in the air complete now, so their landing
    // callbacks run and the count reaches its end. The routine holds info itself, so its address
    // cannot be reused while it is compared.
    for (UIParticle* particle : timed)
        if (isFlying(particle))
            particle->OnComplete();
}

void UIParticleWidget::TriggerGain(TriggerInformation info, Gain gain, GainOptions options)
{
    mMultipleRequestCount = options.multipleRequestCount;
    if (gain.cashingSound)
        Sounds().PlayRewardSound(RewardSound::MoneyGain);
    gain.animator.Play("BulgeStart");
    gain.from += options.currentValueOffset;

    info.spawnPoint = options.spawnPoint;
    // Burst and timed icons must add up to iconCount, or the last landing would not be recognised.
    // With 25 icons and a burst of 0, all 25 follow one by one.
    info.burstParticleCount = std::min(info.burstParticleCount, gain.iconCount);
    info.timeParticleCount = gain.iconCount - info.burstParticleCount;
    // There is one counter for the whole trigger, because all its icons call this same function
    // object. Icons that fade away count as landed too.
    info.OnParticleDestroy = [this, gain, onComplete = std::move(options.onComplete), landed = 0]() mutable {
        OnIconLanded(gain, ++landed);
        if (landed == gain.iconCount && onComplete)
            onComplete();
    };
    Trigger(std::move(info));
}

// Each icon adds an equal whole share, and the last one shows the full amount to make up for the
// rounding. For 1234 over 10 icons the share is 123, so nine icons show 1107 more and the tenth
// 1234. An amount smaller than the icon count stays at 0 until the last.
void UIParticleWidget::OnIconLanded(const Gain& gain, int landed)
{
    const bool isLast = landed == gain.iconCount;
    if (gain.show)
        gain.show(gain.from + (isLast ? gain.amount : gain.amount / gain.iconCount * landed));
    if (gain.cashingSound && !Sounds().IsRewardSoundPlaying(*gain.cashingSound))
        Sounds().PlayRewardSound(*gain.cashingSound);
    if (gain.animator.normalizedTime() > kBumpAgainAfter)
        gain.animator.Play("OnParticleHit");
    if (!isLast)
        return;

    // With a count of 2, the first two gains to finish lower it to 0 and leave the bulge and the
    // sound running; the third one ends them.
    if (mMultipleRequestCount > 0)
    {
        --mMultipleRequestCount;
        return;
    }
    gain.animator.Play("BulgeEnd");
    if (gain.cashingSound)
        Sounds().StopRewardSound(*gain.cashingSound);
}

void UIParticleWidget::TriggerMoney(int amount, Currency currency, GainOptions options)
{
    TriggerInformation info = moneyParticleInfo;
    info.particleSprite = SpriteOf(currency);
    Gain gain{.amount = amount, .iconCount = IconsForGain(currency, amount)};
    if (UICurrencyWidget* widget = Navigation().GetFinanceWidget(currency))
    {
        info.target = widget->node;
        // The count starts at the balance the wallet holds now and ends at that balance plus the
        // amount. If the wallet already contains the gain, the caller has to pass a negative
        // currentValueOffset. BeginGain also silences an earlier gain on the same widget.
        gain = {BalanceOf(currency), amount, gain.iconCount, widget->BeginGain(), widget->animator};
    }
    TriggerGain(std::move(info), std::move(gain), std::move(options));
}

void UIParticleWidget::TriggerPowerup(int amount, Currency powerup, GainOptions options)
{
    TriggerInformation info = powerUpParticleInfo;
    info.particleSprite = SpriteOf(powerup);
    // One icon per unit, all at once. An amount of 250 is capped at 100 icons worth 2 each, so the
    // last one jumps from 198 to 250; an amount of 0 still sends one icon.
    info.burstParticleCount = std::clamp(amount, 1, kMostIcons);
    Gain gain{.amount = amount, .iconCount = info.burstParticleCount};
    if (UICurrencyWidget* widget = Navigation().GetFinanceWidget(powerup))
    {
        info.target = widget->ParticleTarget();
        gain = {BalanceOf(powerup), amount, gain.iconCount, widget->BeginGain(), widget->animator};
    }
    TriggerGain(std::move(info), std::move(gain), std::move(options));
}

void UIParticleWidget::TriggerXP(int xpDelta, GainOptions options)
{
    UIXPWidget& widget = Navigation().GetXPWidget();
    TriggerInformation info = xpParticleInfo;
    info.particleSprite = UIColors::instance().xpSprite;
    info.target = widget.node;
    // Icons may land after the game has ended, and OnValueChange reads the record of the running
    // game. The widget is held by reference and has to outlive the flight.
    const auto show = [&widget](int value) {
        if (Game::isActive())
            widget.OnValueChange(value);
    };
    // The record already includes the new XP, so the start is found by subtracting it. 30 XP send
    // 15 icons, and 1 XP is rounded down to 0 and raised to one icon.
    TriggerGain(std::move(info),
                {.from = Game::instance().careerXPManager.careerXPUserData().currentLevelXP - xpDelta,
                 .amount = xpDelta,
                 .iconCount = std::clamp(xpDelta / kXPPerIcon, 1, kMostIcons),
                 .show = show,
                 .animator = widget.animator,
                 .cashingSound = RewardSound::BankXP},
                std::move(options));
}

// The caller decides how the cards move, but the sprite and target are replaced here, and
// TriggerGain overwrites the spawn point and the landing callback. No number is counted up.
void UIParticleWidget::TriggerCards(int particleCount, model::Rarity rarity, const scene::Node& target,
                                    TriggerInformation info, GainOptions options, bool playAudio)
{
    info.particleSprite = UIColors::instance().GetCardSprite(rarity);
    info.target = target;
    Gain gain{.iconCount = std::clamp(particleCount, 1, kMostIcons)};
    // Without this sound TriggerGain also skips the opening one, so the whole gain is silent.
    if (!playAudio)
        gain.cashingSound.reset();
    TriggerGain(std::move(info), std::move(gain), std::move(options));
}

void UIParticleWidget::TriggerNonCurrencyParticles(int amountToAdd, int currentValue, const scene::Sprite& sprite,
                                                   const scene::Node& target, const scene::Label& textLabel,
                                                   GainOptions options)
{
    TriggerInformation info = moneyParticleInfo;
    info.particleSprite = sprite;
    info.target = target;
    const auto show = [textLabel](int value) { textLabel.SetText(GameUtility::LabelText::IntValue(value)); };
    TriggerGain(std::move(info), {currentValue, amountToAdd, kSmallGainIcons, show}, std::move(options));
}

void UIParticleWidget::TriggerMoneySpent(Currency currency, std::optional<scene::Point> spawnPoint)
{
    Sounds().PlayRewardSound(RewardSound::MoneySpend);
    Trigger({.particleSprite = SpriteOf(currency),
             .timeParticleCount = kSpendIcons,
             .particleSpawnRate = 1.0f / kSpendIcons,
             .minInitialSpeed = 150,
             .initialSpeed = 300,
             .speedOverTime = 0,
             .fadeInTime = 0.1f,
             .fadeOutTime = 0.2f,
             .waitTimeForAddingSpeed = TriggerInformation::kNever,
             .waitTimeForFadingOut = 0.5f,
             .destroyRange = 0,
             .spawnPoint = spawnPoint});
}

// A plain burst without a counted number. The callback runs once for each icon, not once for the
// burst.
void UIParticleWidget::TriggerParticlesGained(const scene::Node& target, std::optional<scene::Point> spawnPoint,
                                              std::function<void()> onParticleDestroy, const scene::Sprite& sprite,
                                              int particleCount)
{
    Trigger({.particleSprite = sprite,
             .burstParticleCount = particleCount,
             .spawnPoint = spawnPoint,
             .target = target,
             .OnParticleDestroy = std::move(onParticleDestroy)});
}

}
