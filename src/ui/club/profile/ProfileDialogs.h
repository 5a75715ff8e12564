#pragma once

#include "game/ports/DialogRequests.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UITeamData.h"
#include "ui/widgets/players/UIPlayerStatsData.h"

#include <memory>
#include <string>

namespace ui
{

/// A club's profile: its card and its record over all its seasons, filled in once the team cache has the club. The name
/// that the opener gives wins over the club's own, which may be older.
class UIProfileDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    /// Shows at once, with the card empty until the club arrives. The player's own id gives the player's own team.
    virtual void Open(const std::string& playfabID, const std::string& teamName);

    const std::string& playfabID() const { return mPlayfabID; }
    /// Null until the club has arrived.
    const std::shared_ptr<model::Team>& team() const { return mTeam; }

protected:
    virtual void OnTeamArrived(const std::shared_ptr<model::Team>& team);

    scene::One<UITeamData> teamData{this, "teamData"};
    scene::One<UIPlayerStatsData> allTimeStats{this, "allTimeStats"};
    std::string mPlayfabID;
    std::string mTeamName;
    std::shared_ptr<model::Team> mTeam;

private:
    void ShowState(bool isLoading, bool hasFailed) const;

    scene::Node loadingContainer{this, "loadingContainer"};
    scene::Node failedContainer{this, "failedContainer"};
    Lifetime mRequest;
};

/// The player's own profile, with the ways to the settings, the club editor and the season's end, and a reminder of
/// the career tiers' rewards that wait to be claimed. Opened for another club it shows that club without them.
class UIPlayerProfileDialogBox : public UIProfileDialogBox
{
public:
    using Requests = std::tuple<game::OwnProfile>;
    using UIProfileDialogBox::UIProfileDialogBox;

    void OnRequest(const game::OwnProfile& request) { Open(request.playfabID, request.teamName); }

    void OnStart() override;
    void Open(const std::string& playfabID, const std::string& teamName) override;

private:
    void OnTeamArrived(const std::shared_ptr<model::Team>& team) override;
    void OnEditTeamButton();
    void OnSettingButton();
    void OnSeasonResetButton();

    scene::Node playerTeamContainers{this, "playerTeamContainer"};
    scene::Button editTeamButton{this, "editTeamButton"};
    scene::Button settingButton{this, "settingButton"};
    scene::Button m_SeasonResetButton{this, "m_SeasonResetButton"};
    scene::ScrollView profileScroll{this, "profileScroll"};
    scene::Node claimTierRewardContainer{this, "claimTierRewardContainer"};
    scene::Label claimTierRewardAmount{this, "claimTierRewardAmount"};
};

/// Another club's profile.
class UITeamProfileDialogBox : public UIProfileDialogBox
{
public:
    using Requests = std::tuple<game::ClubProfile>;
    using UIProfileDialogBox::UIProfileDialogBox;

    void OnRequest(const game::ClubProfile& request) { Open(request.playfabID, request.teamName); }
};

}
