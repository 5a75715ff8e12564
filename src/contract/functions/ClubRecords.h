/*
 * Pairs changes to the club's identity with the records that come back. Each request derives from
 * RequestBase, while each result is a plain RECORD around shared pointers to save data. All the
 * results hold a TeamCustomisationUserData; UpdateClubDetailsResult adds the TeamUserData, and
 * PurchaseKitResult adds the wallet.
 */
#pragma once

#include "contract/RequestBase.h"
#include "contract/functions/SharedResults.h"
#include "model/cards/Nationality.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/TeamUserData.h"

#include <memory>
#include <optional>
#include <string>

// The club's name, kits and emblem.

namespace contract
{

struct RequestUpdateClubDetails : RequestBase
{
    /// The club's.
    std::string name;
    std::string username;
    model::Country nationality{};
    int emblemID = 0;
    /// The club is being created.
    bool isTutorial = false;

    DERIVED_RECORD(RequestUpdateClubDetails, RequestBase, name, username, nationality, emblemID, isTutorial);
};

struct UpdateClubDetailsResult
{
    std::shared_ptr<model::TeamUserData> teamUserData;
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;

    RECORD(UpdateClubDetailsResult, teamUserData, teamCustomisationUserData);
};

// Sends both kit choices together, so a caller that changes one has to fill in the other with its
// present value, or it goes out as 0.
struct RequestSetNewKitSelection : RequestBase
{
    int selectedKitID = 0;
    int selectedAwayKitID = 0;

    DERIVED_RECORD(RequestSetNewKitSelection, RequestBase, selectedKitID, selectedAwayKitID);
};

struct SetNewKitSelectionResult
{
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;

    RECORD(SetNewKitSelectionResult, teamCustomisationUserData);
};

struct RequestPurchaseKit : RequestBase
{
    int selectedKitID = 0;
    // Left at its default, the request is for an away kit.
    bool isHome = false;

    DERIVED_RECORD(RequestPurchaseKit, RequestBase, selectedKitID, isHome);
};

struct PurchaseKitResult
{
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;
    // Check that it is present, and then its own success flag, before using the balances.
    std::optional<FinanceModifyResult> financesResult;

    RECORD(PurchaseKitResult, teamCustomisationUserData, financesResult);
};

struct RequestSetNewEmblemSelection : RequestBase
{
    int selectedEmblemID = 0;

    DERIVED_RECORD(RequestSetNewEmblemSelection, RequestBase, selectedEmblemID);
};

struct SetNewEmblemSelectionResult
{
    std::shared_ptr<model::TeamCustomisationUserData> teamCustomisationUserData;

    RECORD(SetNewEmblemSelectionResult, teamCustomisationUserData);
};

}
