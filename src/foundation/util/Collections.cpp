/*
 * Logs a lookup miss for GetEntry, whose header needs no logging include.
 */
#include "foundation/util/Collections.h"

#include "foundation/util/Debug.h"

inline namespace foundation
{

void WarnOfMissingEntry(int id)
{
    Debug::LogWarningCat("Entry not found: ", id);
}

}
