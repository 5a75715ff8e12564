#pragma once

#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/team/Team.h"
#include "platform/core/Routine.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UICareerLeagueWidget.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UITrophyEntry.h"
#include "ui/widgets/players/UIPlayerGridList.h"

namespace ui
{

/// A club's badge, in the cut that its layout asks for.
class UITeamEmblemWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using ImageMode = model::EmblemImageMode;

    void Setup(const model::TeamEmblemDatabaseEntry& entry) { UpdateWidgetShape(entry.ID); }
    /// The club's chosen emblem. The other values are the card's and change nothing here.
    void Setup(const model::TeamCustomisationUserData& record, bool isVip = false, bool isHome = true,
               int competitionsWon = 0);
    /// An id without an emblem leaves the picture as it was.
    void UpdateWidgetShape(int emblemID);
    void SetUnknown();

    const model::TeamEmblemDatabaseEntry* emblemEntry() const { return mEmblemEntry; }
    /// Set by the layout.
    ImageMode imageMode = ImageMode::Original;

private:
    void OnCreate() override;

    scene::Image singleImageEmblem{this, "singleImageEmblem"};
    const model::TeamEmblemDatabaseEntry* mEmblemEntry = nullptr;
};

/// The starters' focus, with its sign, coloured by its band once there is any.
class UITeamFocusData : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(float focus);

private:
    scene::Node teamFocusContainers{this, "teamFocusContainers"};
    scene::Label teamFocusValue{this, "teamFocusValue"};
    scene::Label teamFocusTextToColor{this, "teamFocusTextToColor"};
    scene::Image teamFocusImageToColor{this, "teamFocusImageToColor"};
};

/// One of a club's stats as a bar, whose length shows its maximum beside the largest maximum.
class UITeamStatEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(float inStatValue, float inMaxStatValue, const std::string& inStatName, float teamTacticMaximumValue);

private:
    scene::Label statName{this, "statName"};
    scene::Label statValue{this, "statValue"};
    scene::Label maxStatValue{this, "maxStatValue"};
    scene::Slider slider{this, "slider"};
    scene::Image fill{this, "fill"};
};

/// A backing tinted by how a change would move a club's confidence.
class UITeamConfidence : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(bool setupPlayerTeam);
    void SetupPreview(float previewAmount, bool setupPlayerTeam);

private:
    scene::Image colorBacking{this, "colorBacking"};
};

/// The club card that most screens place: a layout wires only the elements that it shows, and each fill touches only
/// those. The action runs only for another club, whose profile it opens as a rule.
class UITeamData : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Action = std::function<void()>;

    void Setup(const model::Team& inTeam, Action inCallback = {})
    {
        Setup(inTeam, inTeam.isHomeTeam, std::move(inCallback));
    }
    /// A team that is still loading is filled once it is ready, unless the card has been hidden by then.
    void Setup(const model::Team& inTeam, bool inIsHomeTeam, Action inCallback = {});
    /// Shows the placeholders until the club has been loaded. An answer for a club that the card no longer waits
    /// for is dropped, so a pooled row never shows the club that it showed before.
    void Setup(const std::string& inPlayfabID, bool inIsHome, Action inCallback = {});
    void Setup(const model::TeamUserData& inTeamUserData, const std::string& inTeamName);
    void Setup(const model::TeamCustomisationUserData& inTeamCustomisationUserData, bool isVip, int competitionsWon);
    void SetupEmpty();

    void SetupTiers(const model::Team& inTeam);
    void SetFieldingSetup(const model::Team& inTeam);
    void SetTeamColor(scene::Tint colour);
    void SetupProfile(const std::string& inPlayfabID);
    void OnImageGained(const scene::Sprite& sprite);
    void SetupProfileLabels(const model::Team& inTeam) { Setup(*inTeam.teamUserData(), inTeam.name()); }
    void OnActionButton();

    const std::string& playfabID() const { return mPlayfabID; }
    const std::string& teamName() const { return mTeamName; }
    bool isHome() const { return mIsHome; }
    /// The card's kit and badge, for a screen that previews a choice on them; null when the layout has none.
    UIKitMakerWidget* kitMakerWidget() const { return kitMaker.get(); }
    UITeamEmblemWidget* emblemWidget() const
    {
        return uiTeamEmblemWidgets.empty() ? nullptr : *uiTeamEmblemWidgets.begin();
    }

    // Layout settings.
    bool useTeamColor = false;
    bool usernameChangeColor = false;
    scene::Tint playerColor{0, 0, 0, 1};
    scene::Tint opponentColor{1, 1, 1, 1};

