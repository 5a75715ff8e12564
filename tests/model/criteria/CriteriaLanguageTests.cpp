/*
 * Specifies the language in which criteria are written: comparisons, nothing values, precedence,
 * arithmetic, quoting and errors. Most tests feed short texts to ExpectResults, which parses and
 * evaluates them against the fixture's variables. Faults fall into two groups: a text that does
 * not parse is simply false and carries its reason, while one that parses but fails on evaluation
 * throws a CriteriaError. The last tests cover the shared store of parsed texts, the extension of
 * the resolver table and use from two threads.
 */
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/criteria/CriteriaResolvers.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

using namespace model;
using namespace testing;

namespace
{

/// Number is 6, Number2 is 4, Number3 is -1, FloatingPoint is 0.6 and String1 is "FourRunsBoundary".
struct CriteriaLanguage : Test
{
    LogCapture log;
    CriteriaContext context{
        .now = MakeDateTime(2026, 3, 1, 23, 30),
        .variables = {
            .intValue1 = 6, .intValue2 = 4, .intValue3 = -1, .floatValue1 = 0.6f, .stringValue1 = "FourRunsBoundary"}};

    void ExpectResults(std::initializer_list<std::pair<const char*, bool>> cases)
    {
        for (const auto& [criteria, expected] : cases)
        {
            const LogicExpressionData expression(criteria);
            // Checked first because a text that does not parse also evaluates to false and would
            // pass unnoticed where false is expected.
            EXPECT_EQ(expression.parseError(), "") << criteria;
            EXPECT_EQ(expression.EvaluateExpression(context), expected) << criteria;
        }
    }
};

}

TEST_F(CriteriaLanguage, ComparesPathsWithLiteralsAndWithEachOther)
{
    // Spaces are ignored, even inside a name or an operator, and also within double quotes. The
    // date limits are milliseconds since the Unix epoch on either side of the fixture's 23:30,
    // which falls on a Sunday, day 0. A number without a comparison parses but is false.
    ExpectResults({
        {"Number>=6", true},
        {"Number>6", false},
        {"Number<=6", true},
        {"Number<6", false},
        {"Number!=6", false},
        {" Num ber = = 6 ", true},
        {"5<Number", true},
        {"Number>(Number2)", true},
        {"Number3==-1", true},
        {"FloatingPoint==0.6", true},
        {"WentToPhysio==tRuE", true},
        {"String1==FourRunsBoundary", true},
        {"String1==\"Four Runs Boundary\"", true},
        {"String1=='fourrunsboundary'", false},
        {"Weather=='sunny'", true},
        {"Win==Draw", false},
        {"Win>Draw", true},
        {"Loss==SeasonResultNone", false},
        {"DayOfWeek==0&&HourOfDay==23", true},
        {"CurrentDateTimeUTC>1772407799999&&CurrentDateTimeUTC<1772407800001", true},
        {"Number", false},
    });
}

TEST_F(CriteriaLanguage, NothingEqualsNothingAtAllAndOrdersAsZero)
{
    // Fan has no value here. Both == and != between two nothings are false, while against 0 it is
    // unequal and yet passes both >= and <=.
    ExpectResults({
        {"Fan==Fan", false},
        {"Fan!=Fan", false},
        {"Fan_Age!=0", true},
        {"Fan_Age==0", false},
        {"Fan_Age>=0&&Fan_Age<=0", true},
        {"Number!=''", true},
    });
}

TEST_F(CriteriaLanguage, AndBindsTighterThanOrUnlessBracketsSayOtherwise)
{
    // The first text reads as (false and false) or true, which is true. With brackets around the
    // last two parts it becomes false and (false or true), which is false.
    ExpectResults({
        {"Number==1&&Number2==1||Number3<0", true},
        {"Number3<0||Number==1&&Number2==1", true},
        {"(Number3<0||Number==1)&&Number2==1", false},
        {"Number==1&&(Number2==1||Number3<0)", false},
        {"((Number==1||(Number2==4))&&((Number+Number2)*2==20))", true},
        {"Number==6&&Number==6", true},
    });
}

