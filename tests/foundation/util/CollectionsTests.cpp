/*
 * Checks the list helpers and the object pool on small inputs chosen for their edges, such as
 * ties, NaN, bounds and sums that overflow.
 */
#include "foundation/util/Collections.h"
#include "foundation/util/ObjectPool.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

namespace
{

struct Row
{
    int id;
    float rating = 0;
};

}

TEST(Collections, AnEntryIsSoughtFromItsExpectedPlaceAndAround)
{
    const LogCapture log;
    const std::vector<Row> rows{{6}, {4}, {9}, {4}, {1}, {2}};
    const auto entry = [&](int id) { return GetEntry(rows, id, [](const Row& row, int n) { return row.id == n; }); };

    // The search starts near the place that the id suggests, so 4 gives rows[3] and not the equal
    // row at index 1.
    EXPECT_EQ(entry(4), &rows[3]);
    EXPECT_EQ(entry(6), &rows[0]);
    EXPECT_EQ(entry(9), &rows[2]);
    EXPECT_EQ(entry(1), &rows[4]);
    for (const int missing : {5, 7, INT_MIN})
        EXPECT_EQ(entry(missing), nullptr);
    EXPECT_THAT(log.Texts(LogType::Warning), ElementsAre("Entry not found: 5", "Entry not found: -2147483648"));
}

TEST(Collections, DescendingOrderKeepsTiesAndPutsNotANumberLast)
{
    const std::vector<Row> rows{{1, NAN}, {2, 5}, {3, -INFINITY}, {4, 9}, {5, 5}};
    // Rows 2 and 5 tie and keep their order. NaN needs its own rule, since comparing with it is
    // false both ways and gives no valid sort order.
    EXPECT_THAT(Select(OrderByDescending(rows, &Row::rating), &Row::id), ElementsAre(4, 2, 5, 3, 1));
}

TEST(Collections, ListsKeepTheirOrderAndTheirBounds)
{
    const std::vector<int> numbers{3, 1, 3, 2};
    EXPECT_THAT(Distinct(numbers), ElementsAre(3, 1, 2));
    EXPECT_THAT(Where(numbers, [](int n) { return n < 3; }), ElementsAre(1, 2));
    EXPECT_EQ(FirstOrDefault(numbers, [](int n) { return n < 3; }), 1);
    EXPECT_EQ(FirstOrDefault(numbers, [](int n) { return n > 3; }), 0);
    EXPECT_THAT(Take(numbers, 2), ElementsAre(3, 1));
    EXPECT_EQ(Take(numbers, 9), numbers);
    EXPECT_THROW(Take(numbers, -1), std::invalid_argument);
    EXPECT_FALSE(IsInListScope(numbers, -1) || IsInListScope(numbers, 4));
}

TEST(Collections, SumsStayInTheirOwnType)
{
    // INT_MAX + 3 wraps to INT_MIN + 2, and adding -2 gives INT_MIN. In float, 2^24 + 1 rounds
    // back to 2^24, so both ones are lost.
    EXPECT_EQ(Sum(std::vector{INT_MAX, 3, -2}), INT_MIN);
    EXPECT_EQ(Sum(std::vector{0x1p24f, 1.0f, 1.0f}), 0x1p24f);
}

TEST(ObjectPool, HandsOutTheLatestSpareAndLetsTheSurplusGo)
{
    int made = 0;
    std::vector<int> released;
    // Two items are made at once and at most two are kept. The latest spare leaves first, so 2, 1
    // and then a new 3 are handed out. On return the callback sees 2 and 1, while 3 finds the pool
    // full.
    ObjectPool<int> pool([&] { return ++made; }, {}, [&](int item) { released.push_back(item); }, 2, 2);

    const std::vector<int> taken{pool.Get(), pool.Get(), pool.Get()};
    EXPECT_THAT(taken, ElementsAre(2, 1, 3));
    for (const int item : taken)
        pool.Release(item);
    EXPECT_THAT(released, ElementsAre(2, 1));
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_THROW(ObjectPool<int>({}, {}, {}, 0, 1), std::invalid_argument);
}
