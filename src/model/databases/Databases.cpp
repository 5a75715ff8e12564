#include "model/databases/LoadDatabase.h"

#include "platform/core/Resources.h"

namespace model
{

const Databases& Databases::instance()
{
    static const Databases databases;
    return databases;
}

Json ReadDatabaseJson(std::string_view resourceName)
{
    const std::optional<std::string> text = ReadResource(resourceName);
    try
    {
        return text ? Json::Parse(*text) : Json();
    }
    catch (const JsonError& error)
    {
        throw JsonError(std::string(resourceName) + ": " + error.what());
    }
}

}
