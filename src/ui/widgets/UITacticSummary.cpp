/*
 * Turns saved tactics into small summaries of pictures, marks and words. UITacticSaveInfoWidget
 * finds the active slot of one side and hands it to UITacticAggressionContainer, which shares the
 * slot's tactics out between its two lists of widgets. A widget in those lists shows either a
 * picture with an option mark or a direction, and turns the other group off, so it can be reused
 * for the other kind.
 */
#include "ui/widgets/UITacticSummary.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "game/Game.h"
#include "game/career/TacticsManager.h"
#include "model/databases/Databases.h"
#include "model/team/TacticsDatabase.h"
#include "presentation/graphics/Art.h"

namespace ui
{

namespace
{

using namespace model;

// An index that matches no object, such as -1, turns the whole list off; SetupSide relies on that.
void ShowOnly(const scene::Many<scene::Node>& objects, int index)
{
    for (int k = 0; k < objects.size(); ++k)
        objects[k].SetActive(k == index);
}

}

void UITacticAggressionWidget::Setup(const std::string& icon, int option)
{
    m_IconObjects.SetActive(true);
    m_DirectionObjects.SetActive(false);
    m_TacticImage.SetSprite(presentation::Art::Picture(icon));
    ShowOnly(m_Aggression, option);
}

UITacticAggressionWidget::DirectionMode UITacticAggressionWidget::DirectionModeOf(TacticsEnum tactic)
{
    if (tactic == TacticsEnum::ShotPreference)
        return DirectionMode::Line;
    if (tactic == TacticsEnum::BowlSidePreference)
        return DirectionMode::Side;
    return DirectionMode::Length;
}

void UITacticAggressionWidget::SetupSide(TacticsEnum tactic, int option)
{
    m_IconObjects.SetActive(false);
    m_DirectionObjects.SetActive(true);
    const DirectionMode mode = DirectionModeOf(tactic);
    // Only the list of the tactic's mode gets the option. For BowlSidePreference with option 1,
    // the second side object goes on, while the length and line lists get -1 and go dark.
    ShowOnly(m_SideObjects, mode == DirectionMode::Side ? option : -1);
    ShowOnly(m_LengthObjects, mode == DirectionMode::Length ? option : -1);
    ShowOnly(m_LineObjects, mode == DirectionMode::Line ? option : -1);
}

void UITacticPositioningWidget::Setup(TacticsEnum tactic, int option)
{
    const auto type = Databases::instance().tacticsDatabase().GetSubTacticType(tactic);
    if (!type)
        return;
    if (const std::optional<TextId> id = LocalisationIDOf(*type, option))
        m_PositionTactic.SetText(Localisation::Localise(*id));
    m_PositionHeader.SetText(TacticsDatabase::GetPositionHeaderShort(tactic));
}

void UITacticAggressionContainer::OnCreate()
{
    // A property missing on the node leaves the member's default in place: positioning widgets
    // shown, backings not hidden.
    if (node.Has("showPositioningWidgets"))
        m_ShowPositioningWidgets = node.GetBool("showPositioningWidgets");
    if (node.Has("hideBackings"))
        m_HideBackings = node.GetBool("hideBackings");
}

void UITacticAggressionContainer::Setup(const TacticSaveSlot* set)
{
    if (tactic_sprites.empty())
        tactic_sprites = Databases::instance().tacticsDatabase().GetSprites();
    SetActive(set != nullptr);
    if (!set)
        return;
    for (const scene::Node& backing : m_Backing)
        backing.SetActive(!m_HideBackings);
    // Switched off first, because the loop below turns on only as many as it needs and a shorter
    // set would otherwise leave old ones visible.
    for (UITacticAggressionWidget* widget : m_PositioningWidgets)
        widget->SetActive(false);

    // The two lists fill from separate counters. A picture, no picture and a picture again take
    // aggression widgets 0 and 1 and positioning widget 0. A tactic that finds no room in either
    // list is left out.
    int nextAggression = 0;
    int nextPositioning = 0;
    for (const Tactic& tactic : set->tacticItems)
    {
        const bool hasIcon =
            IsInListScope(tactic_sprites, tactic.tacticEnum) && !tactic_sprites[tactic.tacticEnum].empty();
        if (hasIcon && nextAggression < m_AggressionWidgets.size())
            m_AggressionWidgets[nextAggression++]->Setup(tactic_sprites[tactic.tacticEnum], tactic.selectedTacticIndex);
        else if (m_ShowPositioningWidgets && nextPositioning < m_PositioningWidgets.size())
        {
            UITacticAggressionWidget& widget = *m_PositioningWidgets[nextPositioning++];
            widget.SetActive(true);
            widget.SetupSide(TacticsEnum(tactic.tacticEnum), tactic.selectedTacticIndex);
        }
    }
}

// The active set

namespace
{

constexpr TextId kUnnamedTactic = MainText(1298);

}

// The index counts from 0 and the shown number from 1, so an unnamed set at index 0 gets the
// localised text followed by 1.
std::string UITacticSaveInfoWidget::NameOf(const TacticSaveSlot& set, int index)
{
    return set.tacticName.empty() ? Localisation::Localise(kUnnamedTactic) + std::to_string(index + 1) : set.tacticName;
}

void UITacticSaveInfoWidget::Setup(PlayerOrder context)
{
    const model::PlayerOrderTacticDataContainer* side =
        game::Game::instance().tacticsManager.GetTacticsDataByContext(context);
    // A missing side or an index outside the saved slots gives null, which shows as an empty name
    // and a hidden container.
    const TacticSaveSlot* active = side && IsInListScope(side->tacticSaveSlots, side->selectedSaveSlotIndex)
                                       ? &side->tacticSaveSlots[side->selectedSaveSlotIndex]
                                       : nullptr;
    m_TacticName.SetText(active ? NameOf(*active, side->selectedSaveSlotIndex) : std::string());
    m_BonusContainer.SetActive(false);
    if (m_AggressionWidget)
        m_AggressionWidget->Setup(active);
}

}
