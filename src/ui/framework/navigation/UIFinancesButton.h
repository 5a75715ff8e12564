#pragma once

#include "platform/scene/Elements.h"
#include "services/ads/AdsData.h"

namespace ui
{

/// The button with which the player pays money, influence or real money. It checks the wallet first and, when funds
/// are short, sends the player where more can be had; it may also offer an advert in place of paying.
///
/// The layout's root may set `skipHasFundsCheck`, `isRewardVideoAllowed`, `overrideVideoRewardText` and
/// `animationName`.
class UIFinancesButton : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using AdPlacementType = services::AdPlacementType;

    /// What the button asks of the dialogs when funds are short.
    struct FundsShortDialogs
    {
        std::function<bool()> isInsufficientFundsOpen;
        std::function<void(int money, int influence)> showInsufficientFunds;
        std::function<void(const std::string& message)> showSmallInfo;
        /// On the store: to its currencies.
        std::function<void()> scrollStoreToCurrency;
    };
    /// Set by whoever owns those dialogs.
    static inline FundsShortDialogs fundsShortDialogs;

    void Setup(const std::string& locId, int currencyCost, int influenceCost, const std::string& realMoneyCost,
               std::function<void()> onButtonAction, std::function<void(bool watched)> onRushVideoAction = {},
               bool buttonInteractableByDefault = true, bool watchedRushAd = false);
    void SetInteractable(bool state);
    bool HasFunds() const;
    bool IsInteractable() const;
    bool CheckVideoRewardButtonAvailability(bool watchedRushAd) const;
    void PlayCompleteAnimation() const;

    AdPlacementType videoRewardType = AdPlacementType::Count;

private:
    void OnCreate() override;
    void UpdateGraphics() const;
    void OnClick();
    void OnFundsShort() const;
    void OnVideoButton();
    void OnFinanceDataModified();
    void SetVideoLabel() const;

    scene::Node m_FinancesButtonContainer{this, "m_FinancesButtonContainer"};
    scene::Button button{this, "button"};
    scene::Label actionLabel{this, "actionLabel"};
    scene::Label currencyLabel{this, "currencyLabel"};
    scene::Label videoSkipButtonLabel{this, "videoSkipButtonLabel"};
    scene::Node videoRewardContainer{this, "videoRewardContainer"};
    scene::Button videoRewardButton{this, "videoRewardButton"};
    scene::Animator onCompleteAnimation{this, "onCompleteAnimation"};
    bool skipHasFundsCheck = false;
    bool isRewardVideoAllowed = false;
    bool m_OverrideVideoRewardText = false;
    std::string animationName;

    std::function<void(bool watched)> OnVideoButtonAction;
    std::function<void()> OnButtonClick;
    int mCurrencyCost = 0;
    int mInfluenceCost = 0;
    bool mInteractable = true;
    bool mHasClick = false;
    Lifetime mWalletFollowed;
    Connection mLanguageChanged;
    Lifetime mVideoOffer;
};

}
