#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps the heap itself, so the C library's figures say nothing of it; its runtime says what is
// in use, and gives back what it holds of freed memory to catch late uses of it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_purge_allocator();
#endif

/// The resident memory of this process, in kilobytes, or 0 where the system does not say. What the address sanitizer
/// holds back of freed memory is given back first, or everything freed would count as kept.
inline long ResidentKilobytes()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#endif
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

/// What of the heap is in use, in kilobytes.
inline long HeapKilobytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}
