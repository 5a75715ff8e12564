/*
 * Exercises the client's account handling and its start-up version check against the embedded
 * backend, with the road scripted where a test needs one particular answer. An account test starts
 * a login, link or recovery, runs frames until a callback or a dialog reports, and compares the
 * words in `heard` with the dialogs, credentials and account id. A version test replaces the rules
 * or the stored record and then runs the check. MakeClient plays the part of a restart: the client
 * is rebuilt while the machine, the phone and the backend keep their state.
 */
#include "client/ClientTest.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/json/Serialise.h"
#include "foundation/text/Localisation.h"
#include "model/text/ProfileCountry.h"
#include "platform/core/Version.h"

using namespace client;
using namespace testing;
using SignInStatus = device::GamesService::SignInStatus;

namespace
{

constexpr const char* kAppleToken = "SignInWithApple_IdentityToken";

struct Account : ClientTest
{
    // Drops what was heard earlier, so a word noted before this is called is lost and only later
    // ones end the wait. A switch offer ends it too, because no callback runs until the player has
    // answered. An offer left over from before would end it at once, which is why the tests take
    // each offer out with std::exchange.
    void AwaitOutcome()
    {
        heard.clear();
        ASSERT_TRUE(machine.RunUntil([&] { return !heard.empty() || dialogs.accountSwitchOffer; }));
        Settle();
        EXPECT_FALSE(dialogs.isLoadingShown);
    }

    // Gives each way a link can end its own word, so a match on a single word also shows that no
    // second callback ran.
    void Link(AccountType type)
    {
        account().AttemptLinkOrOfferLogin(
            type, {Note("linked"), Note("denied"), Note("switched"), Note("error"), Note("cancelled")});
        EXPECT_TRUE(dialogs.isLoadingShown);
        AwaitOutcome();
    }

    void Recover(AccountType type)
    {
        account().RecoverAccount(type, {Note("recovered"), Note("error"), Note("cancelled")});
        AwaitOutcome();
    }

