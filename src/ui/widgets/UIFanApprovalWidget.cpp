/*
 * Writes the fans' approval in its colour, and the league place they expect as an ordinal beside
 * the league's name.
 */
#include "ui/widgets/UIFanApprovalWidget.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "presentation/graphics/UIColors.h"

namespace ui
{

namespace
{

constexpr TextId kApprovalTexts[] = {MainText(7470), MainText(7471), MainText(7472)};

}

std::string OrdinalOf(int place)
{
    // Place 0 gives "1" with the first suffix. Places from 3 up share the last one, so 6 gives "7"
    // with the fourth.
    constexpr int suffixes[] = {10000945, 10001592, 10001593, 10001594};
    return std::to_string(place + 1) + Localisation::Localise(FrontendText(suffixes[std::clamp(place, 0, 3)]));
}

void UIFanApprovalWidget::Setup(const model::PlayerUserData* inPlayerUserData)
{
    mApprovalRating = inPlayerUserData ? inPlayerUserData->GetFanApproval() : model::FanApproval::Good;
    const int index = ToIndex(mApprovalRating);
    const auto& colours = presentation::UIColors::instance().fanApprovalColours;
    // A rating beyond the colours keeps the label's old colour, while its text is clamped to the
    // last of the three.
    if (index < std::ssize(colours))
        approvalRatingLabel.SetColor(colours[index]);
    approvalRatingLabel.SetText(Localisation::Localise(kApprovalTexts[std::clamp(index, 0, 2)]));

    const model::LeagueDatabaseEntry* league =
        game::Game::isActive() ? game::Game::instance().leagueManager.GetCurrentLeagueDatabaseEntry() : nullptr;
    // Null user data counts as a target of first place, and without a league the name is empty.
    leagueTargetPositionLabel.SetText(Localisation::Localise(
        FrontendText(10001595),
        {.stringValue1 = OrdinalOf(inPlayerUserData ? inPlayerUserData->leagueTargetPosition : 0),
         .stringValue2 = league ? league->GetName() : std::string()}));
}

}
