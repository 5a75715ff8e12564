/*
 * Fills a panel that ranks the club's cards in one career statistic. The panel's setup asks the
 * team for its best careers, keeps those whose card is still in the team, gives the first to the
 * large leader row and the rest to the list rows. Each row keeps its card so that its info button
 * can open that card's details. Rows are hidden before they are filled, and a row shows itself
 * again once it has a card.
 */
#include "ui/squad/UIStatRankingWidget.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/ports/DialogRequests.h"
#include "model/team/CricketerHistoryUserData.h"
#include "ui/framework/UIManager.h"

#include <cmath>

namespace ui
{

// A place of the ranking

void UIPlayerRankingWidget::OnCreate()
{
    // The details open from the one dialog that every card's info button opens; a game without it shows no button.
    m_ViewPlayerButton.SetActive(UIManager::instance().dialogBoxManager.HasDialog("UIPlayerInfoDialogBox"));
}

std::string UIPlayerRankingWidget::FormatScore(float value)
{
    // 7 equals its truncated value and takes the whole-number pattern, while 7.5 does not and
    // takes the one with decimals.
    return value == std::trunc(value) ? FormatNumber(value, "0") : FormatNumber(value, "0.##");
}

void UIPlayerRankingWidget::Setup(const model::CricketerPtr& card, float value, int position, model::HistoryStat stat)
{
    // The position counts from zero, so the leader arrives as 0 and reads 1.
    m_PositionText.SetText(std::to_string(position + 1));
    m_ScoreText.SetText(FormatScore(value));
    m_Cricketer = card;
    if (m_PlayerData && m_Cricketer)
    {
        m_PlayerData->SetAllowShowStats(stat != model::HistoryStat::MatchesPlayed);
        m_PlayerData->Setup(m_Cricketer, model::KitMode::Count);
    }
    // A row is filled again each time the ranking changes. Renewing ends the previous click
    // binding first, otherwise one click would run a handler for each earlier setup.
    mViewBinding.Renew();
    m_ViewPlayerButton.OnClick(mViewBinding, [this] {
        if (m_Cricketer && Shell::exists())
            Shell::instance().ShowDialogRequest(game::PlayerInfo{m_Cricketer, model::KitMode::Count});
    });
    SetActive(true);
}

// A statistic's ranking

std::vector<UIStatRankingWidget::Ranked> UIStatRankingWidget::RankedCards(const model::Team& team,
                                                                          model::HistoryStat stat, int count)
{
    if (count < 1)
        return {};
    // Enough careers to fill every place even when all those recorded belong to cards that have left.
    const auto& history = team.cricketerHistoryUserData();
    // With 30 recorded careers and a count of 5, the team is asked for 35 rankings, and the loop
    // keeps the first 5 that still have a card, in the team's order.
    const int careers = history ? static_cast<int>(history->statData.size()) : 0;
    std::vector<Ranked> ranked;
    for (const model::Team::PlayerRanking& ranking : team.GetBestPlayersByStat(stat, careers + count))
        if (const model::CricketerPtr card = team.GetPlayer(ranking.uid); card && std::ssize(ranked) < count)
            ranked.push_back({card, ranking.value});
    return ranked;
}

void UIStatRankingWidget::Setup(model::HistoryStat stat, const std::string& helpTextId, int count)
{
    if (count < 1)
        return SetActive(false);
    const std::vector<Ranked> ranked = RankedCards(game::Game::instance().team(), stat, count);
    m_StatNameText.SetText(Localisation::Localise(stat));

    emptyState.SetActive(ranked.empty());
    if (m_TopRanked)
    {
        if (ranked.empty())
            m_TopRanked->SetActive(false);
        else
            m_TopRanked->Setup(ranked[0].card, ranked[0].value, 0, stat);
    }
    // A ranking shorter than the one shown before would otherwise leave old rows standing below
    // the new ones.
    for (UIPlayerRankingWidget* place : m_PlayerList)
        if (place)
            place->SetActive(false);
    // The leader has place 0 outside the list, so place k goes to list row k - 1. With a count of
    // 5 but 3 ranked cards, k takes 1 and 2 and fills rows 0 and 1.
    for (int k = 1; k < count && k < std::ssize(ranked); ++k)
    {
        UIPlayerRankingWidget* place = m_PlayerList[k - 1];
        if (!place)
            break;
        place->Setup(ranked[k].card, ranked[k].value, k, stat);
    }
    SetActive(true);
    if (m_TextHelpInfo)
    {
        m_TextHelpInfo->SetInfoTextLocalise(helpTextId);
        m_TextHelpInfo->SetActive(false);
    }
}

}
