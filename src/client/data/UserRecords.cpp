/*
 * Turns a delivered text into a record, either alone or as one field of an otherwise unfilled
 * save, for `ReadUserRecord`.
 */
#include "client/data/UserRecords.h"

#include "contract/functions/AccountRecords.h"
#include "foundation/json/Serialise.h"
#include "model/competitions/LeagueTeamData.h"

namespace client::detail
{

template <class T>
std::shared_ptr<T> ReadBesideSave(std::string_view text)
{
    return Deserialise<std::shared_ptr<T>>(text, JsonRules::KVOSerializationStrategy);
}

// The template's body is visible only here, so a type added to `RecordBesideSave` needs its own
// line, or its callers will not link.
template std::shared_ptr<model::TutorialPlayerData> ReadBesideSave(std::string_view);
template std::shared_ptr<model::TutorialPackUserData> ReadBesideSave(std::string_view);
template std::shared_ptr<model::LeagueTeamData> ReadBesideSave(std::string_view);
template std::shared_ptr<contract::GDPR_DeletionUserData> ReadBesideSave(std::string_view);

// A name that matches no entry is no error: the save comes back unfilled.
model::SaveData ReadIntoSave(std::string_view recordName, std::string_view text)
{
    model::SaveData save;
    for (const model::SaveData::Entry& entry : model::SaveData::Entries())
        if (entry.name == recordName)
            entry.Read(save, text);
    return save;
}

}
