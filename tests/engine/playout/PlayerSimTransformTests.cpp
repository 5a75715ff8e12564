/*
 * Steps a fielder with OnSimUpdate and checks where he stands and which way he faces. The movement
 * tests set a target first and then update, while the LookAt test reads the turn back without an
 * update. Yaw is in degrees, from the z axis towards x.
 */
#include "engine/playout/PlayerSimTransform.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

using MoveType = PlayerSimTransform::MoveType;
using MoveSpeed = PlayerSimTransform::MoveSpeed;

PlayerSimTransform FielderAt(const FixVector3& position)
{
    return PlayerSimTransform({.runSpeed = 9}, {position});
}

TEST(PlayerSimTransform, SetsOffAtFullSpeedLandsOnHisTargetAndTurnsToThePitch)
{
    for (const MoveType type : {MoveType::ToNewFieldPosition, MoveType::Random})
    {
        PlayerSimTransform body = FielderAt({8, 0, 0});
        body.SetTargetPosition({40, 0, 0}, type, MoveSpeed::Run);
        body.OnSimUpdate();
        // 8.3 is 8 plus a thirtieth of the run speed of 9, so the first update already moves at
        // full speed.
        EXPECT_NEAR(body.position().x, 8.3f, 0.01f);
        EXPECT_NEAR(body.rotationY(), 90, 2);

        // 32 units at 0.3 an update take about 107 updates, so 200 leave time to arrive and turn.
        for (int step = 0; step < 200; ++step)
            body.OnSimUpdate();
        EXPECT_EQ(body.rawPosition(), FixVector3(40, 0, 0));
        EXPECT_EQ(body.velocity(), Vector3{});
        EXPECT_NEAR(body.rotationY(), 270, 2);
        EXPECT_EQ(body.moveType(), type == MoveType::Random ? type : MoveType::None);
    }
}

TEST(PlayerSimTransform, TheMiddleOfThePitchIsNoTarget)
{
    PlayerSimTransform body = FielderAt({8, 0, 0});
    body.SetTargetPosition(FixVector3::zero, MoveType::ToNewFieldPosition, MoveSpeed::Walk);
    body.OnSimUpdate();
    EXPECT_EQ(body.rawPosition(), FixVector3(8, 0, 0));
}

TEST(PlayerSimTransform, FacesWhatHeLooksAtExceptStraightBack)
{
    const struct
    {
        FixVector3 target;
        float yaw;
    } cases[] = {{{0, 0, 4}, 0}, {{3, 0, 3}, 45}, {{3, 0, -3}, 135}, {{-3, 0, 3}, 315}, {{0, 0, -4}, 0}};
    for (const auto& c : cases)
    {
        PlayerSimTransform body = FielderAt(FixVector3::zero);
        body.LookAt(c.target);
        EXPECT_NEAR(body.rotationY(), c.yaw, 0.5f) << c.target;
    }
}

}
}
