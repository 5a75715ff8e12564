/*
 * Follows an account through its life: the credentials that lead to it, what others may see of it,
 * the client version and daily logins it records, and the export and deletion of its data.
 * TestBackend acts as the client, and its LogIn takes over playerID and sessionTicket, while a
 * login made through Call leaves them alone. A test that wants to act for the account found by
 * Call must therefore set both itself. Lost credentials are staged by deleting them from the
 * database while the server is closed.
 */
#include "backend/TestBackend.h"
#include "backend/Tuning.h"
#include "backend/store/Database.h"
#include "backend/store/Store.h"
#include "model/design/FreeRewardDesignData.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Key;

namespace
{

// The language tag is the same in each report, so only the version can make a difference to the
// result.
SetClientVersionResult ReportVersion(TestBackend& backend, const std::string& version)
{
    return backend.Call<AzureFunction::SetClientVersion>(
        {{}, std::make_shared<ClientVersionUserData>(ClientVersionUserData{version}), "Language_English"});
}

}

TEST(Login, ALinkedCredentialReachesTheAccountAndIsTakenOnlyByForce)
{
    TestBackend backend;
    const std::string first = backend.playerID;
    backend.Call<ClientCall::LinkGooglePlayGamesServicesAccount>({{}, "code"});
    const auto links = backend.Call<ClientCall::GetAccountInfo>({first}).AccountInfo.value();
    EXPECT_TRUE(links.HasGooglePlayGames && links.HasCustomId && !links.HasApple);

    EXPECT_TRUE(backend.LogIn("second device").NewlyCreated);
    // The credential leads to the first account although the second device is logged in. Call does
    // not switch the session, so the link attempted below is still made by the second account.
    EXPECT_EQ(backend.Call<ClientCall::LoginWithGooglePlayGamesServices>({{}, "code"}).PlayFabId, first);
    // The same code under another service finds nobody: credentials of different kinds are kept
    // apart.
    EXPECT_EQ(backend.ErrorOf<ClientCall::LoginWithApple>({{}, "code"}), BackendErrorCode::AccountNotFound);
    EXPECT_EQ(backend.ErrorOf<ClientCall::LinkGooglePlayGamesServicesAccount>({{}, "code"}),
              BackendErrorCode::LinkedToAnotherAccount);

    const std::string second = backend.playerID;
    // With ForceLink the device's id moves from the first account to the one logged in, and the
    // login below follows it.
    backend.Call<ClientCall::LinkCustomID>({{.ForceLink = true}, "device"});
    EXPECT_EQ(backend.LogIn("device").PlayFabId, second);
}

TEST(Login, ADeviceThatLostItsIdGetsBackTheCareerItFollowedAndNotTheGuestCareerLeftBehind)
{
    TestBackend backend;
    const std::string guest = backend.playerID;
    // The request may create an account, and it must do so here, because the career's own device
    // is already known by another credential.
    const auto apple = backend.Call<ClientCall::LoginWithApple>({{true}, "code"});
    ASSERT_NE(apple.PlayFabId, guest);
    // Both are switched by hand so that the setup and the link below act for the new account and
    // not for the guest.
    backend.playerID = apple.PlayFabId;
    backend.sessionTicket = apple.SessionTicket;
    backend.Call<AzureFunction::RequestNewGameUserDataSetup>();
    // The device follows the account logged in last, and the guest career keeps no credential.
    backend.Call<ClientCall::LinkCustomID>({{.ForceLink = true}, "device"});

    backend.server->RecoverGuest("new device");
    const auto login = backend.LogIn("new device");
    // A login with an unknown id makes a new account, so false here shows that the recovery had
    // tied the id to an existing career.
    EXPECT_FALSE(login.NewlyCreated);
    EXPECT_EQ(login.PlayFabId, apple.PlayFabId);
}

TEST(Login, AFileThatHasLostEveryCredentialIsDamageAndNeverGetsAClubBesideItsCareers)
{
    TestBackend backend;
    backend.LogIn("second device");
    backend.Call<AzureFunction::RequestNewGameUserDataSetup>();
    // The server is closed first, so that its store does not have the database open while another
    // connection changes it.
    backend.server.reset();
    backend::Database(backend.folder.PathOf(Store::kFileName).string()).Run("DELETE FROM credentials");
    backend.Restart();

    // Two careers, and nothing says which one was the device's.
    backend.server->RecoverGuest("new device");
    // The login is refused although it asks for an account to be created, because a new club would
    // stand beside two careers that may belong to the player.
    EXPECT_EQ(backend.ErrorOf<ClientCall::LoginWithCustomID>({{true}, "", "new device"}),
              BackendErrorCode::CareerDamaged);
    backend.Restart();
    // Counted after another restart, so it is the stored accounts that are still two.
    EXPECT_EQ(backend.server->store().Accounts().size(), 2u);
}

