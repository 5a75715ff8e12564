/*
 * Lists the lengths of session that a `TrainingJob` can have.
 */
#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/* A new `TrainingJob` starts out as Short. */
ENUM(TrainingLength, Short, Medium, Long);

}
