#pragma once

#include <cstdint>
#include <string>

/// The text variables: what a text's placeholders and a criteria expression read. Set them just before the lookup;
/// each keeps its value until the next writer. Every thread has its own.
///
/// The model adds the variables that hold teams, people and challenges to this namespace.
namespace StringVariableParser
{

inline thread_local int64_t longValue = 0;
/// {Number}
inline thread_local int intValue1 = 0;
/// {Number2}
inline thread_local int intValue2 = 0;
/// {Number3}
inline thread_local int intValue3 = 0;
/// {FloatingPoint} and {Percentage}
inline thread_local float floatValue1 = 0;
/// {String1}, {String}, {Variable}, {TraitName} and {TeamName}
inline thread_local std::string stringValue1;
/// {String2} and {DilemmaImpact}
inline thread_local std::string stringValue2;
/// {String3}
inline thread_local std::string stringValue3;
/// {String4}
inline thread_local std::string stringValue4;
inline thread_local bool isHomeTeam = false;
/// The store item that `IsPermanentBundle` asks about.
inline thread_local std::string storeItemID;

}
