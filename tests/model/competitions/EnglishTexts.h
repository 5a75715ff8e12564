#pragma once

#include "foundation/text/Localisation.h"
#include "model/criteria/SpecialStringsDatabase.h"

/// The game's English texts, with their placeholders working, for as long as it lives.
struct EnglishTexts
{
    EnglishTexts()
    {
        model::InstallPlaceholderResolver();
        Localisation::LoadData();
    }
    ~EnglishTexts() { Localisation::Unload(); }
};
