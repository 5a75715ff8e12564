/*
 * Sends requests as raw JSON to fix the line between contents that the backend takes and contents
 * that it refuses. Small builders make the bodies, and a table pairs each forged one with a
 * description that is printed on failure. A refused request must leave the career's snapshot
 * equal, and the later tests send similar but proper values, so that a rule which refused
 * everything would not pass.
 */
#include "backend/TestBackend.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;

namespace
{

using Send = std::function<BackendErrorCode(TestBackend&)>;

// Keeps the request and returns a function that sends it to whichever backend it is given. The
// table can so be built once while each case runs on a backend of its own. The body goes out as
// JSON, which lets it hold values that the typed request could not express.
template <auto Name>
Send Forged(Json request)
{
    return [request = std::move(request)](TestBackend& backend) { return backend.ErrorOfJson<Name>(request); };
}

// The pairs are written out as given, without sorting or merging, so a list such as {1, 2}, {1, 3}
// really yields tutorial 1 twice. The list sits two levels deep, in a "data" member inside
// another.
Json TutorialRecord(const std::vector<std::pair<int, int>>& tutorialsAndSteps)
{
    Json::Array data;
    for (const auto& [id, step] : tutorialsAndSteps)
        data.push_back(Json::Object{{"tutorialID", id}, {"lastStepId", step}, {"complete", false}});
    return Json::Object{{"data", Json::Object{{"data", std::move(data)}}}};
}

// The ids run from 0 upwards without a repeat, so the record is not refused for naming a tutorial
// twice.
Json TutorialRecordOf(int tutorials)
{
    std::vector<std::pair<int, int>> tutorialsAndSteps;
    for (int id = 0; id < tutorials; ++id)
        tutorialsAndSteps.emplace_back(id, 0);
    return TutorialRecord(tutorialsAndSteps);
}

// Puts a card into the career on the server's side and returns its uid, so that a listing is not
// refused for want of a card to sell.
std::string SellableCard(TestBackend& backend)
{
    const PlayerDatabaseEntry& player = Databases::instance().playerDatabase().basePlayers.front();
    return backend.With([&](Career& career) { return career.cards().Add(player).uid; });
}

}

TEST(ForgedRequests, AreRefusedWithTheCareerUnchanged)
{
    // The direction mark in two of the cases, U+202E, makes the text after it display from right
    // to left, so a reader would see something other than what is stored.
    const struct
    {
        std::string_view what;
        Send send;
    } cases[] = {
        {"a tutorial record of 200,000 tutorials",
         Forged<AzureFunction::UpdateTutorialData>(TutorialRecordOf(200'000))},
        {"a tutorial twice", Forged<AzureFunction::UpdateTutorialData>(TutorialRecord({{1, 2}, {1, 3}}))},
        {"a tutorial before its first step", Forged<AzureFunction::UpdateTutorialData>(TutorialRecord({{1, -5}}))},
        {"an address with a control character",
         Forged<ClientCall::AddOrUpdateContactEmail>(Json::Object{{"EmailAddress", "some\x01one@example.org"}})},
        {"an address with a direction mark",
         Forged<ClientCall::AddOrUpdateContactEmail>(Json::Object{{"EmailAddress", "\u202Egro.elpmaxe@enoemos"}})},
        {"text around an address",
         Forged<ClientCall::AddOrUpdateContactEmail>(Json::Object{{"EmailAddress", "Write to me at a@b.org please"}})},
        {"two at signs",
         Forged<ClientCall::AddOrUpdateContactEmail>(Json::Object{{"EmailAddress", "a@b@example.org"}})},
        {"an address without a host",
         Forged<ClientCall::AddOrUpdateContactEmail>(Json::Object{{"EmailAddress", "a@b"}})},
        {"a language tag with marks",
         Forged<AzureFunction::UpdateLanguageTag>(Json::Object{{"languageTag", "Language_\u202E\x01"}})},
        {"a language the game does not speak",
         Forged<AzureFunction::UpdateLanguageTag>(Json::Object{{"languageTag", "Language_Dutch"}})},
    };
    for (const auto& c : cases)
    {
        // A new backend for each case keeps one request's effects out of the next one's snapshot.
        TestBackend backend;
        const auto before = backend.Snapshot();
        // Any error will do; the test fixes that the request is refused, not with which code.
        EXPECT_NE(c.send(backend), BackendErrorCode::Success) << c.what;
        EXPECT_EQ(backend.Snapshot(), before) << c.what;
    }
}

TEST(ForgedRequests, APriceWrittenAsTextListsNothing)
{
    TestBackend backend;
    const std::string uid = SellableCard(backend);
    const auto before = backend.Snapshot();
    // The two listings differ only in the JSON type of the price, so the text "100" must be what
    // gets the first one refused.
    const auto list = [&](Json price) {
        return backend.ErrorOfJson<AzureFunction::RequestAuctionPlayer>(
            Json::Object{{"playerID", uid}, {"variant", "Base"}, {"price", std::move(price)}});
    };
    EXPECT_NE(list("100"), BackendErrorCode::Success);
    EXPECT_EQ(backend.Snapshot(), before);
    EXPECT_EQ(list(100), BackendErrorCode::Success);
    // The accepted listing does change the snapshot, which shows that the comparison above would
    // have noticed one.
    EXPECT_NE(backend.Snapshot(), before);
}

TEST(ForgedRequests, WhatTheGameSendsIsStillTaken)
{
    TestBackend backend;
    // A last step of -1 is accepted, unlike the -5 refused above, so the rule cannot simply be
    // that steps are never negative.
    EXPECT_EQ(backend.ErrorOfJson<AzureFunction::UpdateTutorialData>(TutorialRecord({{1, 7}, {21, -1}})),
              BackendErrorCode::Success);
    // Tags, apostrophes and a quoted name with a space are all legal before the at sign, so a
    // stricter check would turn real addresses away.
    for (const std::string_view address : {"someone@example.org", "first.last+tag@mail.example.co.uk",
                                           "o'neill@example.ie", "\"sam carter\"@example.com"})
        EXPECT_EQ(backend.ErrorOfJson<ClientCall::AddOrUpdateContactEmail>(Json::Object{{"EmailAddress", address}}),
                  BackendErrorCode::Success)
            << address;
    for (const std::string_view tag :
         {"Language_English", "Language_French", "Language_Italian", "Language_German", "Language_Spanish"})
        EXPECT_EQ(backend.ErrorOfJson<AzureFunction::UpdateLanguageTag>(Json::Object{{"languageTag", tag}}),
                  BackendErrorCode::Success)
            << tag;
}

TEST(ForgedRequests, ALongTextInATutorialRecordIsNotKept)
{
    TestBackend backend;
    const std::string text(5'000'000, 'x');
    // The long text is placed at each level of the request: in the version, beside the data,
    // within it and in the tutorial itself.
    const Json tutorial = Json::Object{{"tutorialID", 1}, {"lastStepId", 7}, {"complete", false}, {"note", text}};
    const Json request = Json::Object{
        {"version", text}, {"note", text}, {"data", Json::Object{{"note", text}, {"data", Json::Array{tutorial}}}}};
    EXPECT_EQ(backend.ErrorOfJson<AzureFunction::UpdateTutorialData>(request), BackendErrorCode::Success);
    // The request succeeds, so only the records can show that the text was dropped. The limit is a
    // fiftieth of the text's length, so a single kept copy would exceed it.
    for (const auto& [name, entry] : backend.Snapshot())
        EXPECT_LT(entry.size(), 100'000u) << name;
}