TEST(Login, OthersSeeOnlyThePublicPartOfAnAccountAndNobodySeesTheBackendsOwnRecords)
{
    TestBackend backend;
    const std::string owner = backend.playerID;
    backend.Call<AzureFunction::SetFirebaseToken>({{}, "token"});
    backend.Call<AzureFunction::UpdateCountryTag>({{}, "Country_12"});
    // The four records show three levels of access: Account and Balances go to nobody,
    // TutorialPlayerData only to its owner, and TeamUserData to other players too. Keys that may
    // not be seen are left out of the answer without an error.
    const GetUserDataRequest records{owner, {"Account", "Balances", "TeamUserData", "TutorialPlayerData"}};
    const GetPlayerProfileRequest profile{owner, {.ShowTags = true, .ShowPushNotificationRegistrations = true}};

    EXPECT_THAT(backend.Call<ClientCall::GetUserReadOnlyData>(records).Data,
                ElementsAre(Key("TeamUserData"), Key("TutorialPlayerData")));
    EXPECT_EQ(backend.Call<ClientCall::GetPlayerProfile>(profile).Profile->PushNotificationRegistrations.size(), 1u);

    backend.LogIn("second device");
    // The same request now comes from another player's session, and the owner's tutorial record
    // drops out.
    EXPECT_THAT(backend.Call<ClientCall::GetUserReadOnlyData>(records).Data, ElementsAre(Key("TeamUserData")));
    const auto seen = backend.Call<ClientCall::GetPlayerProfile>(profile).Profile;
    // The constraints still ask for the push registrations. Another player gets an empty list,
    // while the country tag stays visible.
    EXPECT_TRUE(seen->PushNotificationRegistrations.empty() && !seen->Created);
    EXPECT_EQ(seen->Tags->at(0).TagValue, "Country_12");
    EXPECT_EQ(backend.ErrorOf<ClientCall::GetAccountInfo>({owner}), BackendErrorCode::NotAuthorised);
}

TEST(ClientVersion, AsksForAResetExactlyWhenThereIsNoCareer)
{
    TestBackend backend(TestBackend::Start::LoggedIn);
    EXPECT_TRUE(ReportVersion(backend, "2025.5.1").requiresGameReset);
    // The report is repeated because the first one records the version, and that record alone must
    // not count as a career.
    EXPECT_TRUE(ReportVersion(backend, "2025.5.1").requiresGameReset);
    EXPECT_EQ(backend.ErrorOf<AzureFunction::OnNewDayLogin>(), BackendErrorCode::InvalidRequest);

    backend.Call<AzureFunction::RequestNewGameUserDataSetup>();
    // The version was reported before the career existed, and the setup must keep it.
    EXPECT_EQ(backend.Read<ClientVersionUserData>().version, "2025.5.1");
    EXPECT_FALSE(ReportVersion(backend, "2025.5.1").requiresGameReset);

    backend.Call<AzureFunction::ClearPlayerUserData>();
    EXPECT_TRUE(ReportVersion(backend, "2025.5.1").requiresGameReset);
    // Clearing removes the career but leaves the account itself and the version it last reported.
    EXPECT_THAT(backend.Snapshot(), ElementsAre(Key("Account"), Key("ClientVersionUserData")));
}

TEST(ClientVersion, AnAcceptedUpdatePaysOnceAndTheRecordNeverGoesBack)
{
    TestBackend backend;
    ReportVersion(backend, "2025.5.10");
    EXPECT_TRUE(backend.Call<AzureFunction::RequestSoftUpdateVersion>().hasRequestedSoftUpdate);

    // The accepted update is paid for only when a newer version is reported, so the unchanged one
    // pays nothing yet.
    EXPECT_FALSE(ReportVersion(backend, "2025.5.10").financesResult);
    EXPECT_EQ(ReportVersion(backend, "2025.6.0").financesResult.value().moneyAmount, 1300);
    // Going back to an older version pays nothing and leaves the recorded version at 2025.6.0.
    EXPECT_FALSE(ReportVersion(backend, "2025.5.10").financesResult);
    EXPECT_EQ(backend.Read<ClientVersionUserData>().version, "2025.6.0");
    // The first payment used up the accepted request, so a further update without a new request
    // pays nothing.
    EXPECT_FALSE(ReportVersion(backend, "2025.7.0").financesResult);
}

