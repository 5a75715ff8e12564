#pragma once

#include <memory>
#include <string>

namespace model
{
class Team;
struct PlayerProfile;
struct SaveData;
}

namespace client
{

/// What the client asks of the application and the game above it.
class Host
{
public:
    virtual ~Host() = default;

    /// Only begins the reload: the client must outlive this call.
    virtual bool ReloadGame(bool forceReload) = 0;
    virtual void OpenAppStore(bool reloadOnAppReturn) = 0;
    /// The stored login has failed and been forgotten: the title screen, in its logged-out mode, is opened on the
    /// back stack.
    virtual void OnLoggedOut() = 0;
    /// Closes the game, as the window's close button does.
    virtual void Quit() = 0;

    /// A game exists and no reload is under way.
    virtual bool IsGameActive() const = 0;

    // Each gives null when there is none, or no game.
    virtual std::shared_ptr<model::Team> PlayerTeam() const = 0;
    /// The records that came with the league for one of its clubs.
    virtual std::shared_ptr<model::SaveData> FindLeagueRecords(const std::string& playerID) const = 0;
    virtual std::shared_ptr<const model::PlayerProfile> FindLeaderboardProfile(const std::string& playerID) const = 0;
};

}
