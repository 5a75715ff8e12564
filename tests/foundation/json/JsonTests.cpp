/*
 * Pins down, with examples written out by hand, the exact bytes Dump produces and what Parse makes
 * of a text. Values go through Dump and are compared with literal texts, and arrays and objects
 * are parsed again. A second test takes one array apart element by element, then checks that
 * malformed or too deeply nested texts throw JsonError.
 */
#include "foundation/json/Json.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace
{

// Stored records are compared and kept by their text, so the text of a value must never change.
TEST(Json, IsWrittenOnOneLineExactlyAsStoredRecordsHoldIt)
{
    // 1.0 keeps its point so that it reads back as a double, and 1e15 is already in exponent form
    // while 123456.0 is not.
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
        // Some single values cannot come back as they were: NaN is written as null and the byte
        // \xff as U+FFFD. Read-back is therefore checked on arrays and objects.
        if (value.IsObject() || value.IsArray())
        {
            EXPECT_EQ(Json::Parse(value.Dump()), value) << text;
        }
    }
    // An indent turns on line breaks, with two more spaces for each level.
    EXPECT_EQ(Json(Json::Object{{"a", Json::Array{1}}}).Dump(2), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(Json, IsReadAsTheGrammarHasItWithEveryNumberEscapeAndMistake)
{
    const Json read = Json::Parse(" [1, -0, 0.5, -1.5E2, 9223372036854775808, \"a\\/\\n\\u00e9\\ud83d\\ude00\", "
                                  "\"caf\xc3\xa9\", {\"k\": true, \"k\": null}] ");
    const Json::Array& values = read.AsArray();
    ASSERT_EQ(values.size(), 8u);
    // -0 without a point is the whole number 0 and loses its sign.
    EXPECT_TRUE(values[0].IsInteger() && values[1].IsInteger() && values[1].AsInteger() == 0);
    EXPECT_EQ(values[2].AsDouble(), 0.5);
    EXPECT_EQ(values[3].AsDouble(), -150.0);
    EXPECT_FALSE(values[3].IsInteger());
    // One more than the largest int64_t, so it is read as a double, which holds 2^63 exactly.
    EXPECT_EQ(values[4].AsDouble(), 9223372036854775808.0);
    EXPECT_EQ(values[5].AsString(), "a/\n\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(values[6].AsString(), "caf\xc3\xa9");
    // A repeated name is kept, and the last one counts.
    EXPECT_EQ(values[7].AsObject().size(), 2u);
    EXPECT_TRUE(values[7]["k"].IsNull());
    // A byte order mark before the document is skipped.
    EXPECT_EQ(Json::Parse("\xef\xbb\xbf{}"), Json(Json::Object{}));

    // Nearly every text breaks one rule of the grammar; the last is well formed but nested 101
    // deep.
    const std::string mistakes[] = {"",           "01",           "1.",
                                    ".5",         "+1",           "-",
                                    "1e",         "[1,]",         "{\"a\" 1}",
                                    "{\"a\":1,}", "tru",          "[1 2]",
                                    "{} x",       "\"ctl\x01\"",  "\"bad \\x\"",
                                    "\"open",     "\"bad \xff\"", std::string(101, '[') + std::string(101, ']')};
    for (const std::string& text : mistakes)
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    // One level less is accepted, so the limit lies at exactly 100.
    EXPECT_NO_THROW(Json::Parse(std::string(100, '[') + std::string(100, ']')));
}

}
