#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"
#include "foundation/util/Random.h"

#include <span>

namespace model
{

struct CriteriaContext;

/// `One` is shown before `Two`, and `Two` before `Three`.
ENUM(FeedbackPriority, One, Two, Three, Count);
/// Whether a remark praises or criticises.
ENUM(FeedbackQuality, Good, Neutral, Bad, Count);

struct MatchFeedbackDatabaseEntry
{
    int id = 0;
    FeedbackPriority priority = FeedbackPriority::One;
    FeedbackQuality quality = FeedbackQuality::Good;
    std::string descriptionID;
    /// Empty or "Random" for a remark that always fits.
    std::string criteria;
    bool enabled = false;

    RECORD(MatchFeedbackDatabaseEntry, id, priority, quality, descriptionID, criteria, enabled);

    bool Evaluate(const CriteriaContext& context) const;
    std::string GetDescription() const;

    /// Image keys.
    std::string GetIcon() const { return EnumName(quality); }
    std::string GetIconBackground() const { return GetIcon() + "_Background"; }
};

/// The coach's remarks after a match.
struct MatchFeedbackDatabase
{
    using Priority = FeedbackPriority;
    using Quality = FeedbackQuality;
    using MatchFeedbackDatabaseEntry = model::MatchFeedbackDatabaseEntry;
    using Entries = std::vector<const MatchFeedbackDatabaseEntry*>;

    std::vector<MatchFeedbackDatabaseEntry> data;

    RECORD(MatchFeedbackDatabase, data);

    /// The remarks that fit the context's match; none without a match.
    Entries GetApplicableFeedback(const CriteriaContext& context) const;
    /// Draws one of the best priority among those of the qualities, and takes it out of `entries` so that it is not
    /// shown twice. Null when there is none.
    static const MatchFeedbackDatabaseEntry* GetFeedbackElement(Entries& entries, std::span<const Quality> qualities,
                                                                Random& random = RandomUtility::rng());
};

}
