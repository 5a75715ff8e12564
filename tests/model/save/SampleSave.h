#pragma once

#include "model/save/SaveData.h"

namespace model
{

/// The account whose save `SampleSave` gives.
constexpr std::string_view kSampleAccount = "club1";

/// A club some weeks into its career and half-way through the play-offs, with every record present, as the backend
/// stores it.
SaveData SampleSave();

}
