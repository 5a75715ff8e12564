#pragma once

#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/squad/UIStatRankingWidget.h"

namespace ui
{

/// The club's best players in each statistic of the layout's list, built afresh from their careers on every entry.
class PlayerRankingsScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnEnter() override;
    void Setup();

private:
    void OnCreate() override;

    GridList<UIStatRankingWidget> m_StatList{this, "m_StatList"};
    /// By the number of the statistic.
    std::vector<std::string> m_RankingInfoTextLocIDs;
    std::vector<model::HistoryStat> m_RankingsToShow;
    int m_EntriesToShow = 4;
};

}
