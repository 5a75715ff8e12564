/*
 * Sends game happenings along two routes. QueueTarnwickEvent queues typed records for Tarnwick and
 * can copy them to telemetry, while SendCustomEvent passes name and value lists to the device's
 * custom analytics. Both leave out staging accounts, and the second also needs the production
 * branch. OnPlayfabStart sets up the process-wide business layer, which calls back through a
 * delegate. The tutorial slots and the match id are remembered between calls, because later events
 * report them.
 */
#include "services/analytics/TarnwickManager.h"

#include "foundation/json/Serialise.h"
#include "foundation/util/TextHash.h"
#include "model/cards/Cricketer.h"
#include "model/save/PackUserData.h"
#include "model/team/Team.h"
#include "platform/core/Version.h"
#include "platform/device/Device.h"
#include "services/Services.h"
#include "services/core/Handled.h"
#include "services/events/EventSchema.h"
#include "services/events/TarnwickDefaults.h"

#include <fmt/format.h>

namespace services
{

namespace
{

using model::Currency;
namespace events = TarnwickEvents;

/// By reason.
constexpr AnalyticsEvent kWalletEvents[] = {AnalyticsEvent::WalletAppstart, AnalyticsEvent::WalletAppclose,
                                            AnalyticsEvent::WalletSeasonEnd, AnalyticsEvent::WalletIap,
                                            AnalyticsEvent::WalletAdview};

std::string GetVersion()
{
    return std::string(ApplicationVersion());
}

// Step 3 named "Shop" gives "3-Shop".
std::string StepName(const TutorialStepFacts& step)
{
    return fmt::format("{}-{}", step.stepId, step.name);
}

}

// The record's type picks the route at compile time: ClientInit has a queue function of its own,
// and the others go by record name and fields.
template <class Record>
void TarnwickManager::QueueTarnwickEvent(const Record& record, Mirror mirror) const
{
    // Stops the telemetry copy too, since both sends come after it.
    if (mSession.Account().isStaggingAccount)
        return;
    Handled(
        [&] {
            // Converted once, so that Tarnwick and telemetry get the same fields.
            const Json fields = ToJson(record);
            if constexpr (std::is_same_v<Record, events::ClientInit>)
                QueueClientInit(mProcess.events, record);
            else
                QueueEventRecord(mProcess.events, Record::kRecordName, fields);
            // FtueTracker goes to telemetry under a different name from the one Tarnwick gets; the
            // other records use kRecordName for both.
            if (mirror == Mirror::ToTelemetry)
                mTelemetry.Queue(std::is_same_v<Record, events::FtueTracker> ? "FTUE_Tracker" : Record::kRecordName,
                                 fields);
        },
        fmt::format("Error while creating Tarnwick event {0}", Record::kRecordName));
}

/// Outlives reloads with the business layer, so it reports through whichever sink there is at the time.
class TarnwickManager::TarnwickBusinessLayerDelegate final : public ITarnwickBusinessLayerDelegate
{
public:
    void ReportInitEvent() override
    {
        WithSink([](const TarnwickManager& sink) {
            const AccountFacts account = sink.mSession.Account();
            // An account of type CustomID is reported as "Guest" and not by its enum name.
            const bool isGuest = account.accountType == AccountType::CustomID;
            const std::string loginType = isGuest ? "Guest" : EnumName(account.accountType);
            Debug::Log("accountType:" + loginType);
            sink.QueueTarnwickEvent(events::Init{.AbTestName = account.experimentVariants,
                                                 .GameVersion = GetVersion(),
                                                 .LoginType = loginType,
                                                 .Platform = TarnwickDefaults::Platform(),
                                                 .Variant = account.experimentVariables});
        });
    }

    void ReportClientInitEvent() override
    {
        WithSink([](const TarnwickManager& sink) {
            events::ClientInit record{.GameVersion = GetVersion()};
            FillClientInit(record);
            sink.QueueTarnwickEvent(record);
            const bool enabled = Services::instance().notifications.IsEnabled();
            // Notification state travels in a second record, which is kept out of telemetry.
            sink.QueueTarnwickEvent(events::ClientInitExtended{.NotificationsEnabled = enabled}, Mirror::No);
        });
    }

