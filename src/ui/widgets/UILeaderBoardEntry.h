#pragma once

#include "game/career/LeaderboardTables.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

/// One club's row of a leaderboard: its place, its name, its value and its badge. The home screen shows the club's
/// own rows of the XP and the rating boards with it, the leaderboards the club's own row of each, and the full tables
/// every row. Tapping another club's row opens its profile.
class UILeaderBoardEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Null hides the row.
    void Setup(const game::LeaderboardTableEntry* entry, game::LeaderboardType type);

    /// An answer about a row is for the set-up that asked, and is dropped once the row has been set up again, for
    /// another club or board.
    int BeginRequest() { return ++mRequest; }
    bool IsCurrentRequest(int request) const { return request == mRequest; }

    /// "-" until the club has a value on the board, then the place from 1.
    static std::string PositionText(const game::LeaderboardTableEntry& entry);
    static std::string ValueText(const game::LeaderboardTableEntry& entry, game::LeaderboardType type);

    const std::string& teamName() const { return mTeamName; }
    const std::string& playfabID() const { return mPlayfabID; }
    /// The club's own profile on its own row, and the profile of any other club.
    void OpenProfile() const;

private:
    void ShowTeam(const std::string& name);
    void ShowEmblem(int request);

    scene::Many<scene::Node> leaderboardTypeContainers{this, "leaderboardTypeContainers"};
    scene::Many<scene::Label> positionLabels{this, "positionLabels"};
    scene::Many<scene::Label> nameLabels{this, "nameLabels"};
    scene::Many<scene::Label> valueLabels{this, "valueLabels"};
    scene::Image flag{this, "flag"};
    scene::One<UITeamData> teamData{this, "teamData"};
    scene::Many<scene::Node> vipContainers{this, "vipContainers"};
    scene::Many<scene::Node> preregContainers{this, "preregContainers"};
    scene::Many<scene::Node> firstPlaceContainers{this, "firstPlaceContainers"};
    scene::Many<scene::Node> secondPlaceContainers{this, "secondPlaceContainers"};
    scene::Many<scene::Node> thirdPlaceContainers{this, "thirdPlaceContainers"};
    scene::Many<scene::Image> icon{this, "icon"};

    std::string mPlayfabID;
    std::string mTeamName;
    int mRequest = 0;
};

}
