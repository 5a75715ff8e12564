/*
 * Draws how ready the side is for its next match and leads the player to where each task is done.
 * SetupUI redraws the figures and the task list; it runs on Show, after a watched advert and
 * whenever the preparation manager reports a change. It hands each task to a row, whose Setup
 * takes the progress from the task's criteria and the done state from the manager. The bonus table
 * is filled once, in OnStart, because it depends on the database alone.
 */
#include "ui/home/dialogs/UIMatchPreparationDialogBox.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/career/MatchPreparationManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/save/SaveData.h"
#include "presentation/graphics/UIColors.h"
#include "services/Services.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"

#include <cmath>

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kTeamBoost = MainText(1018);
/// The names of the levels of preparation, from critical to superb.
constexpr TextId kLevelNames[] = {
    {"KVO_Home_", 59}, {"KVO_Home_", 60}, {"KVO_Home_", 61}, {"KVO_Home_", 62}, {"KVO_Home_", 63}};

game::Game& TheGame()
{
    return game::Game::instance();
}

std::string WithPercent(int value)
{
    return GameUtility::LabelText::IntValueWithPercentage(value);
}

}

// One task

void UIMatchPreparationItemEntry::OnCreate()
{
    m_ViewButton.OnClick(lifetime, [this] { OnViewButton(); });
}

// Gives nothing for a task without criteria or without a first statement, and Setup then writes
// neither counter nor slider. The value reached is rounded down, so 2.9 of 5 reads 2 / 5 and a
// target never looks met too early.
std::optional<UIMatchPreparationItemEntry::Progress> UIMatchPreparationItemEntry::ProgressOf(
    const model::MatchPrepDatabaseEntry& entry, bool isCompleted)
{
    if (entry.criteria.empty())
        return std::nullopt;
    const model::LogicStatement* statement = model::ParsedCriteria(entry.criteria).firstStatement();
    if (!statement)
        return std::nullopt;
    std::optional<float> current;
    // An evaluation that throws counts as having no value, so one task cannot stop the rest of the
    // list from being filled.
    try
    {
        current = statement->GetValue(TheGame().criteriaContext()).ToFloat();
    }
    catch (const std::exception&)
    {
        current.reset();
    }
    // Without a number the claimed state stands in. With no target either, the task reads 1 / 1
    // when done and 0 / 1 when not.
    const float reached = current.value_or(isCompleted ? 1.0f : 0.0f);
    const int target = statement->GetTarget().value_or(1);
    // Shown against its target, a count stops there: a cohesion of 83 against 65 reads 65 / 65.
    return Progress{.current = std::min(static_cast<int>(std::floor(reached)), target), .target = target};
}

void UIMatchPreparationItemEntry::Setup(const model::MatchPrepDatabaseEntry& entry)
{
    SetActive(true);
    m_Category = entry.category;
    mNavigation = entry.navigation;
    // The navigation is text from the database. The button shows only if that text names a screen
    // and the screen is built.
    const std::optional<game::Screen> destination = EnumFromName<game::Screen>(entry.navigation);
    m_ViewButton.SetActive(destination && IsScreenBuilt(*destination));
    m_DescriptionText.SetText(entry.GetDescription());
    m_ViewButtonText.SetText(entry.GetViewButtonText());
    if (!entry.icon.empty())
        m_IconImage.SetSprite(scene::Sprite(entry.icon));

    // Done means claimed with the manager, whatever the counter below shows.
    const bool completed = TheGame().matchPreparationManager.IsCategoryClaimed(entry.category);
    for (const scene::Node& shown : m_CompleteObjects)
        shown.SetActive(completed);
    for (const scene::Node& shown : m_IncompleteObjects)
        shown.SetActive(!completed);

    if (const std::optional<Progress> progress = ProgressOf(entry, completed))
    {
        m_CurrentProgressValue.SetText(std::to_string(progress->current));
        m_TargetValue.SetText(std::to_string(progress->target));
        // A target of zero counts as full, which avoids a division by zero. The cast keeps the
        // fraction: 2 of 5 gives 0.4, where whole numbers would give 0.
        m_Slider.SetNormalizedValue(progress->target == 0 ? 1
                                                          : static_cast<float>(progress->current) / progress->target);
    }
}

// Text that names no screen matches neither branch, as an empty optional equals no screen; the
// dialog then just closes.
void UIMatchPreparationItemEntry::OnViewButton()
{
    const std::optional<game::Screen> screen = EnumFromName<game::Screen>(mNavigation);
    game::Game& game = TheGame();
    if (screen == game::Screen::TacticsSelectionScreen)
        // The tactics screen stays loaded with the front end and would show the side it showed last.
        UIManager::instance().Open(game::TacticsOfSide{model::PlayerOrder::Batting});
    else if (screen)
    {
        // These two screens need a league. If the check fails the screen stays as it is, but the
        // dialog is still hidden below.
        const bool needsLeague = *screen == game::Screen::PreMatchScreen || *screen == game::Screen::QuickMatchScreen;
        if (!needsLeague || game.leagueManager.CheckHasLeague(true))
            game.screens.ChangeScreen(*screen, {.addToBackStack = true});
    }
    if (auto* dialog = UIManager::instance().dialogBoxManager.GetDialogCached<UIMatchPreparationDialogBox>())
        dialog->Hide();
}