private:
    void OnCreate() override;
    /// The team is looked after by its owner; `alive` tells when it has gone.
    Routine WaitForTeam(const model::Team* team, std::weak_ptr<const void> alive, bool isHome, Action callback);
    void Fill(const model::Team& inTeam, bool inIsHomeTeam, Action inCallback);
    void SetupRatings(const model::Team& inTeam);
    void SetupFlag(const model::Team& inTeam);
    void SetupOnlineState(const model::Team& inTeam);
    void SetupNameColours(const model::Team& inTeam);
    void SetupKitBackings(const model::Team& inTeam);
    void SetupLeagueName(const model::Team& inTeam);
    /// One trophy a competition, in the order of the competitions.
    void SetupTrophies(const model::Team& inTeam);
    void SetupKeyPlayers(const model::Team& inTeam);
    /// The starting eleven by position.
    void SetupStarters(const model::Team& inTeam);
    bool IsUsersClub(const model::Team& inTeam) const;
    void SetBadgesUnknown();

    scene::Image teamColor{this, "teamColor"};
    scene::Label teamNameLabels{this, "teamName"};
    scene::Image flag{this, "flag"};
    scene::Node containersForPlayerTeam{this, "containersForPlayerTeam"};
    scene::Label labelsToColor{this, "labelsToColor"};
    scene::Label userNameLabel{this, "userNameLabel"};
    scene::Label teamAverageOVR{this, "teamAverageOVR"};
    scene::Image teamAverageOVRGradients{this, "teamAverageOVRGradients"};
    scene::Label teamBattingOVR{this, "teamBattingOVR"};
    scene::Image teamBattingOVRGradients{this, "teamBattingOVRGradients"};
    scene::Label teamBowlingOVR{this, "teamBowlingOVR"};
    scene::Image teamBowlingOVRGradients{this, "teamBowlingOVRGradients"};
    scene::Many<UITeamFocusData> focusData{this, "focusData"};
    scene::Label lastLoginLabel{this, "lastLoginLabel"};
    scene::Node onlineContainer{this, "onlineContainer"};
    scene::Node offlineContainer{this, "offlineContainer"};
    scene::Image primaryColorBackings{this, "primaryColorBackings"};
    scene::Image secondaryColorBackings{this, "secondaryColorBackings"};
    scene::Image profilePicture{this, "profilePicture"};
    scene::One<UIKitMakerWidget> kitMaker{this, "kitMaker"};
    scene::Many<UIPlayerData> keyPlayers{this, "keyPlayers"};
    scene::One<UIPlayerPositionGridList> startersGridList{this, "startersGridList"};
    scene::Many<UITeamEmblemWidget> uiTeamEmblemWidgets{this, "uiTeamEmblemWidget"};
    scene::One<UICareerLeagueWidget> careerLeagueWidget{this, "careerLeagueWidget"};
    scene::Label careerLeagueNameLabel{this, "careerLeagueNameLabel"};
    scene::Node noTrophyContainer{this, "noTrophyContainer"};
    scene::Many<UITrophyEntry> trophyEntries{this, "trophyEntries"};
    scene::Label tierLabel{this, "tierLabel"};
    scene::Label xpLabel{this, "xpLabel"};
    scene::Label currentXPLabel{this, "currentXPLabel"};
    scene::Label targetXPLabel{this, "targetXPLabel"};
    scene::Image tierImages{this, "tierImages"};
    scene::Node xpContainer{this, "xpContainer"};
    scene::Slider xpProgressBar{this, "xpProgressBar"};
    scene::Label nextTierLabel{this, "nextTierLabel"};
    scene::Image nextTierImages{this, "nextTierImages"};
    scene::Node disableIfMaxTier{this, "disableIfMaxTier"};
    scene::Label fieldingNormalplayLabel{this, "fieldingNormalplayLabel"};
    scene::Label fieldingPowerplayLabel{this, "fieldingPowerplayLabel"};
    scene::Button actionButton{this, "actionButton"};

    Action mActionCallback;
    std::string mPlayfabID;
    std::string mTeamName;
    bool mIsBot = false;
    bool mIsHome = true;
    /// Renewed by every fill, so that only the latest request for a club is answered.
    Lifetime mRequest;
    RoutineOwner mReadyWait;
};

}
