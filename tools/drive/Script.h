#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drive
{

/// One line of a script: its word and what follows, with quoted texts as single arguments.
struct Step
{
    int line = 0;
    std::string word;
    std::vector<std::string> arguments;
};

class ScriptError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// Reads a script. Blank lines and those that begin with "#" are skipped. Throws `ScriptError`.
std::vector<Step> ReadScript(const std::filesystem::path& file);

}
