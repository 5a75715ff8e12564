#pragma once

#include "model/design/FeatureToggleDesignData.h"

namespace services
{

using model::Features;

/// Whether the title data has this feature switched on.
inline bool IsOn(Features feature)
{
    return model::FeatureToggleDesignData::instance()->IsFeatureActive(feature);
}

}
