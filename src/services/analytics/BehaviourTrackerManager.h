#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace services
{

/// Records which screens the player visits, for how long, and which buttons they press.
class BehaviourTrackerManager
{
public:
    /// Between two reports the oldest records beyond this are dropped.
    static constexpr size_t kRecordLimit = 2000;

    /// Takes the number of the screen that was entered, and closes the record of the one before.
    void TrackScreenEvent(int screen);
    void TrackButtonEvent(std::string name);

    /// "[0_screen_start_duration]" or "[1_name_start]" for each record. The open screen counts up to now.
    std::vector<std::string> MakeFinalReport() const;
    void Reset() { mData.clear(); }

private:
    struct BehaviourTrackerData
    {
        /// Nothing for a button.
        std::optional<int> screenType;
        std::string eventName;
        int64_t startTimeUTCMS = 0;
        std::optional<int64_t> stopTimeUTCMS;
    };

    void Add(BehaviourTrackerData record);

    std::deque<BehaviourTrackerData> mData;
};

}
