#pragma once

#include "model/team/CricketerList.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UIPlayerData.h"

#include <functional>

namespace ui
{

/// One card of a pack's reveal: the large card on which each is turned over, the card of a one-card pack and each card
/// of the overview. It tells where the cricketer ranks in the squad at its position, and offers the quick sale.
class UIPackRevealScreenCard : public scene::Behaviour
{
public:
    NESTED_ENUM(RevealType, Player, XP, Currency);
    using QuickSellCallback = std::function<void(const std::string& uid)>;
    using DetailsCallback = std::function<void(const model::CricketerPtr&)>;

    static constexpr std::string_view kRevealSequence = "RevealSequence";
    static constexpr std::string_view kBigReveal = "BigReveal";
    static constexpr std::string_view kRevealSequenceXP = "RevealSequenceXP";
    static constexpr std::string_view kRevealSequenceCash = "RevealSequenceCash";
    static constexpr std::string_view kHidden = "Hidden";

    using Behaviour::Behaviour;

    void SetupPlayer(model::CricketerPtr cricketer, QuickSellCallback onQuickSell, DetailsCallback onShowPlayer);
    void UpdateRanking();
    void SetState(RevealType kind);

    void RevealPack() { Play(kRevealSequence, true); }
    void RevealSuperPlayer() { Play(kBigReveal, true); }
    void RevealXP() { Play(kRevealSequenceXP, false); }
    void RevealCurrency() { Play(kRevealSequenceCash, false); }
    /// Shows no card until the next reveal, as a new pack begins.
    void HideUntilRevealed();
    /// Puts the card at its last frame.
    void SkipReveal();
    void OnAnimationEnd();
    bool IsInAnimation() const;

    const model::CricketerPtr& Player() const { return mPlayer; }

    /// 1 for the best-rated of the squad at the cricketer's position, 0 for one that the squad lacks.
    static int SquadRank(const model::Cricketer& cricketer);

private:
    void Play(std::string_view state, bool isPlayerReveal);

    scene::Node revealContainers{this, "revealContainers"};
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Animator animator{this, "animator"};
    scene::Label afterOVR{this, "afterOVR"};
    scene::Node showIfNewContainers{this, "showIfNewContainers"};
    scene::Node hideIfNewContainers{this, "hideIfNewContainers"};
    scene::Label m_RankText{this, "m_RankText"};
    scene::Label m_QuicksellPriceText{this, "m_QuicksellPriceText"};
    scene::Toggle m_QuicksellToggle{this, "m_QuicksellToggle"};
    scene::Button m_OpenPlayerDialogButton{this, "m_OpenPlayerDialogButton"};

    model::CricketerPtr mPlayer;
    bool mIsPlayerReveal = false;
    std::string mCurrentAnimatorState;
    RevealType mRevealType = RevealType::Player;
    /// The bindings of the last set-up.
    Lifetime mSetupLifetime;
};

/// The bonus card of a pack: an advert to watch before, and the card that it brought after.
class UIPackRevealScreenAdEntry : public scene::Behaviour
{
public:
    NESTED_ENUM(State, PreReveal, PostReveal, Hidden);
    using Behaviour::Behaviour;

    /// Only the first call counts.
    void Setup(std::function<void()> onWatchAd);
    void ChangeState(State state);
    /// Shows the squad's card of that uid, or hides the widget when the squad lacks it.
    void Reveal(const std::string& uid, UIPackRevealScreenCard::QuickSellCallback onQuickSell,
                UIPackRevealScreenCard::DetailsCallback onShowPlayer);

    State state() const { return m_State; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    scene::Button m_AdButton{this, "m_AdButton"};
    scene::Node m_PreAdState{this, "m_PreAdState"};
    scene::Node m_PostAdState{this, "m_PostAdState"};
    scene::One<UIPackRevealScreenCard> m_Card{this, "m_Card"};
    State m_State = State::PreReveal;
    model::CricketerPtr m_Cricketer;
    std::function<void()> m_OnWatchAd;
    bool m_IsSetup = false;
};

}
