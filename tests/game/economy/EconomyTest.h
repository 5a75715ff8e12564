#pragma once

#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/GameTest.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/PackManager.h"
#include "model/cards/Cricketer.h"
#include "model/team/Team.h"

/// A game on its home screen, with ways to arrange its career and to spoil its calls.
class EconomyTest : public GameTest
{
protected:
    /// Changes the career behind the game's back, and launches the game again on it.
    void Arrange(const std::function<void(backend::Career&)>& change)
    {
        run->backend.server().WithCareer(app().GetPlayerID(), change);
        Relaunch();
    }

    void Relaunch()
    {
        Launch().PlayToHomeScreen();
        run->Settle();
    }

    /// The next call of that name meets the fault.
    void SpoilNext(std::string name, backend::Fault fault)
    {
        faults = [name, fault, isSpent = false](const std::string& call) mutable {
            return call == name && !std::exchange(isSpent, true) ? fault : backend::Fault();
        };
    }

    void FailNext(std::string name)
    {
        SpoilNext(name, backend::Fault::Fail(contract::BackendErrorCode::InvalidRequest));
    }
    void LoseAnswerOfNext(std::string name) { SpoilNext(name, backend::Fault::LoseAnswer()); }

    /// Runs what is given a pack callback until that has run, and checks that the squad holds the cards by then.
    game::PackManager::OpenedPack AwaitPack(const std::function<void(game::PackManager::PackCallback)>& start)
    {
        std::optional<game::PackManager::OpenedPack> answer;
        start([&](const game::PackManager::OpenedPack& opened) {
            answer = opened;
            if (!opened)
                return;
            for (const model::PackResultEntry& card : opened->packResult->players)
                EXPECT_TRUE(game().team().squadManager.GetCricketer(card.uid));
        });
        EXPECT_TRUE(run->RunUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(ui().isLoadingShown);
        return answer.value_or(nullptr);
    }

    game::FinancesManager& wallet() const { return game().financesManager; }
};
