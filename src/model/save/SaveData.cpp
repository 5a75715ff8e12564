/*
 * Moves a club's records between memory and the backend's named JSON entries. The list of fields
 * yields a table with one row per record, and both Parse and ToEntries walk that table, so they
 * need no code of their own for each type. The JsonCodec functions instead treat the save as a
 * single JSON object keyed by field name. Records are held by shared pointers, so a plain copy
 * shares them and Clone is needed for independent ones.
 */
#include "model/save/SaveData.h"

#include "foundation/json/Serialise.h"
#include "foundation/util/Debug.h"
#include "model/design/DesignData.h"
#include "model/save/SaveRecords.h"

namespace model
{

namespace
{

template <class T>
SaveData::Entry EntryOf(const std::shared_ptr<T>&)
{
    // The argument serves only to deduce T. The lambdas capture nothing, which lets them become
    // the plain function pointers of Entry.
    return {
        T::kRecordName,
        [](SaveData& save, std::string_view text) {
            save.Field<T>() = Deserialise<std::shared_ptr<T>>(text, JsonRules::KVOSerializationStrategy);
        },
        [](const SaveData& save) {
            const std::shared_ptr<T>& record = save.Field<T>();
            return record ? std::optional(Serialise(*record)) : std::nullopt;
        },
    };
}

template <class T>
void CreateIfAbsent(std::shared_ptr<T>& record)
{
    if (!record)
        record = std::make_shared<T>();
}

template <class T>
void StopSharing(std::shared_ptr<T>& record)
{
    if (record)
        record = std::make_shared<T>(*record);
}

const codec::FieldNames& SaveFieldNames()
{
    static const codec::FieldNames names = codec::SplitFieldNames(SaveData::kFieldNames);
    return names;
}

}

std::span<const SaveData::Entry> SaveData::Entries()
{
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> rows;
        // The temporary save has only null records; its fields are visited for their types. The
        // table is built on the first call and kept, so the returned span stays valid.
        SaveData().VisitFields([&](const auto&... fields) { rows = {EntryOf(fields)...}; });
        return rows;
    }();
    return entries;
}

void SaveData::Parse(const UserDataEntries& entries)
{
    // Reading into a fresh save leaves records without an entry absent instead of keeping their
    // old values. The current save is replaced only at the end, and the cup is carried over by
    // hand because the loop skips it.
    SaveData parsed;
    parsed.cupUserData = cupUserData;
    for (const Entry& entry : Entries())
    {
        const auto stored = entries.find(std::string(entry.name));
        // Cups are not offered, so a stored cup is passed over.
        if (stored == entries.end() || entry.name == CupUserData::kRecordName)
            continue;
        // Each entry has its own try block, so one unreadable record does not stop the rest from
        // loading.
        try
        {
            entry.Read(parsed, stored->second);
        }
        catch (const JsonError& error)
        {
            DebugUtility::LogExceptionSilent("Failed to parse: " + stored->first + ". data:" + stored->second, error);
        }
    }
    *this = std::move(parsed);
}

UserDataEntries SaveData::ToEntries() const
{
    UserDataEntries entries;
    for (const Entry& entry : Entries())
        if (std::optional<std::string> text = entry.Write(*this))
            entries.emplace(entry.name, std::move(*text));
    return entries;
}

SaveData SaveData::Clone() const
{
    // This copy still shares every record; StopSharing then gives the clone its own, and absent
    // records stay null.
    SaveData clone = *this;
    clone.VisitFields([](auto&... fields) { (StopSharing(fields), ...); });
    return clone;
}

void SaveData::Validate()
{
    CreateIfAbsent(leagueUserData);
    // The daily advert allowance comes from the design data, so a plain default record, with 0
    // watches, would not do.
    if (!quickMatchUserData)
        quickMatchUserData = std::make_shared<QuickMatchUserData>(
            QuickMatchUserData::CreateDefault(DesignData::instance()->quickMatchAdsPerDay));
    CreateIfAbsent(playerUserData);
    TeamUserData::Validate(teamUserData);
    TeamCustomisationUserData::Validate(teamCustomisationUserData);
    SquadUserData::Validate(squadUserData);
    CreateIfAbsent(freeRewardUserData);
    TacticsUserData::Validate(tacticsUserData);
}

CareerCupData* SaveData::careerCupData() const
{
    // The pointer leads into the cup record and lasts no longer than the cup held there.
    return cupUserData && cupUserData->careerCupData ? &*cupUserData->careerCupData : nullptr;
}

}

void JsonCodec<model::SaveData>::Read(const Json& json, model::SaveData& save, JsonRules rules)
{
    save.VisitFields([&](auto&... fields) { codec::ReadFields(json, model::SaveFieldNames(), {fields...}, rules); });
}

Json JsonCodec<model::SaveData>::Write(const model::SaveData& save)
{
    Json json = Json::Object{};
    // Copying the save copies pointers, not records.
    model::SaveData(save).VisitFields(
        [&](const auto&... fields) { codec::WriteFields(json, model::SaveFieldNames(), {fields...}); });
    return json;
}