// The dialog

int UIMatchPreparationDialogBox::Percent(float value01)
{
    // With the default rounding mode 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
    return static_cast<int>(std::nearbyint(value01 * 100));
}

void UIMatchPreparationDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    m_TeamBoostButton.OnClick(lifetime, [this] {
        // The advert answers later through a callback that uses this dialog, hence the guard by
        // its lifetime.
        services::Services::instance().ads.RequestAdvert(
            services::AdPlacementType::TeamBoost, lifetime.Guard([this](bool watched) { OnAdComplete(watched); }));
    });
    m_InfoDialogOpenButton.OnClick(lifetime, [this] { m_InfoDialogObject.SetActive(true); });
    m_InfoDialogCloseButton.OnClick(lifetime, [this] { m_InfoDialogObject.SetActive(false); });
    // The manager belongs to the running game, so without one there is nothing to connect to.
    if (game::Game::isActive())
        TheGame().matchPreparationManager.OnPreparednessUpdated.Connect(lifetime, [this] { SetupUI(); });
    FillBonusTable();
}

void UIMatchPreparationDialogBox::FillBonusTable()
{
    // A copy, because the sort below must not reorder the database's own list.
    std::vector<model::MatchPrepBonusDatabaseEntry> bonuses =
        model::Databases::instance().matchPrepBonusDatabase().data;
    // Highest requirement first; entries with the same requirement keep the order of the table.
    std::ranges::stable_sort(bonuses, std::greater{}, &model::MatchPrepBonusDatabaseEntry::prepRequirement);
    m_BonusInfoList.Show(static_cast<int>(bonuses.size()), [&](scene::Node& row, int index) {
        const model::MatchPrepBonusDatabaseEntry& bonus = bonuses[index];
        row.Set("requirement", WithPercent(bonus.prepRequirement));
        const int performance = Percent(bonus.performanceBonus);
        // The sign is decided after rounding: a bonus of 0.004 becomes 0 and gets no plus.
        row.Set("bonus", (performance > 0 ? "+" : "") + WithPercent(performance));
    });
}

void UIMatchPreparationDialogBox::Show()
{
    m_InfoDialogObject.SetActive(false);
    UIDialogBox::Show();
    SetupUI();
}

void UIMatchPreparationDialogBox::SetupUI()
{
    if (!game::Game::isActive())
        return;
    game::Game& game = TheGame();
    const std::optional<model::MatchData> next = game.leagueManager.GetNextCareerMatchData();
    // The record belongs to one match. It is reset when no match is next or when its index differs
    // from the next one's, and this comes before the preparedness is read, so that the figures
    // below follow the reset.
    if (const auto& record = game.save().matchPrepUserData; record && (!next || record->matchIndex != next->r))
        record->Reset();

    const auto design = model::DesignData::instance();
    // Without design data the boost reads as 0.
    const StringVariableParser boost{.intValue1 = Percent(design ? design->teamBoostOVRBuff : 0)};
    for (const scene::Label& label : m_TeamBoostTexts)
        label.SetText(Localise(kTeamBoost, boost));

    game::MatchPreparationManager& preparation = game.matchPreparationManager;
    const float preparedness = preparation.GetPreparedness01();
    for (const scene::Label& label : m_OverallModifierNums)
        label.SetText(WithPercent(Percent(preparedness)));
    // The bar alone takes the raised minimum: at 0 the labels still say zero while the bar stands
    // at 0.05.
    m_OverallModifierSlider.SetNormalizedValue(BarValue(preparedness));
    // The level indexes both the colours and kLevelNames, so both must follow the order of the
    // levels. A level beyond the colours keeps the slider's present colour; the names cover 0 to
    // 4.
    const int level = ToIndex(preparation.GetPlayerPreparationLevel());
    const auto& colours = presentation::UIColors::instance().matchPreparationColors;
    if (level < static_cast<int>(colours.size()))
        m_OverallModifierSlider.SetColor(colours[level]);
    for (const scene::Label& label : m_OverallModifierTexts)
        label.SetText(Localise(kLevelNames[level]));

    // The first task is the team boost's advert, which has a button of its own.
    const std::vector<model::MatchPrepDatabaseEntry>& tasks = model::Databases::instance().matchPrepDatabase().data;
    // Seven tasks give six rows, and row 0 shows tasks[1]. The size becomes an int before the
    // subtraction, so an empty table gives -1, raised to 0, rather than a huge unsigned count.
    m_ItemList.Show(std::max(0, static_cast<int>(tasks.size()) - 1),
                    [&](UIMatchPreparationItemEntry& row, int index) { row.Setup(tasks[index + 1]); });
}

void UIMatchPreparationDialogBox::OnAdComplete(bool watched)
{
    // An advert that was not watched to its end changes nothing.
    if (watched)
        TheGame().matchPreparationManager.MarkMatchPrepAsCompleted(model::MatchPrepCategory::WatchAd,
                                                                   lifetime.Guard([this] { SetupUI(); }));
}

}
