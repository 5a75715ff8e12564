/*
 * Fills the toggle map with defaults keyed by feature name and answers lookups from it. The lookup
 * by enum value tries a debug override first, then defers to the lookup by name.
 */
#include "model/design/FeatureToggleDesignData.h"

#include "foundation/util/Debug.h"

namespace model
{

FeatureToggleDesignData::FeatureToggleDesignData()
{
    using enum model::Features;

    for (const Features feature : EnumValues<Features>())
        featureToggle[EnumName(feature)] = true;
    for (const Features off :
         {BotsFullHalfTimeTacticsPool, OfflineEventMatchOnly, ShowAllBundles, MatchTickets, UseANRSupervisor,
          EnableFacebookLogin, AdSetupOnBoot, UseCricketerLicensedNames, UseIronSourceAds, AuctionSellLikeihood})
        featureToggle[EnumName(off)] = false;
    // The first loop gave these two an entry, so the erasure must follow it. Without one they read
    // as off.
    for (const Features unlisted : {AdsEarlySetup, InterstitialAds})
        featureToggle.erase(EnumName(unlisted));
}

bool FeatureToggleDesignData::IsFeatureActive(Features feature) const
{
    if (feature == Features::ShowAllBundles && DebugUtility::showAllBundles)
        return true;
    return IsFeatureActive(EnumName(feature));
}

bool FeatureToggleDesignData::IsFeatureActive(std::string_view feature) const
{
    const auto toggle = featureToggle.find(feature);
    return toggle != featureToggle.end() && toggle->second;
}

}
