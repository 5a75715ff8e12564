/*
 * Demangles a type's name and keeps what follows the last colon.
 */
#include "foundation/util/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

inline namespace foundation
{

std::string ClassName(const std::type_info& type)
{
    // The demangler's buffer comes from malloc, so free releases it; on failure it is null.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

}