TEST_F(CriteriaLanguage, ArithmeticIsEvaluatedAsWritten)
{
    // Subtraction runs from the left: 6 - 4 - (-1) = 3, where grouping from the right would give
    // 1. Division keeps its fraction, so 6 / 4 is 1.5. The float 0.6f is not exactly 0.6 as a
    // double, so the comparisons with FloatingPoint would fail on plain doubles.
    ExpectResults({
        {"Number*2>10", true},
        {"Number+Number2*Number3==2", true},
        {"(Number+Number2)*Number3==-10", true},
        {"Number-Number2-Number3==3", true},
        {"(Number)*(Number2)==24", true},
        {"Number<(Number2+Number2)", true},
        {"Number/Number2==1.5", true},
        {"Number/10==FloatingPoint", true},
        {"FloatingPoint*10==Number", true},
        {"-Number*-2==12", true},
        {"Number==2*3", true},
    });
}

TEST_F(CriteriaLanguage, AQuotedTextIsReadAsWrittenWhateverSignsItHolds)
{
    // The bracket signs in the value are unbalanced on purpose: inside quotes they must neither
    // close nor open a group, even when real brackets surround the text.
    context.variables.stringValue1 = "a)b(c";
    ExpectResults({
        {"String1==\"a)b(c\"", true},
        {"String1=='a)b(c'", true},
        {"String1==(\"a)b(c\")", true},
        {"(String1=='a)b(c'||Number<0)&&Number==6", true},
        {"String1=='ab(c'", false},
    });
    // The same holds for comparison and logic signs, which must not split the statement while they
    // stand in quotes.
    context.variables.stringValue1 = "x<y&&z||w";
    ExpectResults({
        {"String1=='x<y&&z||w'", true},
        {"Number==1||String1==\"x<y&&z||w\"", true},
    });
}

TEST_F(CriteriaLanguage, ATextThatDoesNotParseSaysWhyWithoutReadingTheGameAndIsFalse)
{
    // Each text is paired with a part of the reason it must give. The bracket inside the quotes of
    // (String1=='a)' does not close the group, and the 5000 nested brackets must meet a limit
    // instead of exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"Numbr>1", "Could not parse Numbr."},
        {"Number_>1", "Could not parse ."},
        {"Subject_Rarity==Gold", "not implemented: Gold"},
        {"String3=='x'", "Criteria type definition is not implemented: String3"},
        {"1<Number<9", "two comparisons"},
        {"Number>=", "operand is missing"},
        {"Number>1&&", "operand is missing"},
        {"String1==\"\"", "quoted text is empty"},
        {"2>1", "No criteria data for logic expression: 2>1"},
        {"Number>1.5", "not of the type"},
        {"PlayerTeam==1", "not of the type"},
        {"IsPlayoff", "not of the type"},
        {"(Number>1", "not closed"},
        {"(String1=='a)'", "not closed"},
        {"Number>1)", "Unexpected )"},
        {"Number**2>1", "Could not compute"},
        {"sin(Number)+1>0", "Could not parse sin."},
        {std::string(5000, '(') + "Number>1" + std::string(5000, ')'), "nested too deeply"},
    };
    for (const auto& [criteria, reason] : cases)
    {
        const LogicExpressionData expression(criteria);
        EXPECT_THAT(expression.parseError(), HasSubstr(reason)) << criteria;
        // The expression can still be evaluated after a parse error; it answers false and does not
        // throw.
        EXPECT_FALSE(expression.EvaluateExpression(context));
    }
    // The context has no team, yet these paths parse, because parsing checks names and types
    // without reading values. Nothing is logged either, as reporting is left to the database.
    EXPECT_EQ(LogicExpressionData("PlayerTeam_SquadOVR>70&&Delivery_Batter_Runs>=50").parseError(), "");
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(CriteriaLanguage, TheDatabaseParsesATextOnceAndReportsABadOneOnce)
{
    const CriteriaExpressionDatabase database;
    // The same address shows that the text was parsed once, and that a std::string and a literal
    // with equal content share one entry.
    EXPECT_EQ(&database.GetDataForExpression(std::string("Number>1")), &database.GetDataForExpression("Number>1"));
    EXPECT_FALSE(database.GetDataForExpression("").EvaluateExpression(context));

    // The second request finds the failed entry again, so the log holds the text and its reason
    // only once.
    database.GetDataForExpression("Numbr > 1");
    database.GetDataForExpression("Numbr > 1");
    EXPECT_THAT(log.Errors(), ElementsAre("Could not parse logic expression: Numbr > 1", "Could not parse Numbr."));
}

