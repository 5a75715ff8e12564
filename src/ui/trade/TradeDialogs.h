#pragma once

#include "game/ports/DialogRequests.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/framework/UIScreenPopup.h"
#include "ui/trade/TradeChallengeEntries.h"

#include <optional>

namespace ui
{

/// Advertises a running trade-challenge event, once: its first reward, its featured cards and its title, with the
/// way to the challenges.
class UITradeChallengeUpsaleDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::TradeChallengeUpsell>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::TradeChallengeUpsell& request) { Show(request.event); }

    void OnStart() override;
    using UIDialogBox::Show;
    void Show(const model::TradeChallengeEvent& event);
    /// On the home screen, the next dialog of its start-up chain follows.
    void Hide() override;
    void OnGoToPTCClicked();

    const std::optional<model::TradeChallengeEvent>& eventData() const { return m_EventData; }

private:
    scene::Button m_GoToButton{this, "m_GoToButton"};
    scene::One<UIRewardItem> m_Reward{this, "m_Reward"};
    scene::Many<UIPlayerData> m_Cricketers{this, "m_Cricketers"};
    scene::Label m_TitleText{this, "m_TitleText"};
    scene::Node m_CanvasGroup{this, "m_CanvasGroup"};

    std::optional<model::TradeChallengeEvent> m_EventData;
};

/// The popup of the select screen that shows a branched challenge, with its claim, and its branches, each of which
/// opens like any challenge.
class UITrade_ChallengeSelectDialogBox : public UIScreenPopup
{
public:
    using UIScreenPopup::UIScreenPopup;

    void Setup(int challengeId);
    /// Builds the entries, unless they are built and the popup has stayed open since.
    void Refresh();
    /// Stops the countdowns of its entries.
    void OnExit();

    const model::BranchedTradeChallengeEntry* challenge() const { return m_ChallengeData; }
    UITradeChallengeBranchParentEntry* mainChallenge() const { return m_MainChallenge.get(); }
    const std::vector<UITradeChallengeFullEntry*>& subChallenges() const { return m_SubChallenges; }
    bool isSetUp() const { return m_IsSetUp; }

private:
    void OnDisable() override;

    scene::Label m_HeaderText{this, "m_HeaderText"};
    scene::One<UITradeChallengeBranchParentEntry> m_MainChallenge{this, "m_MainChallenge"};
    GridList<UITradeChallengeFullEntry> m_SubChallengeList{this, "m_SubChallengeList"};

    const model::BranchedTradeChallengeEntry* m_ChallengeData = nullptr;
    std::vector<UITradeChallengeFullEntry*> m_SubChallenges;
    bool m_IsSetUp = false;
};

}
