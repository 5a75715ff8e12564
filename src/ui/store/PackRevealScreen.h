#pragma once

#include "contract/functions/SharedResults.h"
#include "game/ports/ScreenRequests.h"
#include "model/cards/PackDatabase.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/store/UIPackRevealScreenCard.h"
#include "ui/widgets/UIPack.h"

#include <deque>

namespace game
{
class StoreProduct;
}

namespace ui
{

/// Opens packs and turns their cards over one by one, then shows them all. Other screens hand it packs, a store pack
/// to buy or a single cricketer before it is entered. Cards marked for the quick sale are sold when the player goes
/// on past the overview. Each queued pack keeps its own result, and the screen stays off the back stack: entered with
/// nothing to show, it leaves at once.
class PackRevealScreen : public UIScreen
{
public:
    NESTED_ENUM(State, Start, PrePackOpen, Revealing, RevealAll, Count);
    NESTED_ENUM(RevealType, IAPPack, StorePurchase, IAPPackSinglePlayer, SinglePlayer, Count);
    using OpenedPack = std::shared_ptr<const contract::OpenPackResult>;
    using Requests = std::tuple<game::PackReveal, game::PlayerReveal>;

    /// The cards of this pack earn no bonus advert.
    static constexpr std::string_view TUTORIAL_PACK_KEY = "tutorial_pack";

    using UIScreen::UIScreen;

    // What the screen is handed before it is entered.

    /// A result that the server has opened already belongs to the first of the packs.
    void AddPackReveal(const std::string& packId, OpenedPack result, int count);
    void AddPacksReveal(const std::vector<std::string>& packIds);
    void AddPlayerReveal(model::CricketerPtr cricketer);
    void AddPlayerReveal(int playerId, model::Variant variant, bool unsellable);
    void AddStorePackPurchase(const std::string& storeItemId, const std::string& packId);
    void OnRequest(const game::PackReveal& request) { AddPackReveal(request.packID, request.opened, request.count); }
    /// The screen's card is a copy of the record's.
    void OnRequest(const game::PlayerReveal& request);

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;

    State state() const { return mCurrentState; }
    RevealType revealType() const { return m_RevealType; }
    int queuedPacks() const { return static_cast<int>(mQueuedPacks.size()); }
    const std::vector<model::PackResultEntry>& cards() const { return mPackResult; }
    const std::vector<std::string>& playersToQuickSell() const { return m_PlayersToQuicksell; }

    // What the cards and the bonus widgets call.

    void OnContinueRevealSequence();
    void OnRevealAllButton() { SetState(State::RevealAll); }
    void OnQuickSellToggle(const std::string& uid);
    void OnShowPlayer(const model::CricketerPtr& cricketer);
    void OnWatchAdClicked();

private:
    struct QueuedPack
    {
        std::string packID;
        OpenedPack result;
    };

    void OnCreate() override;
    bool HasSomethingToReveal() const;
    void ResetEntryData();
    void TryDequeuePack();
    void SetRevealType(RevealType type);
    void SetState(State state);
    void ShowCardsRemaining();

    void RequestOpenPack();
    void OnPurchaseAnswer(const OpenedPack& result);
    void OnOpenPackResult(const OpenedPack& result);
    void OnPlayerDataEntries();
    void SetupRevealPlayer(UIPackRevealScreenCard& card, const model::PackResultEntry& entry);
    void RevealPlayer(int index);
    void RevealSinglePlayer();
    void HandleContinue();
    void SetupBonusWidgets();
    void OnRevealBonusAdPlayer(const std::string& uid);
    /// "N cricketers join your squad", the bonus card among them once it has joined.
    void ShowPlayersJoining();
    bool IsBonusOffered() const;

    void HandleSellPlayers(std::function<void()> onComplete);
    void ClearPackData();
    void Exit();
    void LeaveForHome();

    UIPackRevealScreenCard::QuickSellCallback QuickSellCallback();
    UIPackRevealScreenCard::DetailsCallback DetailsCallback();

    scene::Button revealSequenceButtons{this, "revealSequenceButtons"};
    scene::Node revealingGroup{this, "revealingGroup"};
    scene::Node overviewGroup{this, "overviewGroup"};
    scene::Label cardRemainingText{this, "cardRemainingText"};
    scene::One<UIPackRevealScreenCard> m_BigRevealCard{this, "m_BigRevealCard"};
    scene::One<UIPackRevealScreenCard> m_SingleRevealCard{this, "m_SingleRevealCard"};
    GridList<UIPackRevealScreenCard> m_RevealCardList{this, "m_RevealCardList"};
    scene::Label packNameLabel{this, "packNameLabel"};
    scene::Animator packNameAnimator{this, "packNameAnimator"};
    scene::One<UIPack> m_PackToOpen{this, "m_PackToOpen"};
    scene::Label m_AddPlayersToSquadText{this, "m_AddPlayersToSquadText"};
    scene::ScrollView m_Scroll{this, "m_Scroll"};
    scene::Node m_RevealTypeCardContainers{this, "m_RevealTypeCardContainers"};
    scene::One<UIPackRevealScreenAdEntry> m_BonusPlayerWidget{this, "m_BonusPlayerWidget"};
    scene::One<UIPackRevealScreenAdEntry> m_SingleBonusPlayerWidget{this, "m_SingleBonusPlayerWidget"};
    scene::Button m_RevealAllButton{this, "m_RevealAllButton"};

    State mCurrentState = State::Count;
    RevealType m_RevealType = RevealType::Count;
    std::deque<QueuedPack> mQueuedPacks;

    std::string mPackID;
    const model::PackDatabaseEntry* mPack = nullptr;
    std::string mStoreItemID;
    std::shared_ptr<game::StoreProduct> mStoreProduct;

    OpenedPack mOpenPackResult;
    std::vector<model::PackResultEntry> mPackResult;
    bool mIsPackOpened = false;
    model::CricketerPtr m_CricketerToReveal;

    int mCurrentPlayerIndex = 0;
    int mTotalUnlockedPlayerCount = 0;
    /// The bonus card of the advert, which joins the squad beside the pack's own.
    bool mHasBonusPlayerJoined = false;
    int mCardRemaining = 0;
    std::function<void()> OnOpenPack;
    bool mIsRevealSinglePlayer = false;
    bool mIsRevealTutorialPlayers = false;

    std::vector<std::string> m_PlayersToQuicksell;
    bool m_IsBeingDragged = false;
    bool m_HasShownBigReveal = false;
    bool m_IsAdRevealInProgress = false;
    bool mLeavePending = false;
    std::vector<UIPackRevealScreenCard*> m_RevealEntries;
};

}
