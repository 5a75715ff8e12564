#include "contract/functions/AnalyticsRecords.h"
#include "contract/unused/UnusedAccountRecords.h"
#include "contract/unused/UnusedDeveloperRecords.h"
#include "contract/unused/UnusedEconomyRecords.h"
#include "contract/unused/UnusedMatchRecords.h"
#include "contract/unused/UnusedSquadRecords.h"
#include "foundation/json/Serialise.h"

#include <gtest/gtest.h>

// No other file includes these headers, so this one also keeps them compiling.

TEST(UnusedRecords, ARequestThatDerivesFromAnotherWritesTheMembersOfBoth)
{
    const contract::DebugSetDailyMatchInterval request{{{"1.2.0"}, 20, 30}, 36'000'000'000};

    EXPECT_EQ(Serialise(request), R"({"version":"1.2.0","hours":20,"minutes":30,"localtimeOffset":36000000000})");
}
