#pragma once

#include "model/cards/Cricketer.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/team/Team.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/PlayerEntries.h"
#include "ui/widgets/UICardColors.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UIPortraitWidget.h"

namespace engine
{
class SimTeam;
}

namespace ui
{

/// The one view of a cricketer card. A layout, from a row in a list to a whole card, carries only the elements that
/// it needs, and one `Setup` fills those that it has.
///
/// The layout's root may set `showFitness`, `showTraining`, `showFocus`, `showMaxFocus`,
/// `overrideOwnershipRequirement` and `allowShowStats`.
class UIPlayerData : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using KitMode = model::KitMode;
    using CricketerPtr = model::CricketerPtr;

    /// The position's texts, colour and icons.
    struct PlayerPositionData
    {
        explicit PlayerPositionData(const Behaviour* owner);

        scene::Label playerPosition;
        scene::Label playerPositionLongText;
        scene::Image playerPositionBacking;
        /// One group a position.
        scene::Node playerPositionIcons;
    };

    /// `Count` leaves the portrait in its own mode. Refuses a null player.
    void Setup(CricketerPtr player, KitMode kitMode);
    /// A card that the user does not own.
    void Setup(const model::PlayerDatabaseEntry& entry, KitMode kitMode);
    void UpdateUIPlayerData();
    /// Asks ahead for the art that the card will show once filled with the player, for a list's card that shows
    /// another player until then.
    void PrepareArt(const model::Cricketer& player) const
    {
        if (portraitWidget)
            portraitWidget->PrepareArt(player);
    }
    /// Marks the card as the captain, or not, ahead of the club's record: for a choice not yet sent.
    void MarkCaptain(bool isCaptain) const { isCaptainContainers.SetActive(isCaptain); }
    void SetAllowShowStats(bool allow) { m_AllowShowStats = allow; }
    const CricketerPtr& Player() const { return mPlayer; }

    /// Shows only the one at the index; -1 hides all.
    static void SetContainersActive(const scene::Node& groups, int index);
    static void SetContainersActive(const scene::Node& groups, const std::function<bool(int)>& predicate);
    /// From 0.2 for a poor fit to 1 for a perfect one.
    static float GetPositionResultForPips(float value);

    bool showFitness = true;
    bool showTraining = false;
    bool showFocus = true;
    bool m_ShowMaxFocus = false;
    bool m_OverrideOwnershipRequirement = false;
    bool m_AllowShowStats = true;

private:
    void OnCreate() override;
    void BuildSimPlayer();
    void SetupPersonalDetails(KitMode kitMode);
    void SetupPosition();
    void SetupFielding();
    void SetupBattingZone();
    void SetupStats();
    void SetupRating();
    void SetupTraining();
    void SetupFocus();
    void SetupTransfer();
    void SetupHistory();
    void SetupDuplicates();
    bool IsOwned() const;

    /// Each opens the card's information dialog.
    scene::Button infoButtons{this, "infoButtons"};
    scene::Label fullNameLabels{this, "fullNameLabels"};
    scene::Label firstNameLabel{this, "firstNameLabel"};
    scene::Label lastNameLabel{this, "lastNameLabel"};
    scene::Label m_InitialPlusLastNameLabels{this, "m_InitialPlusLastNameLabels"};
    scene::Node stateContainers{this, "stateContainers"};
    scene::One<UIKitMakerWidget> kitMaker{this, "kitMaker"};
    scene::One<UIPortraitWidget> portraitWidget{this, "portraitWidget"};
    scene::Image flag{this, "flag"};
    scene::Image flags{this, "flags"};
    scene::Node isCaptainContainers{this, "isCaptainContainers"};
    scene::One<UICardColors> cardColors{this, "cardColors"};
    scene::Label overallQualityLabels{this, "overallQualityLabels"};
    scene::Many<UIPlayerStatEntry> primaryStatEntries{this, "primaryStatEntries"};
    scene::Many<UIPlayerStatEntry> secondaryStatEntries{this, "secondaryStatEntries"};
    scene::Many<UIPlayerStatEntry> matchStatEntries{this, "matchStatEntries"};
    scene::One<UIPlayerStatEntry> fieldingStatEntry{this, "fieldingStatEntry"};
    scene::Node statContainers{this, "statContainers"};
    scene::Label averageBattingStat{this, "averageBattingStat"};
    scene::Label averageBowlingStat{this, "averageBowlingStat"};
    scene::Label averageWicketKeepingStat{this, "averageWicketKeepingStat"};
    scene::Label rarityLabel{this, "rarityLabel"};
    scene::Label rarityLabels{this, "rarityLabels"};
    scene::Image cardRarityBackings{this, "cardRarityBackings"};
    scene::Image cardRarityBackings_sliced{this, "cardRarityBackings_sliced"};
    scene::Node m_UpgradeToSquadOVRObject{this, "m_UpgradeToSquadOVRObject"};
    scene::Node m_InSquadObjects{this, "m_InSquadObjects"};
    scene::Node m_OwnedObjects{this, "m_OwnedObjects"};
    PlayerPositionData playerPositionData{this};
    scene::Label handDominance{this, "handDominance"};
    scene::Label m_ShortHandDominance{this, "m_ShortHandDominance"};
    scene::Node fieldingContainers{this, "fieldingContainers"};
    /// Entry 0 the first preferred position, entry 1 the second.
    scene::Label fieldingPositions{this, "fieldingPositions"};
    scene::Label fieldingPositionsShort{this, "fieldingPositionsShort"};
    scene::Label fieldingZoneText{this, "fieldingZoneText"};
    scene::Node fieldingZoneContainers{this, "fieldingZoneContainers"};
    scene::Image battingZone{this, "battingZone"};
    scene::Label battingShotPreference{this, "battingShotPreference"};
    scene::Label bowlingType{this, "bowlingType"};
    scene::Label bowlingTypeShort{this, "bowlingTypeShort"};
    scene::Label bowlingTypeShortBracket{this, "bowlingTypeShortBracket"};
    scene::Many<UIPlayerFitnessEntry> fitnessEntries{this, "fitnessEntries"};
    scene::Node trainingStateContainers{this, "trainingStateContainers"};
    scene::Label trainingProgress{this, "trainingProgress"};
    scene::Image trainingFill{this, "trainingFill"};
    scene::Node focusContainers{this, "focusContainers"};
    scene::Label focusLabel{this, "focusLabel"};
    scene::Image focusFill{this, "focusFill"};
    scene::Slider focusSlider{this, "focusSlider"};
    scene::Node m_MaxFocusObjects{this, "m_MaxFocusObjects"};
    scene::Node traitContainers{this, "traitContainers"};
    scene::One<UITraitEntry> traitEntry{this, "traitEntry"};
    scene::Node transferStateContainers{this, "transferStateContainers"};
    scene::Node m_UnsellableContainers{this, "m_UnsellableContainers"};
    /// One a `HistoryStat`.
    scene::Label allTimeHistoryStats{this, "allTimeHistoryStats"};
    scene::Node allTimeHistoryStatsContainers{this, "allTimeHistoryStatsContainers"};

    CricketerPtr mPlayer;
    model::Rarity mRarity = model::Rarity::Count;
    /// For the trait's text: the card as a match would have him, in a side of its own when it has no team.
    std::shared_ptr<model::Team> mShowTeam;
    std::shared_ptr<engine::SimTeam> mSimTeam;
    std::shared_ptr<engine::SimPlayer> mSimPlayer;
};

}
