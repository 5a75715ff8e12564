#pragma once

namespace engine::FastFix
{

/// How many values an instruction works on, where a step or a search works on several at once. Every choice gives
/// the same bits.
enum class SideBySide
{
    Two,
    AsManyAsTheProcessorCan,
};

/// Whether the processor has the registers for four doubles at once. Only x86-64 with AVX2 takes four; other
/// processors, arm64 among them, take pairs.
inline bool HasQuads()
{
#if defined(__x86_64__)
    static const bool hasQuads = __builtin_cpu_supports("avx2");
    return hasQuads;
#else
    return false;
#endif
}

}
