#pragma once

#include "model/criteria/CriteriaContext.h"
#include "model/criteria/CriteriaEnum.h"

namespace model
{

/// One path, such as "PlayerStats_Season_Runs": each name is resolved against the value of the one before.
struct CriteriaData
{
    std::vector<Criteria> criteria;
    std::string criteriaString;

    /// Throws `CriteriaError` for a name that is unknown or that nothing serves.
    static CriteriaData GetCriteriaData(std::string_view text);

    /// The value at the end of the path; nothing as soon as a step gives nothing.
    CriteriaValue GetData(const CriteriaContext& context) const;
    /// The type of the last name.
    CriteriaType GetDataType() const;
};

}