    /// Leaves a guest logged in, and the platform's account with another career, whose id it gives.
    std::string OpenTwoAccounts(AccountType type)
    {
        LogIn();
        // The road answers this call itself, so the backend never ties the device to the recovered
        // account. The next LogIn therefore opens the guest's account again instead of the other
        // one.
        road.Answer("LinkCustomID", "{}");
        Recover(type);
        const std::string other = account().clientPlayfabID;
        LogIn();
        EXPECT_NE(account().clientPlayfabID, other);
        return other;
    }
};

TEST_F(Account, AGuestGetsTheSameAccountEachTimeWithAllThatTheGameNeeds)
{
    account().Login(Note("in"));
    Settle();
    const std::string id = account().clientPlayfabID;
    EXPECT_THAT(heard, ElementsAre("in"));
    EXPECT_TRUE(client->titleDataManager.isReady());
    EXPECT_TRUE(client->titleDataManager.GetData<model::VersionData>());
    EXPECT_TRUE(userData().isReady());
    EXPECT_EQ(machine->preferences.GetInt("LoggedIn"), 1);
    EXPECT_EQ(phone->device.crashMetadata["PlayfabID"], id);
    EXPECT_FALSE(machine.log.Contains(account().clientPlayfabSessionId));
    EXPECT_FALSE(machine.log.Contains(LoginProvider::GetCustomID()));

    account().OnLogout();
    EXPECT_FALSE(account().IsLoggedIn());
    EXPECT_EQ(machine->preferences.GetInt("LoggedIn"), 0);
    LogIn();
    EXPECT_EQ(account().clientPlayfabID, id);
    // The second login adds no word: the callback belongs to the first login and is not kept for
    // later ones.
    EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(Account, AFailedLoginForgetsItsTokenAndOpensTheTitleScreen)
{
    machine->preferences.SetString("SignInWithFacebook_Token", "old");
    account().Login();
    // Checked before any frame runs, so the token has to be gone by the time Login returns.
    EXPECT_FALSE(machine->preferences.HasKey("SignInWithFacebook_Token"));

    road.Fail("LoginWithCustomID", Code::InvalidCredential);
    account().Login();
    Settle();
    EXPECT_EQ(application.loggedOutTitleScreens, 2);
    EXPECT_FALSE(account().IsLoggedIn());
}

TEST_F(Account, ALoginBringsTheExperimentsAndThePreRegistration)
{
    // The same variable comes twice on purpose. The later value, 2, becomes the store override,
    // while the joined text keeps both entries in their order.
    road.Answer("LoginWithCustomID", R"({"Payload":{"Profile":{"Tags":[{"TagValue":"title.PreReg_True"}]}},
        "Treatment":{"Variants":["A","B"],
                     "Variables":[{"Name":"StoreOverride","Value":"1"},{"Name":"StoreOverride","Value":"2"}]}})");
    LogIn();
    EXPECT_TRUE(account().IsPreRegisteredUser());
    EXPECT_EQ(account().storeOverride, "2");
    EXPECT_EQ(client->Account().experimentVariants, "A | B");
    EXPECT_EQ(client->Account().experimentVariables, "StoreOverride:1 | StoreOverride:2");
}

TEST_F(Account, LinkingWithAStoredTokenLinksAndTheNextLoginKnowsOfIt)
{
    LogIn();
    const std::string id = account().clientPlayfabID;
    phone->credentials.Set(kAppleToken, "stored");
    Link(AccountType::Apple);
    EXPECT_THAT(heard, ElementsAre("linked"));
    EXPECT_EQ(account().clientPlayfabID, id);
    EXPECT_TRUE(account().IsAnyAccountTypeLinked());

    // A new client remembers nothing of the link, so what it knows afterwards has to come from the
    // login.
    MakeClient();
    LogIn();
    EXPECT_TRUE(account().IsAccountTypeLinked(AccountType::Apple));
    EXPECT_FALSE(account().IsAccountTypeLinked(AccountType::Google));
}

TEST_F(Account, AnAccountThatIsLinkedElsewhereIsOfferedAndTheDeviceFollowsTheSwitch)
{
    const std::string other = OpenTwoAccounts(AccountType::Apple);
    Link(AccountType::Apple);
    // Taking the offer out leaves the dialog empty for the next Link, and value() throws if no
    // offer was made. Declining reports at once and also clears the credential, as the check below
    // shows.
    std::exchange(dialogs.accountSwitchOffer, {}).value().onCancel();
    EXPECT_THAT(heard, ElementsAre("denied"));
    EXPECT_EQ(phone->credentials.Get(kAppleToken), "");

    Link(AccountType::Apple);
    std::exchange(dialogs.accountSwitchOffer, {}).value().onConfirm();
    AwaitOutcome();
    EXPECT_THAT(heard, ElementsAre("switched"));

    // The new client is given no platform account to recover. Landing in the other career shows
    // that the confirmed switch moved the device's own login there.
    MakeClient();
    LogIn();
    EXPECT_EQ(account().clientPlayfabID, other);
}

TEST_F(Account, NoOtherFailureOfALinkOffersToSwitch)
{
    LogIn();
    road.Fail("LinkGooglePlayGamesServicesAccount", Code::InvalidCredential);
    Link(AccountType::Google);
    EXPECT_THAT(heard, ElementsAre("error"));

    // Both sign-ins fail on the phone, and only the error's text tells them apart: "Error 1001."
    // is heard as a cancellation, "No network" as an error.
    for (const auto& [signInError, outcome] : {std::pair{"No network", "error"}, {"Error 1001.", "cancelled"}})
    {
        phone->signIn.nextError = signInError;
        Link(AccountType::Apple);
        EXPECT_THAT(heard, ElementsAre(outcome));
    }
    EXPECT_FALSE(dialogs.accountSwitchOffer);
    EXPECT_FALSE(account().IsAnyAccountTypeLinked());
}

TEST_F(Account, TheGamesServiceIsTriedAgainBehindTheDialogButNotForEver)
{
    phone->games.nextSignIn = SignInStatus::InternalError;
    const TimeSpan start = machine.clock.RealTime();
    Recover(AccountType::Google);
    EXPECT_THAT(heard, ElementsAre("error"));
    // Two series, for the sign-in and for the code, each of 6 + 3 + 3 + 3 seconds.
    EXPECT_NEAR(TotalSeconds(machine.clock.RealTime() - start), 30, 0.5);
    EXPECT_FALSE(dialogs.networkError);

    account().RecoverAccount(AccountType::Google, {.onLogin = Note("recovered")});
    // Seven seconds lie past the first 6 second wait and before the next attempt at 6 + 3 = 9, so
    // the dialog is up while the series still runs. The sign-in can then succeed on a later
    // attempt.
    RunSeconds(7);
    EXPECT_TRUE(dialogs.networkError);
    phone->games.nextSignIn = SignInStatus::Success;
    AwaitOutcome();
    EXPECT_EQ(account().accountType(), AccountType::Google);
    EXPECT_FALSE(dialogs.networkError);
}

TEST_F(Account, APersonalDataRequestFreesTheLoadingDialogWhicheverWayItEnds)
{
    LogIn();
    account().RequestExportData("captain@example.org", Note("exported"));
    Settle();
    EXPECT_THAT(road.Calls("GDPR_ExportAccount"), SizeIs(1));

    road.Fail("GDPR_DeleteAccount", Code::NotAuthorised);
    account().RequestDeleteAccount("captain@example.org", Note("deleted"));
    Settle();
    // The refused deletion adds no word. It shows up as a backend error dialog instead, and the
    // loading dialog is released all the same.
    EXPECT_THAT(heard, ElementsAre("exported"));
    EXPECT_THAT(dialogs.backendErrors, SizeIs(1));
    EXPECT_FALSE(dialogs.isLoadingShown);
}

TEST_F(Account, TheLanguageIsSentOnceLoggedInAndTheCountryIsMirrored)
{
    Localisation::UpdateLanguageTag();
    // Before the login there is no account to tag, so the change must leave no call waiting.
    EXPECT_TRUE(client->IsIdle());

    LogIn();
    std::optional<model::Country> changed;
    client->playerTags.OnCountryChanged.Connect(owner, [&](model::Country country) { changed = country; });
    Localisation::UpdateLanguageTag();
    Localisation::UpdateCountryTag(model::Country::India);
    // No frame has run since the update, so the signal and the local profile must change without
    // waiting for the backend. The second login below then reads the tags back.
    EXPECT_EQ(changed, model::Country::India);
    EXPECT_EQ(model::GetCountryEnum(account().playerProfile.get()), model::Country::India);

    Settle();
    LogIn();
    EXPECT_EQ(model::GetCountryEnum(account().playerProfile.get()), model::Country::India);
    EXPECT_THAT(*account().playerProfile->Tags,
                Contains(Field(&model::PlayerProfile::Tag::TagValue, "Language_English")));
}

struct VersionCheck : ClientTest
{
    ClientVersionManager& version() { return client->clientVersionManager; }

