#pragma once

// What the source file of every family needs.

#include "backend/Handlers.h"
#include "backend/Refusal.h"
#include "backend/Tuning.h"
#include "backend/career/Career.h"
#include "backend/functions/Families.h"
#include "contract/ClientCalls.h"
#include "contract/ServerFunctions.h"
#include "foundation/util/Collections.h"

namespace backend
{

/// The handler of a function that only reads one record.
template <class T>
T ReadRecord(Career& career)
{
    return career.Read<T>();
}

}
