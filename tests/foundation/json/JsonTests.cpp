#include "foundation/json/Json.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace
{

// Stored records are compared and kept by their text, so the text of a value must never change.
TEST(Json, IsWrittenOnOneLineExactlyAsStoredRecordsHoldIt)
{
    const std::pair<Json, std::string> cases[] = {
        {Json(), "null"},
        {Json(true), "true"},
        {Json(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Json(0.1f), "0.1"},
        {Json(0.38), "0.38"},
        {Json(1.0), "1.0"},
        {Json(-0.0), "-0.0"},
        {Json(1e15), "1e+15"},
        {Json(123456.0), "123456.0"},
        {Json(1e16), "1e+16"},
        {Json(1e-5), "1e-05"},
        {Json(0.0001), "0.0001"},
        {Json(std::nan("")), "null"},
        {Json("tab\there\nquote\" back\\ \b\f\r"), R"("tab\there\nquote\" back\\ \b\f\r")"},
        {Json(std::string("\x01\x1f\x7f", 3)), "\"\\u0001\\u001f\x7f\""},
        {Json("caf\xc3\xa9 \xe2\x82\xac"), "\"caf\xc3\xa9 \xe2\x82\xac\""},
        {Json("bad \xff byte"), "\"bad \xef\xbf\xbd byte\""},
        {Json(Json::Array{}), "[]"},
        {Json(Json::Object{}), "{}"},
        {Json(Json::Object{{"b", 1}, {"a", Json::Array{true, nullptr, "x"}}, {"quo\"te", Json::Object{{"", 2.5}}}}),
         R"({"b":1,"a":[true,null,"x"],"quo\"te":{"":2.5}})"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(value.Dump(), text);
        if (value.IsObject() || value.IsArray())
        {
            EXPECT_EQ(Json::Parse(value.Dump()), value) << text;
        }
    }
    EXPECT_EQ(Json(Json::Object{{"a", Json::Array{1}}}).Dump(2), "{\n  \"a\": [\n    1\n  ]\n}");
}

}
