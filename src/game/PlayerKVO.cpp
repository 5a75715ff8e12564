/*
 * Builds the user's club and then sees to the day's first login. OnStart hands the saved records
 * to the team loader and asks the squad service for its bucket, whose arrival leads to
 * OnTeamBuilt. From there onComplete runs at once if today's login is on record, or else after the
 * new day's result has been applied.
 */
#include "game/PlayerKVO.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "game/Game.h"
#include "game/career/AchievementManager.h"
#include "game/career/SquadService.h"
#include "model/team/Team.h"

namespace game
{

PlayerKVO::PlayerKVO(Game& game) : mGame(game), mTeam(std::make_shared<model::Team>())
{
    mTeam->isPlayerTeam = true;
    mTeam->isOwnedByPlayer = true;
}

const model::PlayerUserData* PlayerKVO::data() const
{
    return mTeam->playerUserData().get();
}

void PlayerKVO::OnStart(std::function<void()> onComplete)
{
    client::Client& backend = client::Client::instance();
    backend.teamLoader.OnStart(*mTeam, backend.playfabAccountManager.clientPlayfabID,
                               backend.userDataManager.saveData());
    mGame.squadService.GetCricketerBucket([this, onComplete] { OnTeamBuilt(onComplete); });
}

void PlayerKVO::OnTeamBuilt(std::function<void()> onComplete)
{
    if (const auto& club = mTeam->teamUserData(); club && club->manager)
        Person::operator=(*club->manager);

    // A missing player record counts as no login today, so the backend is asked.
    if (data() && data()->HasLoggedInToday(mGame.now()))
        onComplete();
    else
        OnNewDayLogin(std::move(onComplete));
}

void PlayerKVO::OnNewDayLogin(std::function<void()> onComplete)
{
    const auto onResult = [this, onComplete](const contract::NewDayLoginResult& result) {
        mGame.Apply(result);
        // This follows Apply so that the criteria are judged on the new day's records.
        mGame.achievementManager.EvaluateCriteriaAchievements(model::AchievementArea::Login);
        onComplete();
    };
    client::Execute<contract::AzureFunction::OnNewDayLogin>({}, mLifetime, onResult);
}

}
