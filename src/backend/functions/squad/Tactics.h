#pragma once

#include "backend/Refusal.h"

namespace model
{
struct TacticsUserData;
}

namespace backend
{

/// A slot is active on each side, and every slot holds its side's four tactics, each at one of its options.
Refusal CheckTactics(const model::TacticsUserData& tactics);

}
