#pragma once

#include "model/team/Team.h"
#include "ui/controls/TextHelpInfo.h"
#include "ui/widgets/UIPlayerData.h"

namespace ui
{

/// One place of a statistic's ranking: the place, the figure and the card, whose view button opens its details.
class UIPlayerRankingWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::CricketerPtr& card, float value, int position, model::HistoryStat stat);
    const model::CricketerPtr& cricketer() const { return m_Cricketer; }

    /// Whole numbers without decimals, others with at most two.
    static std::string FormatScore(float value);

private:
    void OnCreate() override;
    void OnDisable() override { mViewBinding.Renew(); }

    scene::Label m_PositionText{this, "m_PositionText"};
    scene::Label m_ScoreText{this, "m_ScoreText"};
    scene::One<UIPlayerData> m_PlayerData{this, "m_PlayerData"};
    scene::Button m_ViewPlayerButton{this, "m_ViewPlayerButton"};
    model::CricketerPtr m_Cricketer;
    /// The view button's binding, which lasts while the widget shows.
    Lifetime mViewBinding;
};

/// The best players of the club in one statistic: the leader large, the next ones in a list, and what the figure
/// means.
class UIStatRankingWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    struct Ranked
    {
        model::CricketerPtr card;
        float value = 0;
    };

    void Setup(model::HistoryStat stat, const std::string& helpTextId, int count);

    /// The club's best cards in the statistic, at most `count`. A career of a card that has since left the club is
    /// passed over, so that every place shows a card.
    static std::vector<Ranked> RankedCards(const model::Team& team, model::HistoryStat stat, int count);

private:
    scene::Label m_StatNameText{this, "m_StatNameText"};
    scene::One<UIPlayerRankingWidget> m_TopRanked{this, "m_TopRanked"};
    scene::Many<UIPlayerRankingWidget> m_PlayerList{this, "m_PlayerList"};
    scene::One<TextHelpInfo> m_TextHelpInfo{this, "m_TextHelpInfo"};
    /// Shown when no card of the club has a place.
    scene::Node emptyState{this, "emptyState"};
};

}
