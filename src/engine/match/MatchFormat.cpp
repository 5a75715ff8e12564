/*
 * Looks a format up by its type among the four fixed ones, and throws for `Count`.
 */
#include "engine/match/MatchFormat.h"

#include <stdexcept>

namespace engine
{

const MatchFormat& MatchFormat::Get(Type type)
{
    for (const MatchFormat* format : {&t10, &t20, &t50, &tutorial})
        if (format->formatType == type)
            return *format;
    throw std::invalid_argument("MatchFormat.Create - " + EnumName(type));
}

}
