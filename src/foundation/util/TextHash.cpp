#include "foundation/util/TextHash.h"

#include "platform/core/Unicode.h"

inline namespace foundation
{

int32_t TextHash(std::string_view text)
{
    // The UTF-16 units feed two sums in turn, up to the first zero.
    uint32_t sums[] = {5381, 5381};
    const std::u16string units = ToUtf16(text);
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i)
        sums[i % 2] = (sums[i % 2] * 33) ^ units[i];
    return static_cast<int32_t>(sums[0] + sums[1] * 1566083941);
}

}
