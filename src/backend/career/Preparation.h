#pragma once

namespace model
{
struct MatchPreparationUserData;
}

namespace backend
{

class Career;

/// The preparation for the player's next fixture, which starts afresh when that is no longer the one in the record.
/// A quick match counts itself here.
model::MatchPreparationUserData& EditPreparation(Career& career);

}