TEST_F(CriteriaLanguage, AFailingStatementFailsTheWholeEvenWhereTheResultIsSettled)
{
    // The cases are arithmetic on nothing, a division by 4 - 4 = 0, an ordering of text against a
    // number, and a missing team. In the last one Number>0 is already true, but the right side is
    // still evaluated and its failure counts. Only that case writes to the log.
    for (const char* criteria : {"Fan_Age+1>0", "Number/(Number2-4)>0", "String1>1", "Number>0||PlayerTeam_Cohesion>0"})
        EXPECT_THROW(EvaluateCriteria(criteria, context), CriteriaError) << criteria;
    EXPECT_THAT(log.Errors(), ElementsAre("Exception thrown. Criteria PlayerTeam"));
}

TEST_F(CriteriaLanguage, AGoalShowsTheValueAndTargetOfItsFirstStatement)
{
    // The target is the literal, on whichever side it stands: 20<=Number+Number2 gives the value 6
    // + 4 = 10 and the target 20. A comparison with another path has no target, and a true or
    // false value has no number to show.
    const struct
    {
        const char* criteria;
        std::optional<int> value, target;
    } cases[] = {
        {"(Number>=500)&&Number2>1", 6, 500},
        {"20<=Number+Number2", 10, 20},
        {"Number>Number2", 6, {}},
        {"WentToPhysio==True", {}, {}},
    };
    for (const auto& goal : cases)
    {
        // The pointer is used after this call has ended, so it relies on the parsed expression
        // being kept elsewhere.
        const LogicStatement* statement = ParsedCriteria(goal.criteria).firstStatement();
        ASSERT_TRUE(statement);
        EXPECT_EQ(statement->GetValue(context).ToInteger(), goal.value) << goal.criteria;
        EXPECT_EQ(statement->GetTarget(), goal.target) << goal.criteria;
    }
}

TEST_F(CriteriaLanguage, AHigherLayerAddsItsOwnKindsToACopyOfTheTable)
{
    struct Over
    {
        int runs = 14;
    } over;
    // Over is added to this copy only. The context keeps using the table without it until its
    // resolvers pointer is set, which is why the first read fails.
    CriteriaResolvers resolvers = ModelCriteria();
    resolvers.AddRoot(Criteria::Over, [&] { return &over; });
    const auto read = [&](const char* path) { return CriteriaData::GetCriteriaData(path).GetData(context).ToString(); };
    const auto failsWith = [](const char* message) { return ThrowsMessage<CriteriaError>(HasSubstr(message)); };

    EXPECT_THAT([&] { read("Over"); }, failsWith("Criteria value is not implemented: Over."));
    context.resolvers = &resolvers;
    // This has to be read before AddKind. Once Over is a known kind, Number is looked up on it
    // alone and fails with that kind's own message.
    EXPECT_EQ(read("Over_Number"), "6") << "what follows an object of no known kind goes to the root";

    resolvers.AddKind<Over>("An over has no {0}");
    resolvers.Add<Over>(Criteria::Runs, &Over::runs);
    EXPECT_EQ(read("Over_Runs"), "14");
    EXPECT_THAT([&] { read("Over_Number"); }, failsWith("An over has no Number"));
}

TEST_F(CriteriaLanguage, ThreadsShareAnExpressionButNotTheirTextVariables)
{
    const auto countWrongAnswers = [](int number) {
        // Number2 is 3 * 7 + 1 = 22 in one thread and 3 * 1000 + 1 = 3001 in the other. If the
        // shared expression stored the variables, one thread could compare with the other's
        // numbers and count a wrong answer.
        const CriteriaContext context{.variables = {.intValue1 = number, .intValue2 = number * 3 + 1}};
        int wrong = 0;
        for (int i = 0; i < 20'000; ++i)
            wrong += !EvaluateCriteria("Number*3+1==Number2", context);
        return wrong;
    };
    // Starts at -1 so that a thread that never stored its count cannot pass as zero errors.
    int wrongElsewhere = -1;
    std::thread other([&] { wrongElsewhere = countWrongAnswers(1000); });
    EXPECT_EQ(countWrongAnswers(7), 0);
    // The join must come before the result is read, since only then is the other thread's write
    // finished and visible.
    other.join();
    EXPECT_EQ(wrongElsewhere, 0);
}
