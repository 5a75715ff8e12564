/*
 * Counts the fielders who stand outside their zone in the active guard play and power play
 * settings, and shows for each the count, the cohesion and a loadout card. Setup finds the two
 * layouts, CountOutOfPosition walks the saved orders, and its callback fills a card as soon as
 * that order is done. Show then derives the remaining controls from the count alone. An exception
 * while counting or filling a card is logged and ends the pass, yet the counts reached so far are
 * still shown.
 */
#include "ui/widgets/UIHomeScreenFieldingWidget.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"
#include "presentation/graphics/UIColors.h"

#include <stdexcept>

namespace ui
{

namespace
{

constexpr TextId kOutOfPosition = MainText(2946);

using model::Playstyle;

// Adds to the caller's counter as it goes, so a count broken off by an exception is not lost.
// Without a saved order it returns before the layout is looked at, which makes a null layout
// harmless in that case, and the fielder list stays empty.
int Count(const model::SquadManager& squad, Playstyle playstyle, const model::FieldingSetupDatabaseEntry* loadout,
          int& counted, model::CricketerList& fielders)
{
    const auto& record = game::Game::instance().save().squadUserData;
    const model::FieldingUserData* saved = record ? record->GetFieldingData(playstyle) : nullptr;
    if (!saved)
        return 0;
    if (!loadout)
        throw std::invalid_argument("No field setting for the saved order");
    const std::vector<model::FieldData> places = squad.GetActivePlaces(playstyle);
    for (size_t k = 0; k < saved->order.size(); ++k)
    {
        const model::CricketerPtr player = squad.GetCricketer(saved->order[k]);
        if (!player)
            throw std::invalid_argument("Error! Player with ID " + saved->order[k] + " missing.");
        // Fielder and place are matched by index. An order longer than the list of places still
        // hands over its extra fielders, but they cannot be out of position.
        if (k < places.size() && !places[k].Suits(player->data().fieldingZone))
            ++counted;
        fielders.push_back(player);
    }
    return counted;
}

}

// For callers that want the numbers only; the empty callback is tested before each use.
UIHomeScreenFieldingWidget::Counts UIHomeScreenFieldingWidget::CountOutOfPosition(
    const model::FieldingSetupDatabaseEntry* guardLoadout, const model::FieldingSetupDatabaseEntry* powerLoadout)
{
    return CountOutOfPosition(guardLoadout, powerLoadout, {});
}

UIHomeScreenFieldingWidget::Counts UIHomeScreenFieldingWidget::CountOutOfPosition(
    const model::FieldingSetupDatabaseEntry* guardLoadout, const model::FieldingSetupDatabaseEntry* powerLoadout,
    const CountedOrder& onCounted)
{
    Counts counts;
    // One block covers both play styles and the callbacks. If the guard play's third fielder is
    // missing and one before him was out of position, its count stays at 1, no card is filled and
    // the power play is not counted.
    try
    {
        const model::SquadManager& squad = game::Game::instance().team().squadManager;
        model::CricketerList guardFielders;
        Count(squad, Playstyle::Guardplay, guardLoadout, counts.guardplay, guardFielders);
        if (onCounted)
            onCounted(Playstyle::Guardplay, guardFielders);
        model::CricketerList powerFielders;
        Count(squad, Playstyle::Powerplay, powerLoadout, counts.powerplay, powerFielders);
        if (onCounted)
            onCounted(Playstyle::Powerplay, powerFielders);
    }
    catch (const std::exception& error)
    {
        DebugUtility::LogExceptionSilent(std::string("SILENT Handled exception in UIHomeScreenFieldingWidget - ") +
                                         error.what());
    }
    return counts;
}

void UIHomeScreenFieldingWidget::Setup()
{
    const auto& squad = game::Game::instance().save().squadUserData;
    // Null layouts still lead through the whole Setup, so both halves get their texts and bars
    // when there is no squad record.
    if (!squad)
        return Setup(nullptr, nullptr);
    const model::SquadUserData& record = *squad;
    const model::FieldingSetupDatabase& layouts = model::Databases::instance().fieldingSetupDatabase();
    Setup(layouts.GetEntry(Playstyle::Guardplay, record.activeGuardplay),
          layouts.GetEntry(Playstyle::Powerplay, record.activePowerplay));
}

void UIHomeScreenFieldingWidget::Setup(const model::FieldingSetupDatabaseEntry* guardLoadout,
                                       const model::FieldingSetupDatabaseEntry* powerLoadout)
{
    // Both are stored before counting because the callback reads them while the count is still
    // running.
    mGuardplay = guardLoadout;
    mPowerplay = powerLoadout;
    // A loadout card is filled only from an order that was counted whole.
    const Counts counts = CountOutOfPosition(guardLoadout, powerLoadout,
                                             [this](Playstyle playstyle, const model::CricketerList& fielders) {
                                                 if (playstyle == Playstyle::Guardplay)
                                                     ShowLoadout(guardplay, playstyle, mGuardplay, fielders);
                                                 else
                                                     ShowLoadout(powerplay, playstyle, mPowerplay, fielders);
                                             });
    Show(guardplay, counts.guardplay);
    Show(powerplay, counts.powerplay);
}

void UIHomeScreenFieldingWidget::ShowLoadout(const Half& half, Playstyle playstyle,
                                             const model::FieldingSetupDatabaseEntry* loadout,
                                             const model::CricketerList& fielders)
{
    // An empty fielder list means that no order was saved, so the card is left alone.
    if (!loadout || fielders.empty() || !half.loadout)
        return;
    // The best cohesion is that of the places where the club has left its fielders, as the count above is.
    model::FieldingSetupDatabaseEntry asPlaced = *loadout;
    const auto& record = game::Game::instance().save().squadUserData;
    // Looked up by the layout's id as well as the play style. The places go into the copy, which
    // leaves the database entry unchanged; without a saved record the copy keeps the layout's own
    // places.
    if (const model::FieldingUserData* saved = record ? record->GetFieldingData(playstyle, loadout->id) : nullptr)
        asPlaced.fieldData = saved->PlacesIn(*loadout);
    half.loadout->Setup(asPlaced, fielders, {});
}

void UIHomeScreenFieldingWidget::Show(const Half& half, int outOfPosition)
{
    // Hidden at zero, though its text is written either way.
    half.oopContainer.SetActive(outOfPosition > 0);
    half.oopAmount.SetText(Localisation::Localise(kOutOfPosition, {.intValue1 = outOfPosition}));

    const int cohesion = model::FieldingSetup::GetCohesion(outOfPosition);
    half.cohesion.SetText(GameUtility::LabelText::IntValueWithPercentage(cohesion));
    // The bar takes a fraction where the label takes a percentage: 85 becomes 0.85. The cast comes
    // before the division, as whole numbers would give 0 for anything below 100.
    half.cohesionBar.SetNormalizedValue(static_cast<float>(cohesion) / 100);
    // The level comes from the number of fielders out of position, not from the percentage above.
    const model::FieldingCohesionLevel level = model::FieldingSetup::GetFieldingCohesionLevel(outOfPosition);
    if (const std::optional<TextId> name = model::LocalisationIDOf(level))
        half.cohesionStatus.SetText(Localisation::Localise(*name));
    const auto& colours = presentation::UIColors::instance().fieldingCohesionLevelColors;
    // The level is the index into the colour list; one beyond its end keeps the backing's present
    // colour.
    if (static_cast<size_t>(level) < colours.size())
        half.cohesionStatusBacking.SetColor(colours[static_cast<size_t>(level)]);
}

}
