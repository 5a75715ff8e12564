/*
 * Reads the machine's facts once, at construction, and answers the asynchronous requests from
 * public fields that can be changed at run time.
 */
#include "platform/device/System.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace device
{

LocalSystem::LocalSystem()
{
    utsname names{};
    uname(&names);
    facts.operatingSystem = std::string(names.sysname) + " " + names.release;
    facts.model = "PC";
    facts.processorType = names.machine;
    facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    // The 64-bit product is taken before the shift: 4194304 pages of 4096 bytes give 16384 MB.
    facts.memoryMegabytes = int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20;
}

void LocalSystem::RequestAdvertisingIdentity(std::function<void(const AdvertisingIdentity&)> onAnswer)
{
    Later([this, onAnswer = std::move(onAnswer)] { onAnswer(advertisingIdentity); });
}

void LocalSystem::RequestReviewFlow(ReviewCallback onAnswer)
{
    // `reviewError` is read when the answer runs, so a change made after the request still counts.
    Later([this, onAnswer = std::move(onAnswer)] { onAnswer(reviewError); });
}

void LocalSystem::LaunchReviewFlow(ReviewCallback onAnswer)
{
    // Counts the attempt even when the answer will be an error.
    ++reviewPrompts;
    RequestReviewFlow(std::move(onAnswer));
}

}
