#include "backend/career/Career.h"

#include "backend/Calendar.h"
#include "backend/Handlers.h"
#include "backend/career/Account.h"
#include "backend/career/OwnRecords.h"
#include "backend/store/ParsedEntries.h"
#include "backend/store/Store.h"
#include "backend/store/StoreError.h"
#include "contract/functions/AccountRecords.h"
#include "foundation/util/TextHash.h"
#include "model/competitions/LeagueTeamData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/save/SaveData.h"
#include "model/save/SaveRecords.h"
#include "model/save/TutorialPlayerData.h"
#include "model/team/Team.h"
#include "platform/core/Guid.h"

#include <fmt/ranges.h>

#include <limits>

namespace backend
{

using namespace model;

namespace
{

bool OutlivesCareer(std::string_view entry)
{
    return entry == Account::kRecordName || entry == ClientVersionUserData::kRecordName ||
           entry == contract::GDPR_DeletionUserData::kRecordName;
}

/// The records that a new career stores at once, and that no call removes.
std::vector<std::string> RecordsOfEveryCareer()
{
    std::vector<std::string> names{
        std::string(CareerDays::kRecordName),           std::string(Balances::kRecordName),
        std::string(LeagueTeamData::kRecordName),       std::string(TutorialPlayerData::kRecordName),
        std::string(TutorialPackUserData::kRecordName), CricketerCollection::KeyOf(0)};
    for (const SaveData::Entry& entry : SaveData::Entries())
        if (entry.name != CupUserData::kRecordName && entry.name != ClientVersionUserData::kRecordName)
            names.emplace_back(entry.name);
    return names;
}

/// Whether each value that was stored is of the kind that the record writes there. Reading lets a list stand for an
/// empty object and a number for a moment, so the value that is read could be a default that hides what was lost.
bool HasShapeOf(const Json& stored, const Json& written)
{
    const auto kindOf = [](const Json& json) {
        return json.IsNull()     ? 0
               : json.IsBool()   ? 1
               : json.IsNumber() ? 2
               : json.IsString() ? 3
               : json.IsArray()  ? 4
                                 : 5;
    };
    if (stored.IsNull())
        return true;
    if (kindOf(stored) != kindOf(written))
        return false;
    if (stored.IsArray())
        return stored.AsArray().size() == written.AsArray().size() &&
               std::ranges::equal(stored.AsArray(), written.AsArray(), HasShapeOf);
    if (stored.IsObject())
        return std::ranges::all_of(stored.AsObject(), [&](const auto& member) {
            const Json* counterpart = written.Find(member.first);
            return !counterpart || HasShapeOf(member.second, *counterpart);
        });
    return true;
}

/// Throws a `StoreError` when the stored record is there and is not one of its type.
template <class T>
void ReadAs(const std::map<std::string, std::string>& stored, const std::string& path,
            const std::string& name = std::string(T::kRecordName))
{
    const auto entry = stored.find(name);
    if (entry == stored.end())
        return;
    std::string problem;
    try
    {
        const Json json = Json::Parse(entry->second);
        // A record stored as nothing would read as a new one, as if it had been lost.
        if (json.IsNull())
            problem = "it holds nothing";
        else if (!HasShapeOf(json, ToJson(FromJson<T>(json))))
            problem = "a value is of the wrong kind";
    }
    catch (const JsonError& error)
    {
        problem = error.what();
    }
    if (!problem.empty())
        throw StoreError(StoreError::Kind::Damaged, path, fmt::format("{} cannot be read: {}", name, problem));
}

/// The squad record's text, and the text of the collection that mirrors its cards.
struct SquadTexts
{
    std::string record;
    std::string collection;
};

/// Writes the cards once for both texts. A value's text is the same on its own as within an object.
SquadTexts TextsOfSquad(const Json& record)
{
    constexpr std::string_view kCards = "players";
    std::string members;
    std::string cards = Json().Dump();
    for (const auto& [name, value] : record.AsObject())
    {
        std::string text = value.Dump();
        members += (members.empty() ? "" : ",") + Json(name).Dump() + ":" + text;
        if (name == kCards)
            cards = std::move(text);
    }
    return {"{" + members + "}", "{" + Json(kCards).Dump() + ":" + cards + "}"};
}

}

bool Career::exists()
{
    return Has<CareerDays>();
}

std::vector<std::string> Career::LostRecords(Store& store, std::string_view account)
{
    static const std::vector<std::string> required = RecordsOfEveryCareer();
    const std::vector<std::string> stored = store.EntryNames(account);
    std::vector<std::string> lost;
    if (std::ranges::all_of(stored, OutlivesCareer))
        return lost;
    for (const std::string& name : required)
        if (std::ranges::count(stored, name) == 0)
            lost.push_back(name);
    return lost;
}

void Career::CheckReadable()
{
    CheckReadable(mWorld.store, mID);
}

void Career::CheckReadable(Store& store, std::string_view account)
{
    const std::map<std::string, std::string> stored = store.ReadEntries(account);
    const auto readAll = [&]<class... T>(const std::shared_ptr<T>&...) { (ReadAs<T>(stored, store.path()), ...); };
    SaveData().VisitFields(readAll);
    readAll(std::shared_ptr<Account>(), std::shared_ptr<CareerDays>(), std::shared_ptr<Balances>(),
            std::shared_ptr<contract::GDPR_DeletionUserData>(), std::shared_ptr<LeagueTeamData>(),
            std::shared_ptr<TutorialPlayerData>(), std::shared_ptr<TutorialPackUserData>());
    readAll(std::shared_ptr<StoreOrders>(), std::shared_ptr<LastOpening>(), std::shared_ptr<LastTrade>(),
            std::shared_ptr<QuickMatchTicket>(), std::shared_ptr<LeagueZone>(), std::shared_ptr<AuctionPurchases>(),
            std::shared_ptr<SidesAtStart>());
    ReadAs<CricketerCollection>(stored, store.path(), CricketerCollection::KeyOf(0));

    // Joining a league stores the zone whose evenings time its rounds. Without it the next season would be timed by
    // another zone's clock.
    const auto league = stored.find(std::string(LeagueUserData::kRecordName));
    if (league != stored.end() && !stored.contains(std::string(LeagueZone::kRecordName)) &&
        FromJson<LeagueUserData>(Json::Parse(league->second)).Progress() != LeagueProgress::LeagueStart)
        throw StoreError(StoreError::Kind::Damaged, store.path(), "the career has lost LeagueZone");
}

void Career::CheckWhole()
{
    if (const std::vector<std::string> lost = LostRecords(mWorld.store, mID); !lost.empty())
        throw StoreError(StoreError::Kind::Damaged, mWorld.store.path(),
                         fmt::format("the career has lost {}", fmt::join(lost, ", ")));
}

Random& Career::random()
{
    if (!mRandom)
        mRandom.emplace(TextHash(NewUid()));
    return *mRandom;
}

int64_t Career::NextSerial()
{
    int64_t& serial = Edit<Account>().serial;
    // The count starts at nothing and no account comes near the end of its range: any other is a damaged record, and
    // counting on from it would overflow or hand out ids again.
    if (serial < 0 || serial == std::numeric_limits<int64_t>::max())
        throw StoreError(StoreError::Kind::Damaged, mWorld.store.path(), "Account cannot be counted on");
    return ++serial;
}

std::string Career::NewUid()
{
    return GuidFromName(mID + "#" + std::to_string(NextSerial()));
}

std::shared_ptr<SaveData> Career::Save()
{
    const auto share = [this]<class T>(std::shared_ptr<T>& field) {
        if (Has<T>())
            field = Share<T>();
    };
    const auto save = std::make_shared<SaveData>();
    save->VisitFields([&](auto&... fields) { (share(fields), ...); });
    return save;
}

std::unique_ptr<Team> Career::BuildTeam()
{
    return BuildTeam(Save());
}

std::unique_ptr<Team> Career::BuildTeam(std::shared_ptr<SaveData> records)
{
    auto team = std::make_unique<Team>();
    team->playfabID = mID;
    team->isPlayerTeam = team->isOwnedByPlayer = true;
    team->OnSaveData(std::move(records));
    team->squadManager.GenerateCricketers();
    return team;
}

void Career::Erase()
{
    std::erase_if(mSlots, [](const auto& slot) { return !OutlivesCareer(slot.first); });
    for (const auto& [name, json] : mWorld.store.ReadEntries(mID))
        if (!OutlivesCareer(name))
            mWorld.store.DeleteEntry(mID, name);
}

void Career::CatchUp()
{
    if (!exists())
        return;
    mWorld.handlers.Raise(CareerEvent::CallStarting, *this);

    const DateTime lastDay = Read<CareerDays>().today;
    if (StartOfDay(now()) <= lastDay)
        return;

    const bool isNewWeek = StartOfWeek(now()) > lastDay;
    if (isNewWeek)
        mWorld.handlers.Raise(CareerEvent::WeekEnding, *this);

    Edit<CareerDays>().today = StartOfDay(now());
    stats().Restart(StatType::DailyStats);
    if (StartOfMonth(now()) > lastDay)
        stats().Restart(StatType::MonthlyStats);
    if (isNewWeek)
    {
        stats().Restart(StatType::WeeklyStats);
        mWorld.handlers.Raise(CareerEvent::WeekStarted, *this);
    }
    mWorld.handlers.Raise(CareerEvent::DayStarted, *this);
}

void Career::Finish()
{
    const bool hasChanged = std::ranges::any_of(mSlots, [](const auto& slot) { return slot.second.isEdited; });
    if (hasChanged && exists())
        mWorld.handlers.Raise(CareerEvent::Changed, *this);
    WriteBack();
}

Career::Slot& Career::Load(std::string_view name, Format format)
{
    if (const auto loaded = mSlots.find(name); loaded != mSlots.end())
        return loaded->second;

    Slot slot{format, mWorld.store.ReadEntry(mID, name)};
    try
    {
        if (!slot.stored)
            slot.record = format.read(Json());
        else if (const Json* parsed = mWorld.parsedEntries.Find(mID, name, *slot.stored))
            slot.record = format.read(*parsed);
        else
        {
            Json json = Json::Parse(*slot.stored);
            slot.record = format.read(json);
            mWorld.parsedEntries.Keep(mID, name, *slot.stored, std::move(json));
        }
    }
    catch (const JsonError&)
    {
        throw StoreError(StoreError::Kind::Damaged, mWorld.store.path(), std::string(name) + " cannot be read");
    }
    return mSlots.emplace(name, std::move(slot)).first->second;
}

void Career::WriteBack()
{
    for (auto& [name, slot] : mSlots)
    {
        if (!std::exchange(slot.isEdited, false))
            continue;
        Json json = slot.format.write(slot.record.get());
        // The client builds its squad from the collections. There is one, and it always mirrors the squad record.
        const bool isSquad = name == SquadUserData::kRecordName;
        SquadTexts texts = isSquad ? TextsOfSquad(json) : SquadTexts{json.Dump()};
        if (texts.record == slot.stored)
            continue;

        mWorld.store.WriteEntry(mID, name, texts.record);
        if (isSquad)
            mWorld.store.WriteEntry(mID, CricketerCollection::KeyOf(0), texts.collection);
        mWorld.parsedEntries.KeepWritten(mID, name, texts.record, std::move(json));
        slot.stored = std::move(texts.record);
    }
}

}
