#pragma once

#include "ui/settings/OptionsPanels.h"

#include <string>

namespace contract
{
struct GDPR_DeletionUserData;
}

namespace ui
{

/// The player's rights over their data: the privacy policy and the terms, a copy of the data, the deletion of the
/// account and its withdrawal, and the deletion of what came through a Meta login. The backend carries a deletion
/// out; the panel files the request and shows what the backend answers.
class UIPersonalDataPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIPersonalDataPanelWidget(scene::Node element);

    void Setup() override;
    /// Pending while the backend's record holds a time of deletion.
    void UpdateDeleteAccountState();
    static bool IsDeletionPending();

    /// The privacy desk's form for the deletion of data from a Meta login, with the player's id in it.
    static std::string MetaDataRequestPath();

private:
    void OnCreate() override;
    static void OnPrivacyPolicyButton();
    static void OnTermsOfServiceButton();
    static void OnRequestDataButton();
    void OnDeleteAllDataButton();
    void OnDeleteConfirm();
    void OnDeleted(const contract::GDPR_DeletionUserData& result);
    void OnCancelDelete();
    void OnDeleteCanceled(const contract::GDPR_DeletionUserData& result);
    static void OnRequestDeleteMetaData();
    void OnTargetedAdsValueChange(bool isOn);
    static void OnShowInstructionsRevokeTargetedAds();

    scene::Node publisherLinks{this, "publisherLinks"};
    scene::Button privacyPolicyButton{this, "privacyPolicyButton"};
    scene::Button termsOfServiceButton{this, "termsOfServiceButton"};
    scene::Button m_RequestDeleteMetaDataButton{this, "m_RequestDeleteMetaDataButton"};
    scene::Button requestDataButton{this, "requestDataButton"};
    scene::Button deleteAllDataButton{this, "deleteAllDataButton"};
    scene::Button cancelDeletionButton{this, "cancelDeletionButton"};
    scene::Node underDeletionContainers{this, "underDeletionContainer"};
    scene::Node noDeletionContainers{this, "noDeletionContainer"};
    scene::Node targetedAdsContainer{this, "targetedAdsContainer"};
    scene::Toggle targetedAdsToggle{this, "targetedAdsToggle"};
};

}
