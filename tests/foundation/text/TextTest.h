/*
 * Gives each test a new platform with the sheet loaded, and takes both the sheet and the test
 * resolver away afterwards.
 */
#pragma once

#include "foundation/text/Localisation.h"
#include "foundation/text/Placeholders.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

/// The game's own sheet in English, with a few placeholders in place of the model's many.
class TextTest : public testing::Test
{
protected:
    TextTest()
    {
        platform->settings.Set("LOCALE", "en_GB.UTF-8");
        Localisation::OnStart();
    }

    ~TextTest() override
    {
        Localisation::Unload();
        LocalisationUtility::SetPlaceholderResolver(mFormerResolver);
    }

    TestPlatform platform;

private:
    // No value makes a placeholder show its own name; the exception turns it into an error marker.
    static std::optional<std::string> Resolve(std::string_view name, const StringVariableParser& variables)
    {
        if (name == "Number")
            return std::to_string(variables.intValue1);
        if (name == "Number2")
            return std::to_string(variables.intValue2);
        if (name == "Subject")
            return std::nullopt;
        throw std::out_of_range("Unknown");
    }

    // Runs before the constructor's body, so OnStart already finds the test resolver in place. The
    // former one is kept for the destructor.
    PlaceholderResolver mFormerResolver = LocalisationUtility::SetPlaceholderResolver(Resolve);
};
