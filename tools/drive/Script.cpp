/*
 * Turns a script's text into steps, one for each line that holds a word and is not a comment.
 * ReadScript takes the file line by line and hands each to Split, which cuts at whitespace but
 * keeps quoted text whole.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <fstream>

namespace drive
{

namespace
{

std::vector<std::string> Split(const std::string& text, int line)
{
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();)
    {
        if (std::isspace(static_cast<unsigned char>(text[at])))
        {
            ++at;
            continue;
        }
        if (text[at] == '"')
        {
            // The closing quote ends the word even with no space after it: say "a b"c gives say, a
            // b and c. A pair of quotes with nothing between gives an empty word.
            const size_t end = text.find('"', at + 1);
            if (end == text.npos)
                throw ScriptError(fmt::format("line {}: a quote is not closed", line));
            words.push_back(text.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

}

std::vector<Step> ReadScript(const std::filesystem::path& file)
{
    std::ifstream input(file);
    if (!input)
        throw ScriptError("cannot read " + file.string());
    std::vector<Step> steps;
    std::string text;
    for (int line = 1; std::getline(input, text); ++line)
    {
        std::vector<std::string> words = Split(text, line);
        // The empty test comes first, as front() needs a word.
        if (words.empty() || words.front().starts_with('#'))
            continue;
        Step step{.line = line, .word = words.front()};
        step.arguments.assign(words.begin() + 1, words.end());
        steps.push_back(std::move(step));
    }
    return steps;
}

}
