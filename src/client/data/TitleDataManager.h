#pragma once

#include "client/calls/CallEnding.h"
#include "model/design/TitleDataSource.h"
#include "platform/core/Lifetime.h"

#include <map>

namespace client
{

class Client;

/// Holds the title data as the backend delivered it. While it lives, every block's `instance()` reads it.
class TitleDataManager
{
public:
    explicit TitleDataManager(Client& client) : mClient(client) {}

    /// Takes a delivery. Blocks that it does not carry stay as they are.
    void ParseUserData(const std::map<std::string, std::string>& data);
    bool isReady() const { return mTitleDataReady; }

    /// Null for a block that was not delivered. Throws `JsonError` for an unreadable one.
    template <class Block>
    std::shared_ptr<const Block> GetData()
    {
        return mSource.GetData<Block>();
    }

    template <class Block>
    void SetData(Block block)
    {
        mSource.SetData(std::move(block));
    }

    /// Fetches one block again. Before a login, and after a failure, the completion does not run.
    template <class Block>
    void RequestSpecificData(const Lifetime& owner, Action onComplete = {}, DialogHold hold = {})
    {
        RequestSpecificData(Block::kBlock, owner, std::move(onComplete), std::move(hold));
    }

private:
    void RequestSpecificData(model::TitleBlock block, const Lifetime& owner, Action onComplete, DialogHold hold);

    Client& mClient;
    model::TitleDataSource mSource;
    model::ScopedTitleDataSource mScope{mSource};
    bool mTitleDataReady = false;
    Lifetime mLifetime;
};

}