TEST(NewDayLogin, CountsADayOnceAndRestartsTheCalendarOnlyWhenItsRewardsAreTaken)
{
    TestBackend backend;
    const int days = static_cast<int>(FreeRewardDesignData::instance()->dailyLoginRewards.size());
    // Logins are two days apart, so a missed day must neither reset the calendar nor be counted.
    // The loop runs one login past the last reward to reach the point where the counter stops.
    for (int day = 0; day <= days; ++day, backend.clock.Advance(48h))
        for (int resend = 0; resend < 2; ++resend)
        {
            const auto result = backend.Call<AzureFunction::OnNewDayLogin>();
            EXPECT_TRUE(result.playerUserData->HasLoggedInToday(backend.now()));
            EXPECT_EQ(result.playerUserData->GetStat(StatType::AllTimeStats, PlayerStatsEnum::DaysLoggedIn), day + 1);
            // The counter is an index that waits at the last reward: if there were 7 rewards, it
            // would go from 0 to 6 and still be 6 at the eighth login.
            EXPECT_EQ(result.freeRewardUserData->dailyLoginCounter, std::min(day, days - 1));
        }

    // Filling the list to its full length marks all rewards as taken. The loop has already moved
    // the clock on, so the next login is on a new day and starts again at 0.
    backend.With([&](Career& career) { career.Edit<FreeRewardUserData>().claimedDailyLogin.resize(days); });
    const auto rewards = backend.Call<AzureFunction::OnNewDayLogin>().freeRewardUserData;
    EXPECT_EQ(rewards->dailyLoginCounter, 0);
    EXPECT_EQ(rewards->GetUnclaimedFreeLoginRewardsAvailable(), 1);
}

TEST(PersonalData, TheExportHoldsTheRecordsAndTheAddress)
{
    TestBackend backend;
    backend.Call<ClientCall::AddOrUpdateContactEmail>({"someone@example.org"});
    backend.Call<AzureFunction::GDPR_ExportAccount>();

    // The export is written as a JSON file into the backend's folder, named after the player and
    // with one member for each record.
    const Json copy = Json::Parse(backend.folder.Read("personal-data-" + backend.playerID + ".json").value());
    EXPECT_EQ(copy["Account"]["contactEmail"].AsString(), "someone@example.org");
    EXPECT_EQ(copy["TeamUserData"]["name"].AsString(), backend.Read<TeamUserData>().name);
}

TEST(PersonalData, AnAccountIsDeletedAfterItsGracePeriodUnlessThePlayerWithdraws)
{
    TestBackend backend;
    backend.Call<AzureFunction::GDPR_RequestAccountDeletion>();
    EXPECT_EQ(backend.Call<AzureFunction::GDPR_CancelAccountDeletionRequest>().deletionTimestamp, 0);
    // Well past the time at which the withdrawn request would have fallen due, the device must
    // still find its old account.
    backend.clock.Advance(2 * tuning::kDeletionGracePeriod);
    EXPECT_FALSE(backend.LogIn().NewlyCreated);

    const DateTime due = FromTicks(backend.Call<AzureFunction::GDPR_RequestAccountDeletion>().deletionTimestamp);
    // One second before the deletion is due the account still opens, and the login carries the
    // record of the pending deletion. Its ticket is kept for the check at the end.
    backend.clock.SetUtcNow(due - 1s);
    const auto lastLogin = backend.LogIn();
    EXPECT_THAT(lastLogin.Payload.UserReadOnlyData, ElementsAre(Key("GDPR_DeletionUserData")));

    // The due moment itself already counts as past the grace period: the same device now gets a
    // new account that holds nothing but its Account record.
    backend.clock.SetUtcNow(due);
    EXPECT_TRUE(backend.LogIn().NewlyCreated);
    EXPECT_THAT(backend.Snapshot(), ElementsAre(Key("Account")));
    // A ticket issued to the deleted account must not work any more, even though its device has an
    // account again.
    backend.sessionTicket = lastLogin.SessionTicket;
    EXPECT_EQ(backend.ErrorOf<ClientCall::GetUserInventory>(), BackendErrorCode::NotAuthenticated);
}

TEST(Login, ASignInLostWithEveryCredentialOfTheFileFindsTheCareerThatTheDeviceFoundAgain)
{
    TestBackend backend;
    const std::string career = backend.playerID;
    backend.Call<ClientCall::LinkGooglePlayGamesServicesAccount>({{}, "code"});
    backend.server.reset();
    backend::Database(backend.folder.PathOf(Store::kFileName).string()).Run("DELETE FROM credentials");
    backend.Restart();

    // A device that signs in with the games service logs in with it first, once its id has been given back.
    backend.server->RecoverGuest("device");
    // The request may create an account, so only the recovery keeps this login from starting a
    // second club.
    const auto login = backend.Call<ClientCall::LoginWithGooglePlayGamesServices>({{true}, "code"});
    EXPECT_FALSE(login.NewlyCreated);
    EXPECT_EQ(login.PlayFabId, career);
    // The whole list is compared, to show that no empty account was left beside the career.
    EXPECT_EQ(backend.server->store().Accounts(), std::vector<std::string>{career});
    // Only the start's login: a sign-in later on is another player's, with a club of its own.
    EXPECT_TRUE(backend.Call<ClientCall::LoginWithApple>({{true}, "token"}).NewlyCreated);
}
