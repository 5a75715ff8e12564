/*
 * Fills and animates the cards of a pack reveal, and swaps an advert for the card it brought.
 * SetupPlayer binds one cricketer to the widgets, and the reveal animation then runs over that
 * content. Play remembers the state it starts, so that SkipReveal can jump to the end of the same
 * one. The advert entry looks its cricketer up in the squad and passes it to an inner card through
 * the same SetupPlayer.
 */
#include "ui/store/UIPackRevealScreenCard.h"

#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "model/design/DesignData.h"
#include "model/team/SquadManager.h"

#include <algorithm>

namespace ui
{

namespace
{

const model::SquadManager* Squad()
{
    return game::Game::isActive() ? &game::Game::instance().team().squadManager : nullptr;
}

/// A rating above every band of the table has no quick-sale value to show.
std::string QuickSellText(const model::Cricketer& cricketer)
{
    const auto design = model::DesignData::instance();
    const std::optional<int> value =
        design ? model::Marketplace::GetQuicksellValue(design->sellDesignData, cricketer.data()) : std::nullopt;
    if (!value)
        return {};
    return "+" + GameUtility::GetAutoScaledCurrencyString(*value, GameUtility::CurrencyMode::Full, false);
}

}

int UIPackRevealScreenCard::SquadRank(const model::Cricketer& cricketer)
{
    const model::SquadManager* squad = Squad();
    if (!squad)
        return 0;
    model::CricketerList sameRole = squad->GetPlayers(cricketer.data().position);
    // Highest rating first. The sort is stable, so equal ratings keep the squad's order and still
    // get different ranks: 0.9, 0.8 and 0.8 become 1, 2 and 3.
    std::ranges::stable_sort(sameRole, std::ranges::greater{},
                             [](const model::CricketerPtr& player) { return player->GetOverall01(); });
    const auto found = std::ranges::find(sameRole, cricketer.uid, &model::Cricketer::uid);
    return found == sameRole.end() ? 0 : static_cast<int>(found - sameRole.begin()) + 1;
}

void UIPackRevealScreenCard::SetupPlayer(model::CricketerPtr cricketer, QuickSellCallback onQuickSell,
                                         DetailsCallback onShowPlayer)
{
    // Null leaves the card as it was, with the earlier cricketer and handlers in place.
    if (!cricketer)
        return;
    mPlayer = std::move(cricketer);
    // Renewed before the handlers below are bound to it, so that those of an earlier set-up don't
    // answer for a cricketer no longer shown.
    mSetupLifetime.Renew();
    if (playerData)
        playerData->Setup(mPlayer, UIPlayerData::KitMode::Count);
    afterOVR.SetText(std::to_string(mPlayer->GetOverallForUI()));

    const model::SquadManager* squad = Squad();
    const bool isNew = squad && squad->IsNewPlayer(mPlayer->uid);
    showIfNewContainers.SetActive(isNew);
    hideIfNewContainers.SetActive(!isNew);
    m_QuicksellPriceText.SetText(QuickSellText(*mPlayer));

    m_QuicksellToggle.SetActive(!mPlayer->Unsellable());
    // Reset before the handler is bound, so that the reset itself doesn't reach onQuickSell.
    m_QuicksellToggle.SetIsOn(false);
    // Runs when the toggle goes on and when it goes off. The callback gets only the uid, so its
    // owner has to keep track of which of the two it was.
    m_QuicksellToggle.OnValueChanged(mSetupLifetime, [uid = mPlayer->uid, onQuickSell](bool) {
        if (onQuickSell)
            onQuickSell(uid);
    });

    UpdateRanking();
    m_OpenPlayerDialogButton.OnClick(mSetupLifetime, [this, onShowPlayer] {
        if (onShowPlayer)
            onShowPlayer(mPlayer);
    });
    SetState(RevealType::Player);
}

void UIPackRevealScreenCard::UpdateRanking()
{
    if (m_RankText && mPlayer)
        m_RankText.SetText(GameUtility::FormatPosition(SquadRank(*mPlayer)));
}

void UIPackRevealScreenCard::SetState(RevealType kind)
{
    mRevealType = kind;
    // Play sets this flag too, and the later call decides whether SkipReveal sets up the player
    // data again.
    mIsPlayerReveal = kind == RevealType::Player;
    revealContainers.SetActive(true, ToIndex(kind));
}

void UIPackRevealScreenCard::Play(std::string_view state, bool isPlayerReveal)
{
    mIsPlayerReveal = isPlayerReveal;
    mCurrentAnimatorState = state;
    if (animator)
        animator.Play(state, 0);
}

void UIPackRevealScreenCard::HideUntilRevealed()
{
    // With no remembered state, SkipReveal can't bring back the last frame of the previous card.
    mCurrentAnimatorState.clear();
    if (animator)
        animator.Play(kHidden, 1);
}

void UIPackRevealScreenCard::SkipReveal()
{
    if (animator && !mCurrentAnimatorState.empty())
        animator.Play(mCurrentAnimatorState, 1);
    if (mIsPlayerReveal)
        OnAnimationEnd();
}

void UIPackRevealScreenCard::OnAnimationEnd()
{
    if (playerData && mPlayer)
        playerData->Setup(mPlayer, UIPlayerData::KitMode::Count);
}

bool UIPackRevealScreenCard::IsInAnimation() const
{
    return animator && animator.normalizedTime() < 1;
}

void UIPackRevealScreenAdEntry::OnCreate()
{
    // Bound once, but the callback is looked up at each click, so Setup may supply it later.
    m_AdButton.OnClick(lifetime, [this] {
        if (m_OnWatchAd)
            m_OnWatchAd();
    });
}

// Drops the cricketer and goes back to the advert, ready for the next showing. The callback and
// the set-up flag stay, so Setup isn't needed again.
void UIPackRevealScreenAdEntry::OnDisable()
{
    m_Cricketer.reset();
    ChangeState(State::PreReveal);
}

void UIPackRevealScreenAdEntry::Setup(std::function<void()> onWatchAd)
{
    if (m_IsSetup)
        return;
    m_OnWatchAd = std::move(onWatchAd);
    ChangeState(State::PreReveal);
    m_IsSetup = true;
}

void UIPackRevealScreenAdEntry::ChangeState(State state)
{
    m_State = state;
    m_PreAdState.SetActive(state == State::PreReveal);
    m_PostAdState.SetActive(state == State::PostReveal);
}

void UIPackRevealScreenAdEntry::Reveal(const std::string& uid, UIPackRevealScreenCard::QuickSellCallback onQuickSell,
                                       UIPackRevealScreenCard::DetailsCallback onShowPlayer)
{
    if (const model::SquadManager* squad = Squad(); squad && !uid.empty())
        if (model::CricketerPtr held = squad->GetCricketer(uid))
            m_Cricketer = std::move(held);
    if (!m_Cricketer)
        return ChangeState(State::Hidden);
    if (m_Card)
        m_Card->SetupPlayer(m_Cricketer, std::move(onQuickSell), std::move(onShowPlayer));
    ChangeState(State::PostReveal);
}

}
