/*
 * Fills the rows and small widgets of the competition screens from model data, each through its
 * own Setup. Prizes come in two forms: a type with a text value, and a reward item that words its
 * own text; each form picks from its own list of icons. The league entry reads its competition
 * from the scene node and shows a countdown for the cup. The remaining widgets pass on a club's
 * league or format a match and its result. Nothing here refreshes by itself, so a countdown moves
 * on only when Setup is called again.
 */
#include "ui/competitions/CompetitionRows.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/team/Team.h"

#include <charconv>
#include <cmath>

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kMoneyHeader = FrontendText(10001442);
constexpr TextId kInfluenceHeader = FrontendText(10001443);
constexpr TextId kCareerXPHeader = FrontendText(10001444);
constexpr TextId kPackHeader = FrontendText(10001440);
constexpr TextId kDays = FrontendText(10001446);
constexpr TextId kHours = FrontendText(10001447);
constexpr TextId kMinutes = FrontendText(10001448);
constexpr TextId kSeconds = FrontendText(10001449);
constexpr TextId kGame = FrontendText(10001482);
constexpr TextId kScorers = FrontendText(10001483);
/// A unit is used once the time fills this much of it.
constexpr float kLeastOfAUnit = 1.2f;

// An index that matches no node hides them all, which is how a value without an icon or container
// of its own is shown.
void ShowOnly(const scene::Many<scene::Node>& nodes, int index)
{
    for (int i = 0; i < nodes.size(); ++i)
        nodes[i].SetActive(i == index);
}

std::optional<double> ParseNumber(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "1500" gives 1500, while "1500x", "+5" and an empty text
    // give nothing. The point is the decimal mark whatever the locale.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string SignedCurrency(const std::string& value, GameUtility::CurrencyMode mode)
{
    const std::optional<double> amount = ParseNumber(value);
    // A value that is not a number is shown as it came, without a plus sign.
    return amount ? "+" + GameUtility::GetAutoScaledCurrencyString(*amount, mode, true) : value;
}

}

// A prize

void UICompetitionsRewardsEntry::Setup(ItemType itemType, const std::string& value)
{
    Show();
    // The enum's value is the index, so the icons in the scene have to stand in the order of
    // ItemType.
    ShowOnly(iconSprites, ToIndex(itemType));
    switch (itemType)
    {
    case ItemType::Money:
        headerLabel.SetText(Localise(kMoneyHeader));
        rewardLabel.SetText(SignedCurrency(value, GameUtility::CurrencyMode::Full));
        break;
    case ItemType::Influence:
        headerLabel.SetText(Localise(kInfluenceHeader));
        rewardLabel.SetText(SignedCurrency(value, GameUtility::CurrencyMode::Millions));
        break;
    case ItemType::CareerXP:
        headerLabel.SetText(Localise(kCareerXPHeader));
        rewardLabel.SetText("+" + value);
        break;
    case ItemType::PackID:
        headerLabel.SetText(Localise(kPackHeader));
        // Here the value is a pack's id and not an amount, so the count in the text is fixed at
        // one.
        if (const model::PackDatabaseEntry* pack = model::Databases::instance().packDatabase().GetPack(value))
            rewardLabel.SetText(GameUtility::LabelText::IntValueMultiplier(1) + " " + pack->GetName());
        break;
    // These prizes set no text of their own; the icon chosen above tells them apart.
    case ItemType::SuperLeagueCupTicket:
    case ItemType::LegendaryFootballer:
        break;
    }
}

void UICompetitionsRewardsEntry::Setup(const model::RewardItemData& rewardItem)
{
    using model::RewardItemType;
    Show();
    // This list follows the order of RewardItemType, not that of ItemType, so the two icon lists
    // cannot stand in for each other.
    ShowOnly(rewardIconSprites, ToIndex(rewardItem.itemType));
    switch (rewardItem.itemType)
    {
    case RewardItemType::SC:
    case RewardItemType::HC:
    case RewardItemType::Energy:
    case RewardItemType::Fitness:
    case RewardItemType::XP:
        rewardLabel.SetText(rewardItem.GetRewardText());
        break;
    case RewardItemType::Pack:
        // The pack's card needs both a known pack and a card in the scene. The text below is set
        // either way.
        if (const model::PackDatabaseEntry* pack =
                model::Databases::instance().packDatabase().GetPack(rewardItem.itemID);
            pack && packData)
            packData->Setup(*pack, rewardItem.amount);
        rewardLabel.SetText(rewardItem.GetRewardText());
        break;
    default:
        break;
    }
}

