#include "platform/core/Version.h"

inline namespace platform
{

std::string_view ApplicationVersion()
{
    return ZEMBROLT_VERSION;
}

}