    void Validate()
    {
        version().ValidateClientVersion();
        Settle();
    }

    // Starts from a default table, changes the running version's entry and replaces the whole
    // block, so rules from an earlier call do not linger. The parameter is a plain function
    // pointer, so the lambdas passed in cannot capture anything.
    void SetRules(void (*change)(model::SpecificVersionData&))
    {
        model::VersionData table;
        change(table.data.at(PlayfabUtilities::GetVersion()));
        client->titleDataManager.SetData(table);
    }
};

TEST_F(VersionCheck, OnlyTheBackendStartsANewCareer)
{
    LogIn();
    Validate();
    EXPECT_TRUE(version().isReady());
    EXPECT_TRUE(version().requiresNewGame());

    StartCareer();
    // A record that cannot be read is not taken for a missing career: the check completes and no
    // new game is asked for.
    userData().ParseUserData({{"ClientVersionUserData", "{damaged"}});
    Validate();
    EXPECT_TRUE(version().isReady());
    EXPECT_FALSE(version().requiresNewGame());
}

TEST_F(VersionCheck, RecordsFromANewerVersionForceAnUpdateAndVersionsCompareByComponent)
{
    // Missing components count as zero, so an added ".0" is equal and an added ".1" is newer.
    // "2024.12.100" is older because its first component decides before the larger 12 and 100 are
    // looked at. "3000.x" is not a readable version and forces nothing, although 3000 alone would
    // be newer.
    const struct
    {
        std::string stored;
        bool isNewer;
    } cases[] = {
        {PlayfabUtilities::GetVersion(), false},
        {PlayfabUtilities::GetVersion() + ".0", false},
        {PlayfabUtilities::GetVersion() + ".1", true},
        {"2024.12.100", false},
        {"3000.1", true},
        {"3000.x", false},
    };
    LogIn();
    for (const auto& c : cases)
    {
        // Cleared by hand for each case, or a dialog shown for one version would count for the
        // next.
        dialogs.isForceUpdateShown = false;
        userData().ParseUserData({{"ClientVersionUserData", R"({"version":")" + c.stored + R"("})"}});
        Validate();
        EXPECT_EQ(dialogs.isForceUpdateShown, c.isNewer) << c.stored;
        EXPECT_NE(version().isReady(), c.isNewer) << c.stored;
    }
    EXPECT_LT(ParseVersion("2025.5.10"), ParseVersion("2025.6.0"));
}

TEST_F(VersionCheck, AVersionThatIsRetiredOrUnknownGoesNoFurther)
{
    LogIn();
    SetRules([](auto& rules) { rules.forceUpdateAndroid = true; });
    Validate();
    EXPECT_TRUE(dialogs.isForceUpdateShown);

    // The table now has no entry for any version. The check throws before it sends a call, so
    // `sent` stays empty, and it does not become ready.
    client->titleDataManager.ParseUserData({{"VersionData", R"({"data":{}})"}});
    EXPECT_THAT([&] { Validate(); }, ThrowsMessage<std::runtime_error>(StartsWith("Could not find version data")));
    EXPECT_FALSE(version().isReady());
    EXPECT_THAT(road.sent, IsEmpty());
}

TEST_F(VersionCheck, AnEntryWithoutAPostfixTakesTheBuiltInOneAndAnEmptyOneNone)
{
    EXPECT_EQ(version().azureFunctionPostfix(), "_2025.5.0") << "Before any check";
    // An absent postfix and a null one both fall back to the built-in value. An empty string is a
    // real value and means that no postfix is added.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"isLive":true})", "_2025.5.0"},
        {R"({"azureFunctionPostfix":null})", "_2025.5.0"},
        {R"({"azureFunctionPostfix":""})", ""},
        {R"({"azureFunctionPostfix":"_2025.4.0"})", "_2025.4.0"},
    };
    for (const auto& [entry, postfix] : cases)
    {
        version().versionData = Deserialise<model::SpecificVersionData>(entry, JsonRules::KVOSerializationStrategy);
        EXPECT_EQ(version().azureFunctionPostfix(), postfix) << entry;
    }
}