void UICompetitionsRewardsEntry::Show() const
{
    headerLabel.SetActive(true);
    rewardLabel.SetActive(true);
    node.SetActive(true);
}

void UICompetitionsRewardsEntry::Hide() const
{
    headerLabel.SetActive(false);
    rewardLabel.SetActive(false);
    node.SetActive(false);
}

// When a competition starts again

model::Competition UILeagueQualificationEntry::competition() const
{
    // The scene gives each entry its competition as a number on the node. Count stands for none,
    // and Setup then leaves the competition's data alone.
    return node.Has("competition") ? static_cast<model::Competition>(node.GetInt("competition"))
                                   : model::Competition::Count;
}

std::string UILeagueQualificationEntry::TimeToStartText(TimeSpan time)
{
    const auto inUnits = [&](double total, TextId text) {
        // Rounds up, so that a countdown does not read 0 while time is left: 0.3 seconds gives 1.
        return Localise(text, {.intValue1 = static_cast<int>(std::ceil(total))});
    };
    // Takes the largest unit that the time fills well enough, and days need more than the smaller
    // units do. 36 hours are 1.5 days and read as 2 days, while 35 hours stay 35 hours. 75 minutes
    // are 1.25 hours and read as 2 hours, while 70 minutes stay 70 minutes.
    if (TotalDays(time) >= 1.5)
        return inUnits(TotalDays(time), kDays);
    if (TotalHours(time) >= kLeastOfAUnit)
        return inUnits(TotalHours(time), kHours);
    if (TotalMinutes(time) >= kLeastOfAUnit)
        return inUnits(TotalMinutes(time), kMinutes);
    return inUnits(TotalSeconds(time), kSeconds);
}

void UILeagueQualificationEntry::Setup()
{
    const model::Competition shown = competition();
    if (competitionData && shown != model::Competition::Count)
        competitionData->Setup(shown);
    ShowOnly(competitionContainers, ToIndex(shown));
    // Only the cup starts again on its own schedule.
    const bool isCup = shown == model::Competition::Cup;
    // Any other competition, or no running game, gives a zero time, which TimeToStartText words as
    // 0 seconds.
    const TimeSpan untilStart =
        isCup && game::Game::isActive() ? game::Game::instance().leagueManager.GetTimeToNewStart(shown) : TimeSpan{};
    timeToNextCupLabel.SetText(TimeToStartText(untilStart));
    qualifiedContainer.SetActive(isCup);
    notQualifiedContainer.SetActive(!isCup);
}

// A club's season

void UILeagueInformationWidget::Setup(const model::Team& team)
{
    const auto& league = team.leagueUserData();
    // Each link may be missing: the widget, the club's league record or its career part. The
    // widget then keeps what it showed.
    if (leagueData && league && league->careerLeagueData)
        leagueData->Setup(league->careerLeagueData->leagueID);
}

// A run of matches

void UIMatchHistoryEntry::Setup(const model::MatchHistoryEntry& entry, int matchIndex)
{
    SetActive(true);
    // The index counts from 0 and the label from 1, so index 0 reads as game 1.
    gameLabel.SetText(Localise(kGame) + " " + std::to_string(matchIndex + 1));
    // The clubs appear by their ids, each followed by its runs: ids A and B with 3 and 5 runs give
    // "A  3 - B  5".
    scoreLabel.SetText(entry.homeTeamPlayfabID + "  " + std::to_string(entry.homeRuns) + " - " +
                       entry.awayTeamPlayfabID + "  " + std::to_string(entry.awayRuns));
    scorersLabel.SetText(Localise(kScorers));
}

void UIWinLossEntry::Setup(model::MatchResult result)
{
    label.SetText(Letter(result));
}

std::string UIWinLossEntry::Letter(model::MatchResult result)
{
    // The letter comes from the enumerator's name in the code, so it is the same in every
    // language, and renaming an enumerator can change what the player sees.
    return EnumName(result).substr(0, 1);
}

}
