/*
 * Stores named values for materials in one shared map and signals each write.
 */
#include "presentation/graphics/ShaderGlobals.h"

namespace presentation
{

ShaderGlobals& ShaderGlobals::instance()
{
    static ShaderGlobals globals;
    return globals;
}

void ShaderGlobals::Set(const std::string& name, const Value& value)
{
    mValues[name] = value;
    OnSet(name);
}

}
