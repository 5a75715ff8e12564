/*
 * Reads from the layout which statistics to rank and how many entries each gets, then fills one
 * list row per statistic at every entry.
 */
#include "ui/squad/PlayerRankingsScreen.h"

namespace ui
{

void PlayerRankingsScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
    m_RankingInfoTextLocIDs = node.GetStrings("rankingInfoTextLocIDs");
    // Names that match no statistic are skipped; the others keep the layout's order.
    for (const std::string& name : node.GetStrings("rankingsToShow"))
        if (const std::optional<model::HistoryStat> stat = EnumFromName<model::HistoryStat>(name))
            m_RankingsToShow.push_back(*stat);
    if (node.Has("entriesToShow"))
        m_EntriesToShow = node.GetInt("entriesToShow");
}

void PlayerRankingsScreen::OnEnter()
{
    UIScreen::OnEnter();
    Setup();
}

void PlayerRankingsScreen::Setup()
{
    m_StatList.Show(static_cast<int>(m_RankingsToShow.size()), [this](UIStatRankingWidget& widget, int i) {
        const model::HistoryStat stat = m_RankingsToShow[i];
        // Texts go by the statistic's number, not by row: with three texts, statistic 3 gets an
        // empty one.
        const int textIndex = ToIndex(stat);
        widget.Setup(stat, textIndex < std::ssize(m_RankingInfoTextLocIDs) ? m_RankingInfoTextLocIDs[textIndex] : "",
                     m_EntriesToShow);
    });
}

}
