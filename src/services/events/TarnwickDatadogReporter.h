#pragma once

#include "foundation/util/Random.h"

#include <string>
#include <vector>

namespace services
{

/// Reports the events client's own health as sampled counters, to the host of the setting METRICS_ADDRESS.
/// A metric is sent once, and what becomes of it is not examined.
class TarnwickDatadogReporter
{
public:
    /// The share of the calls that are sent.
    enum class SampleRate
    {
        OnePercent = 1,
        TenPercent = 10,
        HundredPercent = 100,
    };

    struct Tag
    {
        std::string name;
        std::string value;
    };

    void SendCounterMetric(std::string_view name, SampleRate rate, const std::vector<Tag>& tags = {}, int value = 1);

private:
    Random mRandom;
};

}
