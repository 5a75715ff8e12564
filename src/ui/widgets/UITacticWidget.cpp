/*
 * Lets the player choose one option of a tactic and shows what it does. Setup stores the tactic,
 * draws the picture or the pitch and wires the toggles; from then on OnOptionChanged carries a
 * choice to the label, the pitch, the owner's callback and the traits. The chosen index is the
 * shared state: the pitch and trait methods read it from the member, so it has to be set before
 * they run. The trait lines and pitch pieces are plain views that the chooser fills.
 */
#include "ui/widgets/UITacticWidget.h"

#include "foundation/text/Localisation.h"
#include "model/databases/Databases.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"

namespace ui
{

namespace
{

using namespace model;

// Empty both for a tactic without a sub-type and for an option without a text, so callers can set
// the result as it is.
std::string OptionText(std::optional<TacticType> type, int option)
{
    if (!type)
        return {};
    const std::optional<TextId> id = LocalisationIDOf(*type, option);
    return id ? Localisation::Localise(*id) : std::string();
}

}

// The trait line

void UITacticTraitWidget::Setup(const std::string& text, scene::Tint colour, TacticArrowDirection direction)
{
    m_TraitText.SetText(text);
    m_TraitText.SetColor(colour);
    m_Arrow.SetColor(colour);
    if (m_Arrow)
        m_Arrow.Set("rotation", static_cast<float>(GetDirection(direction)));
}

int UITacticTraitWidget::GetDirection(TacticArrowDirection direction)
{
    return direction == TacticArrowDirection::D ? 180 : 0;
}

// The pitch icon

void UIPitchIcon::Setup(FieldSection section, bool deactivateOthers)
{
    Setup(std::span(&section, 1), deactivateOthers);
}

void UIPitchIcon::Setup(std::span<const FieldSection> sections, bool deactivateOthers)
{
    for (int index = 0; index < m_FieldSectionObjects.size(); ++index)
    {
        const bool isListed = std::ranges::find(sections, FieldSection(index)) != sections.end();
        if (isListed)
            m_FieldSectionObjects[index].SetActive(true);
        else if (deactivateOthers)
            m_FieldSectionObjects[index].SetActive(false);
    }
}

void UIPitchIcon::DeactivateAll()
{
    for (const scene::Node& section : m_FieldSectionObjects)
        section.SetActive(false);
}

bool UIPitchIcon::IsShown(FieldSection section) const
{
    // There is no range check here, so the section needs to have its piece in the list.
    return m_FieldSectionObjects[ToIndex(section)].activeSelf();
}

// The chooser

void UITacticWidget::Setup(const Tactic& tactic, OnTacticUpdated onChanged, const std::string& icon)
{
    m_OnTacticUpdated = std::move(onChanged);
    m_PlayerOrderCurrentTactic = TacticsEnum(tactic.tacticEnum);
    m_SelectedSubTacticIndex = tactic.selectedTacticIndex;
    m_IsPitch = icon.empty();

    for (const scene::Image& image : m_TacticImage)
        image.SetActive(!m_IsPitch);
    m_Pitch.node.SetActive(m_IsPitch);
    if (m_IsPitch)
    {
        m_FieldTactics = TacticsDatabase::GetFieldSections(m_PlayerOrderCurrentTactic);
        ShowPitchSection();
    }
    else
    {
        for (const scene::Image& image : m_TacticImage)
            image.SetSprite(presentation::Art::Picture(icon));
    }

    InitialiseOptions();
    const std::string name = Localisation::Localise(m_PlayerOrderCurrentTactic);
    for (const scene::Label& header : m_HeaderLabel)
        header.SetText(name);
    SetupTraits();
}

void UITacticWidget::Disable()
{
    m_OnTacticUpdated = {};
    m_ToggleListeners.Renew();
}

void UITacticWidget::InitialiseOptions()
{
    // The order matters. Old listeners go first, then the toggles are set, and only then are new
    // listeners attached; with listeners alive, SetIsOn could run OnOptionChanged and report a
    // choice that nobody made.
    m_ToggleListeners.Renew();
    m_SubTacticType = Databases::instance().tacticsDatabase().GetSubTacticType(m_PlayerOrderCurrentTactic);
    if (m_SubTacticType)
    {
        const std::string chosen = OptionText(m_SubTacticType, m_SelectedSubTacticIndex);
        for (const scene::Label& label : m_TacticLabel)
            label.SetText(chosen);
        for (int option = 0; option < m_OptionLabels.size(); ++option)
            m_OptionLabels[option].SetText(OptionText(m_SubTacticType, option));
    }
    for (int option = 0; option < m_OptionToggles.size(); ++option)
        m_OptionToggles[option].SetIsOn(option == m_SelectedSubTacticIndex);
    for (int option = 0; option < m_OptionToggles.size(); ++option)
        m_OptionToggles[option].OnValueChanged(m_ToggleListeners,
                                               [this, option](bool isOn) { OnOptionChanged(isOn, option); });
}

void UITacticWidget::OnOptionChanged(bool isOn, int index)
{
    // A toggle that goes off can report too; acting on it would select the option being left.
    if (!isOn)
        return;
    // Stored before the callback runs, so an owner that asks selectedOption() from within it gets
    // the new option.
    m_SelectedSubTacticIndex = index;
    const std::string chosen = OptionText(m_SubTacticType, index);
    for (const scene::Label& label : m_TacticLabel)
        label.SetText(chosen);
    if (m_IsPitch)
        ShowPitchSection();
    if (m_OnTacticUpdated)
        m_OnTacticUpdated(m_PlayerOrderCurrentTactic, index);
    SetupTraits();
}

void UITacticWidget::ShowPitchSection()
{
    if (!m_Pitch)
        return;
    // The range test comes before at(), which throws for an index outside the array's three
    // places. A tactic without sections clears the pitch as well.
    if (!m_FieldTactics || m_SelectedSubTacticIndex < 0 || m_SelectedSubTacticIndex >= Tactic::kOptionCount)
        return m_Pitch->DeactivateAll();
    m_Pitch->Setup(m_FieldTactics->at(m_SelectedSubTacticIndex), true);
}

void UITacticWidget::SetupTraits()
{
    const TacticTraits* traits =
        Databases::instance().tacticsDatabase().GetTraits(m_PlayerOrderCurrentTactic, m_SelectedSubTacticIndex);
    if (!traits)
        return;
    // Lines go dark only once new traits are known, and before ShowTraits, which only turns lines
    // on.
    for (UITacticTraitWidget* line : m_PositiveTraits)
        line->SetActive(false);
    for (UITacticTraitWidget* line : m_NegativeTraits)
        line->SetActive(false);
    ShowTraits(m_PositiveTraits, traits->positiveTraits, traits->positiveColour, traits->positiveDirection);
    ShowTraits(m_NegativeTraits, traits->negativeTraits, traits->negativeColour, traits->negativeDirection);
}

void UITacticWidget::ShowTraits(scene::Many<UITacticTraitWidget>& lines, const std::vector<TacticStat>& stats,
                                const std::string& colourCode, TacticArrowDirection direction)
{
    if (lines.empty())
        return;
    const scene::Tint colour = presentation::UIColors::instance().GetTacticsColour(TacticTraits::GetColour(colourCode));
    // Stops at the shorter of the two: three lines and two stats leave the third line off, two
    // lines and four stats show the first two.
    for (int k = 0; k < lines.size() && k < static_cast<int>(stats.size()); ++k)
    {
        lines[k]->SetActive(true);
        lines[k]->Setup(Localisation::Localise(stats[k]), colour, direction);
    }
}

}
