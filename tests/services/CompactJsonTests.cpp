#include "services/core/CompactJson.h"

#include <gtest/gtest.h>

using services::CompactJson::Serialize;

// The events service checks each package's body against its checksum, so what it has always been sent stays as it was.
TEST(CompactJson, WritesPlainAsciiAndEachNumberInItsShortestForm)
{
    const struct
    {
        Json value;
        std::string_view text;
    } cases[] = {
        {Json::Object{{"amount", 250.0}, {"count", 7}, {"rate", 0.1}}, R"({"amount":250,"count":7,"rate":0.1})"},
        {Json::Array{-3.0, 1.5, 1e-05, 1e15, 1e20, 0.25f}, "[-3,1.5,1e-05,1000000000000000,1e+20,0.25]"},
        {Json::Array{true, false, nullptr, Json::Array{}, Json::Object{}}, "[true,false,null,[],{}]"},
        {"caf\xc3\xa9 \xf0\x9f\x98\x80", R"("caf\u00e9 \ud83d\ude00")"},
        {"a\"b\\c/\n\t\x01\x7f", R"("a\"b\\c/\n\t\u0001\u007f")"},
        {Json::Object{{"\xc3\xa9t\xc3\xa9", "x"}}, R"({"\u00e9t\u00e9":"x"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Serialize(c.value), c.text);
}
