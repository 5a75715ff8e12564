#pragma once

#include <string>
#include <typeinfo>

inline namespace foundation
{

/// A class's name without its namespaces, for logs and crash reports.
std::string ClassName(const std::type_info& type);

}
