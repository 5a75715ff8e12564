/*
 * Fills and closes two league dialogs: the invitation, which hands its answer to a callback, and
 * the information box, which reads the player's league each time it is shown. Both take their data
 * from the running game and still open without one.
 */
#include "ui/competitions/LeagueDialogs.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "model/competitions/SeasonTypes.h"
#include "model/databases/Databases.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "presentation/graphics/Art.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UILeagueData.h"

namespace ui
{

namespace
{

constexpr TextId kLeagueText{"KVO_Dialog_", 1102};
constexpr TextId kSeasonText{"KVO_Dialog_", 1117};

}

void UIJoinLeagueDialogBox::Open(std::function<void()> callback, bool hideDialogBox)
{
    closeButtons.SetInteractable(true);
    mCallback = std::move(callback);
    mHideDialogBox = hideDialogBox;
    Show();
    ShowLeague();
}

// A new club starts in the lowest tier; a club that has played a season goes on in the tier that it has reached.
void UIJoinLeagueDialogBox::ShowLeague() const
{
    // Without an active game there is no league manager to ask, so the first tier of the database
    // stands in, as it does when the manager has no tier to give.
    const model::LeagueDatabaseEntry* tier =
        game::Game::isActive() ? game::Game::instance().leagueManager.GetCurrentLeagueDatabaseEntry() : nullptr;
    const auto& tiers = model::Databases::instance().leaguesDatabase().data;
    if (!tier && !tiers.empty())
        tier = &tiers.front();
    if (!tier)
        return;
    leagueText.SetText(Localisation::Localise(kLeagueText, {.stringValue1 = tier->GetName()}));
    if (!tier->icon.empty())
        leagueIcon.SetSprite(presentation::Art::Picture(tier->icon));
}

void UIJoinLeagueDialogBox::OnCloseButton()
{
    if (mHideDialogBox)
        Hide();
    closeButtons.SetInteractable(false);
    // The stored callback is emptied before it runs, and the buttons are already off. A callback
    // that opens this dialog again therefore keeps its new action and its enabled buttons.
    if (const std::function<void()> callback = std::exchange(mCallback, {}))
        callback();
}

void UILeagueInfoDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    allTiersButton.OnClick(lifetime, [this] { OnAllTiersButton(); });
}

void UILeagueInfoDialogBox::OnAllTiersButton()
{
    Hide();
}

void UILeagueInfoDialogBox::Show()
{
    UIDialogBox::Show();
    // Needs no running game, so it is set before the check below.
    seasonText.SetText(Localisation::Localise(kSeasonText, {.intValue1 = model::kPromotionPlaces}));
    if (!game::Game::isActive())
        return;
    const game::LeagueManager& league = game::Game::instance().leagueManager;
    const model::LeagueUserData* record = league.leagueUserData();
    // The two widgets are filled independently: this one needs the player's league record, the
    // other the current tier. One that lacks its source is not set up here.
    if (leagueData && record && record->careerLeagueData)
        leagueData->Setup(record->careerLeagueData->leagueID);
    if (competitionsData)
        if (const model::LeagueDatabaseEntry* tier = league.GetCurrentLeagueDatabaseEntry())
            competitionsData->Setup(*tier);
}

}
