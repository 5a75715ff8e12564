/*
 * Holds the single `Databases` object and turns a resource's text into the JSON that
 * `LoadDatabase` reads.
 */
#include "model/databases/LoadDatabase.h"

#include "foundation/util/Debug.h"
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
    if (!text)
    {
        Debug::LogWarningCat(resourceName, " is missing");
        return nullptr;
    }
    try
    {
        return Json::Parse(*text);
    }
    catch (const JsonError& error)
    {
        // The parser's message doesn't know its source, so the resource name is put in front.
        throw JsonError(std::string(resourceName) + ": " + error.what());
    }
}

}
