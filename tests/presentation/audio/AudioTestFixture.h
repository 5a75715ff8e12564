#pragma once

#include "foundation/util/Random.h"
#include "platform/scene/Sound.h"
#include "presentation/audio/AudioManager.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

/// The audio service on a virtual clock, without a sound device.
struct AudioTest : testing::Test
{
    AudioTest()
    {
        scene::SilenceSoundDevice();
        RandomUtility::rng() = Random(11);
    }

    ~AudioTest() override { EXPECT_THAT(machine.log.Errors(), testing::IsEmpty()); }

    void RunFrame() { machine.RunFrames(); }
    Preferences& preferences() { return machine->preferences; }

    TestPlatform machine;
};