TEST_F(VersionCheck, ASoftUpdateIsOfferedOnceInTwentyFourHours)
{
    LogIn();
    SetRules([](auto& rules) { rules.softUpdateAndroid = true; });
    // Read before the check, because settling moves the clock on.
    const DateTime asked = machine.clock.UtcNow();
    Validate();
    EXPECT_FALSE(version().isReady());
    std::exchange(dialogs.softUpdateOffer, {}).value().onDeclined();
    Settle();
    EXPECT_TRUE(version().isReady());

    // Exactly 24 hours after the first check no offer is due yet. The frames run while that check
    // settles carry the clock past the limit, so the next Validate makes the offer.
    machine.clock.SetUtcNow(asked + std::chrono::hours(24));
    Validate();
    EXPECT_FALSE(dialogs.softUpdateOffer);
    Validate();
    dialogs.softUpdateOffer.value().onAccepted(true);
    EXPECT_THAT(application.storeVisits, ElementsAre(true));
    EXPECT_FALSE(version().isReady());
}

TEST_F(VersionCheck, AWalletChangeOutlastsTheRestartThatCameWithIt)
{
    LogIn();
    road.Answer("SetClientVersion", R"({"FunctionResult":{"requiresGameRestart":true,"isStaggingAccount":true,
                                                          "financesResult":{"moneyAmount":70}}})");
    Validate();
    EXPECT_THAT(application.reloads, ElementsAre(true));

    // The old client is destroyed here, so the staging flag and the wallet change have to be held
    // somewhere that outlasts it.
    MakeClient();
    EXPECT_TRUE(client->Account().isStaggingAccount);
    EXPECT_THAT(version().TakeFinancesResults(),
                ElementsAre(Pointee(Field(&contract::FinanceModifyResult::moneyAmount, 70))));
    // Taking the results empties the list, so the same 70 cannot be applied twice.
    EXPECT_THAT(version().TakeFinancesResults(), IsEmpty());
}

}
