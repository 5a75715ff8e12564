/*
 * Checks that records keep their contents through JSON, with one table row for each entry of the
 * record list. A row holds plain functions that make default or filled JSON and pass JSON through
 * the record type, so the tests can loop without knowing the types. Filled records come from a
 * recursive filler, and results are compared as dumped text.
 */
#include "foundation/json/Serialise.h"

#include "AllRecords.h"
#include "support/LogCapture.h"

#include <set>

#include <gmock/gmock.h>

namespace
{

/// Gives every field of a record a value of its own, so that one that is dropped or mixed up shows.
class Filler
{
public:
    // The order of the branches matters: bool and int64_t are arithmetic too, so they must be
    // caught before the general case. With mCount at 7 that case gives 8.1, or 8 in an integer; it
    // never passes 100.1, so it fits an 8-bit type as well.
    template <class T>
    void Fill(T& value)
    {
        ++mCount;
        if constexpr (Record<T>)
            FillRecord(value);
        else if constexpr (std::is_same_v<T, bool>)
            value = !value;
        else if constexpr (std::is_same_v<T, int64_t>)
            value = ToTicks(kLatestDateTime) - mCount;
        else if constexpr (std::is_arithmetic_v<T>)
            value = static_cast<T>(mCount % 100 + 1.1);
        else if constexpr (std::is_same_v<T, std::string>)
            value = "é\"" + std::to_string(mCount);
        else if constexpr (std::is_same_v<T, DateTime>)
            value = kUnixEpoch + TimeSpan(mCount);
        else if constexpr (NamedEnum<T>)
            value = EnumValues<T>().back();
        else if (mDepth < kDeepest)
            FillContainer(value);
    }

private:
    // Ends the recursion for a record that holds its own type through a container. The outermost
    // record's fields are filled at depth 1, so containers in the sixth nested record keep their
    // defaults.
    static constexpr int kDeepest = 6;

    template <class T>
    void FillRecord(T& record)
    {
        // The base call restores mDepth before it returns, so inheritance uses up no level.
        if constexpr (!std::is_void_v<typename T::RecordBase>)
            FillRecord<typename T::RecordBase>(record);
        ++mDepth;
        record.VisitFields([&](auto&... field) { (Fill(field), ...); });
        --mDepth;
    }

    // Const is dropped because a shared_ptr may point to a const type, which still has to be
    // filled first.
    template <class T>
    std::remove_const_t<T> Make()
    {
        auto value = std::remove_const_t<T>();
        Fill(value);
        return value;
    }

    // Maps and lists gain one element, while pointers and optionals are replaced. A type that fits
    // no branch is left alone.
    template <class T>
    void FillContainer(T& value)
    {
        if constexpr (MapLike<T>)
            value.try_emplace(Make<typename T::key_type>(), Make<typename T::mapped_type>());
        else if constexpr (requires { typename T::weak_type; })
            value = std::make_shared<typename T::element_type>(Make<typename T::element_type>());
        else if constexpr (requires { value.has_value(); })
            value = Make<typename T::value_type>();
        else if constexpr (requires { value.pop_back(); })
            value.push_back(Make<typename T::value_type>());
    }

    int mCount = 0;
    int mDepth = 0;
};

/// One record, with its type erased.
struct Subject
{
    const char* name;
    Json (*defaults)();
    Json (*filled)();
    Json (*readAndWrite)(const Json&, JsonRules);
};

template <Record T>
constexpr Subject SubjectOf(const char* name)
{
    // These lambdas capture nothing, so they convert to function pointers and the table can be
    // constexpr.
    return {name, [] { return ToJson(T()); },
            [] {
                T record = T();
                Filler().Fill(record);
                return ToJson(record);
            },
            [](const Json& json, JsonRules rules) { return ToJson(FromJson<T>(json, rules)); }};
}

#define SUBJECT(Type) SubjectOf<Type>(#Type),
constexpr Subject kSubjects[] = {EACH_RECORD(SUBJECT)};

TEST(EveryRecord, SurvivesJsonOutAndInUnderBothRules)
{
    LogCapture log;
    for (const Subject& record : kSubjects)
    {
        SCOPED_TRACE(record.name);
        const std::string text = record.filled().Dump();
        for (const JsonRules rules : {JsonRules::Plain, JsonRules::KVOSerializationStrategy})
            EXPECT_EQ(record.readAndWrite(Json::Parse(text), rules).Dump(), text);
    }
    EXPECT_THAT(log.Texts(LogType::Warning), testing::IsEmpty());
}

TEST(EveryRecord, NamesEachMemberOnceAndTakesItsDefaultsFromAnEmptyObject)
{
    for (const Subject& record : kSubjects)
    {
        SCOPED_TRACE(record.name);
        const Json defaults = record.defaults();
        std::set<std::string> names;
        for (const auto& [name, value] : defaults.AsObject())
            EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(record.readAndWrite(Json::Object{}, JsonRules::KVOSerializationStrategy).Dump(), defaults.Dump());
    }
}

}
