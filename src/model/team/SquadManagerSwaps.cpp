/*
 * Swaps cards in and out of a squad's line-up and boils the edits down to pairs of one leaving and
 * one entering uid. `SwapPlayers` and `SwapToEleven` feed `AddSwapPlayerLocalChange`, which keeps
 * the pending lists and rewrites both playing orders. `GetPlayerSwaps` pairs those lists off and
 * empties them. Edits to the record go through `EditRecord`, whose copy from before the first edit
 * is what `RevertChanges` puts back.
 */
#include "model/team/SquadManager.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "model/cards/Cricketer.h"
#include "model/team/Team.h"

#include <utility>

namespace model
{
namespace
{

struct Partner
{
    CricketerPtr player;
    /// For the log.
    std::string_view reason;
};

// `leaving` must not be empty, since the last resort is its front card; `GetPlayerSwaps` stops
// before that. With a bowler and then a batter leaving, an entering batter gets the batter.
Partner ChoosePartner(const Cricketer& entering, const CricketerList& leaving)
{
    if (auto copy = FirstOrDefault(leaving, [&](const CricketerPtr& card) { return IsSameCard(*card, entering); }))
        return {copy, "[Same Player] "};
    if (auto peer = FirstOrDefault(WithPosition(leaving, entering.data().position)))
        return {peer, "[Same Position] "};
    return {leaving.front(), ""};
}

std::string DescribeSwapped(const Cricketer& card)
{
    return fmt::format("[{}, {}, {}]", card.uid, card.fullName(), EnumName(card.data().position));
}

std::string DescribeList(const CricketerList& cards)
{
    std::string lines;
    for (const CricketerPtr& card : cards)
        lines += fmt::format("([{}:{}:{}] {} )\n", card->databaseId, EnumName(card->variant),
                             EnumName(card->data().position), card->fullName());
    return lines;
}

void ReplaceFirst(std::vector<std::string>& uids, const std::string& from, const std::string& to)
{
    if (const auto found = std::ranges::find(uids, from); found != uids.end())
        *found = to;
}

}

// The copy is taken before the first edit and kept through later ones until the team holds another
// record object, so call this before changing the record. If there was no record, a revert leaves
// a default one, not null.
SquadUserData& SquadManager::EditRecord()
{
    std::shared_ptr<SquadUserData>& current = mTeam.data->squadUserData;
    if (!current)
        current = std::make_shared<SquadUserData>();
    if (!mEdited || mEdited->record != current)
        mEdited = {current, *current};
    return *current;
}

void SquadManager::SwapPlayers(const Cricketer& reserve, const Cricketer& starter)
{
    // The caller's cards may date from before a rebuild.
    const CricketerPtr swapIn = GetCricketer(reserve.uid);
    const CricketerPtr swapOut = GetCricketer(starter.uid);
    if (!swapIn || !swapOut || swapIn->IsStarter())
        return;

    RemoveFromSquadList(swapIn);
    RemoveFromSquadList(swapOut);
    // The entering uid goes to the end of the starters, not into the gap. If the leaving card was
    // no starter, the list stays as it was.
    if (auto& starters = EditRecord().starters; std::erase(starters, swapOut->uid) > 0)
        starters.push_back(swapIn->uid);
    AddPlayerToSquad(swapIn);
    AddPlayerToSquad(swapOut);
    AddSwapPlayerLocalChange(swapIn, swapOut);
}

void SquadManager::SwapToEleven(const CricketerList& eleven)
{
    CricketerList leaving = mStarters;
    CricketerList entering;
    for (const CricketerPtr& player : eleven)
    {
        // A starter who is named stays. Another copy of a starter takes his place only with more focus.
        auto stays = std::ranges::find(leaving, player);
        if (stays == leaving.end())
            stays = std::ranges::find_if(leaving, [&](const CricketerPtr& starter) {
                return IsSameCard(*starter, *player) && starter->focus() >= player->focus();
            });
        // Erasing the match lets each starter cover one named player at most. With 11 starters and
        // 11 names of which 9 match, two cards remain on each side.
        if (stays != leaving.end())
            leaving.erase(stays);
        else
            entering.push_back(player);
    }

    Debug::LogFormat("{} vs {}", leaving.size(), entering.size());
    Debug::Log("From:\n" + DescribeList(leaving));
    Debug::Log("To:\n" + DescribeList(entering));
    for (size_t i = 0; i < std::min(leaving.size(), entering.size()); ++i)
        AddSwapPlayerLocalChange(entering[i], leaving[i]);
}

// Keeps the net change: after A comes in for B and then C for A, C is entering, B is leaving and A
// is in neither list.
void SquadManager::AddSwapPlayerLocalChange(const CricketerPtr& swapIn, const CricketerPtr& swapOut)
{
    // A card that returns to where it was needs no swap.
    if (std::erase(mLocalSwapIn, swapOut) == 0)
        mLocalSwapOut.push_back(swapOut);
    if (std::erase(mLocalSwapOut, swapIn) == 0)
        mLocalSwapIn.push_back(swapIn);

    SquadUserData& edited = EditRecord();
    ReplaceFirst(mLocalBattingOrder, swapOut->uid, swapIn->uid);
    ReplaceFirst(edited.battingOrder, swapOut->uid, swapIn->uid);
    // A bowler can have several overs, so every entry changes: A, B, A with C for A becomes C, B,
    // C.
    std::ranges::replace(mLocalBowlingOrder, swapOut->uid, swapIn->uid);
    std::ranges::replace(edited.bowlingOrder, swapOut->uid, swapIn->uid);
}

std::vector<PlayerSwap> SquadManager::GetPlayerSwaps()
{
    Debug::LogFormat("<color=yellow>GetPlayerSwaps:[SwapOut:{}, SwapIn:{}]</color>", mLocalSwapOut.size(),
                     mLocalSwapIn.size());
    CricketerList leaving = std::exchange(mLocalSwapOut, {});
    std::vector<PlayerSwap> swaps;
    for (const CricketerPtr& entering : std::exchange(mLocalSwapIn, {}))
    {
        if (leaving.empty())
            break;
        const Partner partner = ChoosePartner(*entering, leaving);
        // A partner is used up once paired, so no card leaves twice.
        std::erase(leaving, partner.player);
        Debug::LogFormat("({}){}Swap:{} > {}", swaps.size(), partner.reason, DescribeSwapped(*partner.player),
                         DescribeSwapped(*entering));
        swaps.push_back({partner.player->uid, entering->uid});
    }
    return swaps;
}

void SquadManager::RevertChanges()
{
    // In place, because the user-data cache holds the same record.
    if (mEdited)
        *mEdited->record = std::move(mEdited->untouched);
    mEdited.reset();
    GenerateCricketers();
}

}
