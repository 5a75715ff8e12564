/*
 * Starts a server and looks up a handler for each server function and client call that the game is
 * listed as using, naming any that has none.
 */
#include "backend/TestBackend.h"
#include "contract/ClientCalls.h"
#include "contract/ServerFunctions.h"

#include <gtest/gtest.h>

using namespace backend;
using namespace contract;

TEST(Handlers, EveryCallThatTheGameMakesIsAnswered)
{
    TestBackend backend;
    const Handlers& handlers = backend.server->handlers();
    for (const AzureFunction function : CalledFunctions())
        EXPECT_NE(handlers.Find(function), nullptr) << EnumName(function);
    for (const ClientCall call : UsedClientCalls())
        EXPECT_NE(handlers.Find(call), nullptr) << EnumName(call);
}
