/*
 * Lets a player change the club's details, choose its emblem and kits, and buy kits. Each handler
 * makes its checks before it edits the club, so a refused request leaves the club as it was.
 * Ownership rests on the unlocked lists in the customisation record, and PurchaseKit adds to the
 * list of kits.
 */
#include "backend/career/Account.h"
#include "backend/functions/Family.h"
#include "model/databases/ProfaneUtility.h"
#include "model/design/TeamCustomisationDesignData.h"
#include "model/text/ProfileCountry.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

using Look = TeamCustomisationUserData;

/// The club-creation screen sends it to leave the away kit as it is.
constexpr int kNoKit = -1;

Refusal CheckOwnsEmblem(Career& career, int emblemID)
{
    if (!ContainsElement(career.Read<Look>().unlockedEmblemIDs, emblemID))
        return "The club does not own the emblem";
    return std::nullopt;
}

bool OwnsKit(Career& career, int kitID)
{
    return ContainsElement(career.Read<Look>().unlockedKitStyleIDs, kitID);
}

Refusal CheckClubDetails(Career& career, const RequestUpdateClubDetails& request)
{
    for (const std::string& name : {request.name, request.username})
        if (ProfaneUtility::IsAllowableUserName(name) != ProfaneUtility::Result::Okay)
            return "The name is not allowed";
    // The number comes from the request and may lie outside the enum. Count stands one past the
    // last country, so it is turned away too.
    if (request.nationality < Country() || request.nationality >= Country::Count)
        return "There is no such country";
    return CheckOwnsEmblem(career, request.emblemID);
}

UpdateClubDetailsResult UpdateClubDetails(Career& career, const RequestUpdateClubDetails& request)
{
    if (const auto refusal = CheckClubDetails(career, request))
        return Refused<UpdateClubDetailsResult>(*refusal);

    TeamUserData& club = career.Edit<TeamUserData>();
    club.name = request.name;
    club.username = request.username;
    club.teamNationality = request.nationality;
    // A club can be without a manager; one that is there takes the club's country.
    if (club.manager)
        club.manager->SetCountry(request.nationality);
    career.Edit<Look>().selectedEmblemID = request.emblemID;

    // The account holds its own copy of the club's name and country, which has to change with
    // them. The display name is the club's name, not the username.
    Account& account = career.Edit<Account>();
    account.displayName = request.name;
    account.countryTag = MakeCountryTag(request.nationality);
    return {career.Share<TeamUserData>(), career.Share<Look>()};
}

SetNewEmblemSelectionResult SelectEmblem(Career& career, const RequestSetNewEmblemSelection& request)
{
    if (const auto refusal = CheckOwnsEmblem(career, request.selectedEmblemID))
        return Refused<SetNewEmblemSelectionResult>(*refusal);

    career.Edit<Look>().selectedEmblemID = request.selectedEmblemID;
    return {career.Share<Look>()};
}

SetNewKitSelectionResult SelectKits(Career& career, const RequestSetNewKitSelection& request)
{
    // The marker is replaced by the present away kit before ownership is tested: home 7 and away
    // -1, with a present away kit of 3, tests and stores 7 and 3.
    const int awayKitID =
        request.selectedAwayKitID == kNoKit ? career.Read<Look>().selectedAwayKitStyleID : request.selectedAwayKitID;
    if (!OwnsKit(career, request.selectedKitID) || !OwnsKit(career, awayKitID))
        return Refused<SetNewKitSelectionResult>("The club does not own the kit");

    Look& look = career.Edit<Look>();
    look.selectedKitStyleID = request.selectedKitID;
    look.selectedAwayKitStyleID = awayKitID;
    return {career.Share<Look>()};
}

PurchaseKitResult PurchaseKit(Career& career, const RequestPurchaseKit& request)
{
    // A call that is sent again finds the kit owned, and is told how things stand.
    if (!OwnsKit(career, request.selectedKitID))
    {
        const std::optional<CostData> price =
            TeamCustomisationDesignData::instance()->GetPriceOfKit(request.selectedKitID);
        if (!price)
            return Refused<PurchaseKitResult>("The kit is not for sale");
        // Charge throws when the funds are short, so this test turns that case into an ordinary
        // refusal.
        if (!career.wallet().CanAfford(price->currency, price->amount))
            return Refused<PurchaseKitResult>("The club cannot afford the kit");

        career.wallet().Charge(price->currency, price->amount, FinanceCategory::Kits);
        // The new kit is also put on at once, as the home or the away kit, and the other side
        // keeps its own.
        Look& look = career.Edit<Look>();
        look.unlockedKitStyleIDs.push_back(request.selectedKitID);
        (request.isHome ? look.selectedKitStyleID : look.selectedAwayKitStyleID) = request.selectedKitID;
    }
    // The wallet's result is taken after the charge, so it shows what is left. For a kit already
    // owned no charge is made, and the selection stays as it was.
    return {career.Share<Look>(), career.wallet().Result()};
}

}

void RegisterClub(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestUpdateClubDetails>(UpdateClubDetails);
    handlers.Add<AzureFunction::RequestSetNewEmblemSelection>(SelectEmblem);
    handlers.Add<AzureFunction::RequestSetNewKitSelection>(SelectKits);
    handlers.Add<AzureFunction::RequestPurchaseKit>(PurchaseKit);
}

}