    void ReportMatchEvent(int64_t seconds) override
    {
        WithSink([&](const TarnwickManager& sink) {
            // The layer supplies the duration, but the match id is the one that the last
            // OnMatchStart stored in the manager.
            sink.QueueTarnwickEvent(events::Match{.Duration = seconds, .MatchId = sink.mCurrentMatchID});
        });
    }

    void ReportSessionEvent(int64_t seconds) override
    {
        // The qualifier matters: plain Session would name the player's session class and not the
        // event record.
        WithSink([&](const TarnwickManager& sink) { sink.QueueTarnwickEvent(events::Session{seconds}); });
    }

private:
    // Looks the manager up anew for each report and keeps no pointer, because a reload replaces
    // the manager while the delegate lives on. A report made while no Services exists is dropped.
    static void WithSink(const std::function<void(const TarnwickManager&)>& report)
    {
        if (Services::exists())
            report(Services::instance().analytics.tarnwick);
    }
};

// Stores references only, so the process services, the session and the telemetry sender must
// outlive this object.
TarnwickManager::TarnwickManager(ProcessServices& process, const Session& session, TelemetrySender& telemetry)
    : mProcess(process), mSession(session), mTelemetry(telemetry)
{}

// Can be called repeatedly. The first call sets the business layer up, and later ones only bring
// its user id up to date. Methods that may run before the usual start, or after the account has
// changed, call it first.
void TarnwickManager::OnPlayfabStart()
{
    const AccountFacts account = mSession.Account();
    Tarnwick& client = mProcess.events;
    if (mProcess.businessLayer.IsSetup())
    {
        // An empty id is not passed on, so the layer keeps the user it had.
        if (!account.playerId.empty())
            mProcess.businessLayer.SetUserId(account.playerId);
        return;
    }

    // The choice rests on the branch alone; the account's own staging flag plays no part here.
    const auto environment = Tarnwick::GetEnvironmentProperties(account.isProductionBranch ? "production" : "staging");
    const TarnwickLogger silent{.LogErrors = false, .LogWarnings = false, .LogInfo = false};
    // Without a service to speak to there is nothing to complain of.
    if (Tarnwick::GetURI(environment.ApiKey).empty())
        client.Logger = silent;
    // In place before Setup, so that the version is already known to the client when the layer
    // starts.
    client.CustomGlobalParameters = {{"version", GetVersion()}};
    // The layer takes ownership of the delegate. Since the layer belongs to the process, the
    // delegate must not hold on to this manager.
    mProcess.businessLayer.Setup(environment, std::make_unique<TarnwickBusinessLayerDelegate>(), account.playerId);
    // Silences the client after Setup in either case. When the environment has an address, the
    // earlier logger stays active during Setup, so problems there can still be logged.
    client.Logger = silent;
}

// Picks the extra fields by event: Download gets device model and version, VersionChange only the
// version, and the rest none. SendAnalyticsData then adds the identifying values.
void TarnwickManager::SendAnalyticsEvent(AnalyticsEvent event) const
{
    device::EventValues fields;
    if (event == AnalyticsEvent::Download)
        fields.emplace_back("device", device::Device::instance().system.Facts().model);
    if (event == AnalyticsEvent::Download || event == AnalyticsEvent::VersionChange)
        fields.emplace_back("version", GetVersion());
    SendAnalyticsData(event, fields);
}

// Unlike the overload without data, this one goes straight to SendCustomEvent. Its events carry
// the version but no uid, session id or timestamp.
void TarnwickManager::SendAnalyticsEvent(AnalyticsEvent event, device::EventValues customData) const
{
    customData.emplace_back("version", GetVersion());
    SendCustomEvent(event, customData);
}

void TarnwickManager::SendAnalyticsData(AnalyticsEvent event, const device::EventValues& fields) const
{
    const AccountFacts account = mSession.Account();
    // The common values come first and the event's own fields follow. The session id is sent as a
    // hash, not as it stands.
    device::EventValues values = {{"uid", account.playerId},
                                  {"sessionid", TextHash(account.sessionId)},
                                  {"timestamp", ToUnixMilliseconds(FrameLoop::instance().clock().UtcNow())}};
    values.insert(values.end(), fields.begin(), fields.end());
    SendCustomEvent(event, values);
}

void TarnwickManager::SendCustomEvent(AnalyticsEvent event, const device::EventValues& values) const
{
    const AccountFacts account = mSession.Account();
    // Both routes of custom events end here, so this condition covers them together. A staging
    // account on the production branch is still left out.
    if (account.isProductionBranch && !account.isStaggingAccount)
        Handled([&] { device::Device::instance().customAnalytics.CustomEvent(EnumName(event), values); },
                fmt::format("Error while sending Analytics event {0}", EnumName(event)));
}

void TarnwickManager::WalletCheckpoint(WalletCheckpointReason reason) const
{
    const auto career = mSession.Career();
    if (!career)
        return;
    // Without a career there are no balances, and the checkpoint has already been skipped.
    device::EventValues values = {{"influence", career->influence}, {"money", career->money}};
    if (reason == WalletCheckpointReason::SeasonEnd)
        values.emplace_back("league", career->leagueID);
    // The reason's value is the index into kWalletEvents, so the table must keep the order of the
    // enum. A new reason needs an entry at the same place.
    SendAnalyticsEvent(kWalletEvents[ToIndex(reason)], std::move(values));
}

void TarnwickManager::AppCloseEvent() const
{
    // Zero means that no step is open, as OnTutorialStepFinished resets it. Closing the app during
    // tutorial 7 reports id 7. The guided tutorial's slot is not looked at.
    if (mCurrentTutorialStepInfo.sequenceID != 0)
        SendAnalyticsEvent(AnalyticsEvent::TutorialSessionEnd, {{"id", mCurrentTutorialStepInfo.sequenceID}});
    WalletCheckpoint(WalletCheckpointReason::AppClose);
}

void TarnwickManager::OnAccountLinked(AccountType accountType, const std::string& playerId)
{
    // Comes first, so that the business layer is set up and has the session's current player id
    // before the link is queued.
    OnPlayfabStart();
    QueueTarnwickEvent(events::ExternalIdUpdate{.Id = playerId, .Type = EnumName(accountType)});
}

void TarnwickManager::OnVirtualCurrencyEarningEvent(VCEEvent source, Currency currency, int amount,
                                                    std::optional<std::string> productId) const
{
    // Without a career the record still goes out, with the balances of a default CareerFacts.
    const CareerFacts wallet = mSession.Career().value_or(CareerFacts{});
    // When no product id is given, the name of the source fills both ProductFamily and ProductId.
    QueueTarnwickEvent(events::VirtualCurrencyEarning{.CurrencyAmount = amount,
                                                      .CurrencyName = EnumName(currency),
                                                      .HcBalance = wallet.influence,
                                                      .ProductFamily = EnumName(source),
                                                      .ProductId = productId.value_or(EnumName(source)),
                                                      .ScBalance = wallet.money});
}

void TarnwickManager::OnVirtualCurrencyPurchaseEvent(VCPEvent kind, Currency currency, int amount,
                                                     std::optional<std::string> productId) const
{
    const CareerFacts wallet = mSession.Career().value_or(CareerFacts{});
    // The amount is what was spent. As with earnings, the balances are those the session holds at
    // the time of the call.
    QueueTarnwickEvent(events::VirtualCurrencyPurchase{.CurrencyAmount = amount,
                                                       .CurrencyName = EnumName(currency),
                                                       .HcBalance = wallet.influence,
                                                       .ProductFamily = EnumName(kind),
                                                       .ProductId = productId.value_or(EnumName(kind)),
                                                       .ScBalance = wallet.money});
}

void TarnwickManager::OnVirtualCurrencyPurchaseEvent(const ProductFacts& product, VCPEvent kind) const
{
    Currency paidIn = Currency::Count;
    // The last currency with a price wins, so the order of the list sets the priority. A product
    // that costs 500 Money and 20 Influence is reported as 20 Influence.
    for (const Currency currency : {Currency::Money, Currency::Fans, Currency::Influence})
        if (product.PriceIn(currency) > 0)
            paidIn = currency;
    OnVirtualCurrencyPurchaseEvent(kind, paidIn, product.PriceIn(paidIn), product.id);
}

void TarnwickManager::OnRMStorePurchase(const ProductFacts& product, const device::Product& paid) const
{
    // Leaves out the purchase record as well as the earnings and the wallet checkpoint.
    if (!mSession.Career())
        return;
    // Earnings are queued before the purchase itself, and only for a positive reward. No product
    // id is passed, so these records carry the source's name in its place.
    if (const int money = product.RewardIn(Currency::Money); money > 0)
        OnVirtualCurrencyEarningEvent(VCEEvent::SoftCurrencyPurchase, Currency::Money, money);
    if (const int influence = product.RewardIn(Currency::Influence); influence > 0)
        OnVirtualCurrencyEarningEvent(VCEEvent::HardCurrencyPurchase, Currency::Influence, influence);
    QueueTarnwickEvent(events::InAppPurchase{.LocalCurrency = paid.isoCurrencyCode,
                                             .LocalPrice = fmt::to_string(paid.localizedPrice),
                                             .ProductFamily = product.category,
                                             .ProductId = product.id,
                                             .PurchaseValue = product.usdCost,
                                             .Receipt = paid.receipt});
    WalletCheckpoint(WalletCheckpointReason::IAP);
}

void TarnwickManager::OnStorePurchase(const ProductFacts& product) const
{
    if (product.isBundle)
        QueueTarnwickEvent(events::SpecialOffers{.Type = product.id});
    // A bundle sends an empty reward text; the SpecialOffers record above names it by product id.
    SendAnalyticsData(
        AnalyticsEvent::StorePurchase,
        {{"id", product.id}, {"cost", product.costText}, {"reward", product.isBundle ? "" : product.rewardText}});

    // The flags are tested separately, so a product that is both pack and money reports both.
    if (product.isPack)
        OnVirtualCurrencyPurchaseEvent(product, VCPEvent::Pack);
    if (product.isMoney)
    {
        // Buying money is two movements: influence spent and money earned. Both carry the product
        // id, which ties them together.
        OnVirtualCurrencyPurchaseEvent(VCPEvent::SoftCurrencyPurchase, Currency::Influence,
                                       product.PriceIn(Currency::Influence), product.id);
        OnVirtualCurrencyEarningEvent(VCEEvent::SoftCurrencyPurchase, Currency::Money,
                                      product.RewardIn(Currency::Money), product.id);
    }
}

void TarnwickManager::OnTrainingEvent(const std::string& playerId, int softAmount, int hardAmount, bool isRush) const
{
    const VCPEvent kind = isRush ? VCPEvent::TrainingRush : VCPEvent::Training;
    // The id joins the kind and the player: a rush for player "12" gives "TrainingRush_12".
    const std::string productId = EnumName(kind) + "_" + playerId;
    // Each positive amount gets a record of its own, so a training paid in both currencies gives
    // two and a free one none.
    if (softAmount > 0)
        OnVirtualCurrencyPurchaseEvent(kind, Currency::Money, softAmount, productId);
    if (hardAmount > 0)
        OnVirtualCurrencyPurchaseEvent(kind, Currency::Influence, hardAmount, productId);
}

void TarnwickManager::OnOpenPack(const std::string& packType, std::span<const model::PackResultEntry> results,
                                 bool videoWatchedAtStart, bool videoWatchedAfterOpening) const
{
    const auto career = mSession.Career();
    std::vector<std::string> cards;
    for (const model::PackResultEntry& entry : results)
    {
        // The result holds uids, and the names come from the team. A card that is not found, or a
        // missing career, leaves an empty text, so the other cards keep their places: three
        // results with an unknown second one read "first;;third".
        const auto card = career ? career->team->GetPlayer(entry.uid) : nullptr;
        cards.push_back(card ? fmt::format("{}_{}", card->databaseId, card->GetShortFormName()) : "");
    }
    const std::string result = fmt::to_string(fmt::join(cards, ";"));

    // Both routes get the same joined text; only the Tarnwick record says whether videos were
    // watched.
    SendAnalyticsData(AnalyticsEvent::PackReveal, {{"packType", packType}, {"result", result}});
    QueueTarnwickEvent(events::CardPackOpening{.Result = result,
                                               .Type = packType,
                                               .VideoWatchedAfterOpening = videoWatchedAfterOpening,
                                               .VideoWatchedAtStart = videoWatchedAtStart});
}

void TarnwickManager::OnWatchAd(AdPlacementType placement, int tier) const
{
    // The tier is sent as the video's sequence number.
    QueueTarnwickEvent(events::VideoDeal{.VideoId = EnumName(placement), .VideoSequence = tier});
}

// Returns a reference, so callers write into the slot itself. The guided tutorial has its own,
// which lets it run beside another tutorial without either overwriting the other.
TarnwickManager::TutorialStepInfo& TarnwickManager::SlotOf(const TutorialStepFacts& step)
{
    return step.tutorialId == TutorialStepFacts::kGuidedTutorial ? mGuidedTutorialStepInfo : mCurrentTutorialStepInfo;
}

void TarnwickManager::OnTutorialStepStarted(const TutorialStepFacts& step)
{
    // Replaces whatever step the slot held, finished or not.
    SlotOf(step) = {step.tutorialId, StepName(step)};
}

void TarnwickManager::OnTutorialStepFinished(const TutorialStepFacts& step)
{
    if (step.sendAnalytics)
    {
        const TutorialStepInfo &guided = mGuidedTutorialStepInfo, &other = mCurrentTutorialStepInfo;
        // Describes both tutorials at once. A finished step keeps its name and only its number
        // becomes 0: with a guided step "3-Shop" finished and tutorial 7 at "2-Bat", the text is
        // "0_3-Shop_7_2-Bat".
        SendAnalyticsData(AnalyticsEvent::TutorialStep,
                          {{"tutorialstep", fmt::format("{0}_{1}_{2}_{3}", guided.sequenceID, guided.name,
                                                        other.sequenceID, other.name)}});
        QueueTarnwickEvent(events::TutorialSteps{.StepName = StepName(step), .StepNumber = step.tutorialId});
    }
    // Done after the report, which would otherwise show 0 for the step being finished. It also
    // runs when the step sends no analytics, so that AppCloseEvent does not take it for open.
    SlotOf(step).sequenceID = 0;
}

void TarnwickManager::OnFirstTimeUserStep(const std::string& metadata) const
{
    QueueTarnwickEvent(events::FtueTracker{.Metadata = metadata});
}

void TarnwickManager::OnMatchStart(int64_t matchID)
{
    // Stored before the layer is told, so that a match event it reports through the delegate
    // carries the new id.
    mCurrentMatchID = std::to_string(matchID);
    mProcess.businessLayer.OnMatchStart();
}

void TarnwickManager::OnLeagueEnd(int leaguePosition) const
{
    // Without a career the season end is still sent, with the league id of a default CareerFacts.
    const CareerFacts career = mSession.Career().value_or(CareerFacts{});
    SendAnalyticsData(AnalyticsEvent::LeagueSeasonEnd,
                      {{"league", std::to_string(career.leagueID)}, {"rank", std::to_string(leaguePosition)}});
}

void TarnwickManager::OnNotificationsEnabled(const std::string& source, bool enabled)
{
    // The player may answer before the usual start, so the layer is set up here if need be. The
    // other notification methods do the same.
    OnPlayfabStart();
    QueueTarnwickEvent(events::NotificationsEnabled{.EnableType = source, .Enabled = enabled});
}

void TarnwickManager::OnNotificationInteracted(int id)
{
    OnPlayfabStart();
    QueueTarnwickEvent(events::NotificationInteracted{.NotificationId = std::to_string(id)});
}

void TarnwickManager::OnNotificationSent(const std::string& area, int id)
{
    OnPlayfabStart();
    // Not copied to telemetry, unlike the record of an interaction.
    QueueTarnwickEvent(events::NotificationSent{.Category = area, .NotificationId = std::to_string(id)}, Mirror::No);
}

}
