#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

/// The resident memory of this process, in kilobytes, or 0 where the system does not say.
inline long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

/// What of the heap is in use, in kilobytes.
inline long HeapKilobytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}
