#include "headless/MemoryUse.h"
#include "platform/scene/Elements.h"
#include "platform/scene/Glyphs.h"
#include "platform/scene/Markup.h"
#include "support/LogCapture.h"
#include "support/TestWindow.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include <ranges>
#include <set>

namespace
{

using namespace scene;
using namespace std::chrono_literals;
using testing::ElementsAre;

std::string hooks;

struct Row : Behaviour
{
    using Behaviour::Behaviour;

    void OnCreate() override
    {
        hooks += 'c';
        EveryFrame([] { hooks += '.'; });
    }
    void OnEnable() override { hooks += 'e'; }
    void OnDisable() override { hooks += 'd'; }
    void OnDestroy() override { hooks += 'x'; }

    Label title{this, "title"};
};

struct Controls : Behaviour
{
    using Behaviour::Behaviour;

    Animator animator{this, "animator"};
    Label title{this, "title"};
    Label sentence{this, "sentence"};
    Label omitted{this, "omitted"};
    Button play{this, "play"};
    Node group{this, "group"};
    Button inner{this, "inner"};
    Many<Toggle> tabs{this, "tab"};
    InputField field{this, "field"};
    Dropdown dropdown{this, "dropdown"};
    Slider slider{this, "slider"};
    ScrollView scroll{this, "scroll"};
    Template row{this, "row"};
    RecyclingGrid<Row> grid{this, "grid"};
    PointerArea pointer{this, "pointer"};
    One<Row> nested{this, "nested"};
    Image flag{this, "flag"};
    Node inks{this, "inks"};
    Label figure{this, "figure"};
    Label sharedFigure{this, "sharedFigure"};
    Label ownFigure{this, "ownFigure"};
    Label madeFigure{this, "madeFigure"};
    Label madeHiddenFigure{this, "madeHiddenFigure"};
    Label sheetFigure{this, "sheetFigure"};
    Label name{this, "name"};
    Label otherName{this, "otherName"};
    Image mark{this, "mark"};
    Image markAside{this, "markAside"};
    Image markFound{this, "markFound"};
    Image markLoaded{this, "markLoaded"};
    Image markAlso{this, "markAlso"};
    Mesh mesh{this, "mesh"};
};

struct OddGrid : Behaviour
{
    using Behaviour::Behaviour;

    RecyclingGrid<Row> grid{this, "grid"};
};

struct FlagEntry : Behaviour
{
    using Behaviour::Behaviour;

    Image flag{this, "flag"};
};

struct FlagGrid : Behaviour
{
    using Behaviour::Behaviour;

    RecyclingGrid<FlagEntry> grid{this, "grid"};
};

struct Scene : TestWindow
{
    Scene()
    {
        hooks.clear();
        window.translate = [this](const std::string& id) { return id + language; };
        ui = Attach<Controls>(window.Load("TestControls", window.canvas()));
    }

    /// Shows a picture without art, laid out, so that the art it is given next is asked for at once.
    void ShowEmpty(const Image& picture)
    {
        picture.SetSprite(Sprite());
        picture.SetActive(true);
        machine.RunFrames();
    }

    std::string language = " in English";
    Controls* ui;
    Lifetime lifetime;
};

TEST_F(Scene, NamesBindWithinTheirWidgetAndThoseThatNothingBindsAreFound)
{
    ui->title.SetText("outer");
    ui->omitted.SetText("nowhere");
    EXPECT_EQ(ui->nested->title.text(), "");
    EXPECT_FALSE(ui->omitted);
    EXPECT_THAT(window.UnboundNames(ui->node), ElementsAre("TestControls/nested/misspelt"));
}

TEST_F(Scene, HooksFollowTheWholeHierarchyAtOnce)
{
    machine.RunFrames();
    ui->SetActive(false);
    EXPECT_TRUE(ui->nested.node.activeSelf() && !ui->nested.node.activeInHierarchy());
    machine.RunFrames();
    ui->SetActive(true);

    const Label title = ui->nested->title;
    ui->play.OnClick(ui->lifetime, [this] { ui->node.Destroy(); });
    Tap(ui->play);
    machine.RunFrames();
    EXPECT_EQ(hooks, "ce.de.dx");
    EXPECT_FALSE(title);
    EXPECT_TRUE(window.canvas().children().empty());
}

TEST_F(Scene, ADestroyedNodeIsGoneAtOnceThoughItsItemsAreDeletedLater)
{
    machine.RunFrames();
    const Label title = ui->nested->title;
    ui->node.Destroy();
    EXPECT_FALSE(title);
    title.SetText("late");
    title.SetActive(true);
    EXPECT_FALSE(title);
    machine.RunFrames();
    EXPECT_FALSE(title);
    EXPECT_TRUE(window.canvas().children().empty());
}

TEST_F(Scene, OpacityInteractabilityAndBlockingAreThreeFlags)
{
    int clicks = 0;
    ui->inner.OnClick(lifetime, [&] { ++clicks; });
    ui->group.SetAlpha(0);
    ui->inner.SetInteractabilityState(false);
    Tap(ui->inner);
    EXPECT_EQ(clicks, 1);

    ui->group.SetInteractable(false);
    Tap(ui->inner);
    ui->group.SetInteractable(true);
    ui->group.SetBlocksInput(false);
    Tap(ui->inner);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scene, TogglesReportEveryRealChangeAtOnce)
{
    std::string changes;
    for (int i = 0; i < ui->tabs.size(); ++i)
        ui->tabs[i].OnValueChanged(lifetime, [&, i](bool isOn) { changes += std::to_string(i) + (isOn ? "+" : "-"); });
    Tap(ui->tabs[0]);
    Tap(ui->tabs[1]);
    ui->tabs[1].SetIsOn(true);
    ui->tabs[0].SetIsOn(true);
    EXPECT_EQ(changes, "0-1+1-0+");
}

TEST_F(Scene, AnAnimatorRunsOnTheGameClockAndPastItsEnd)
{
    int ends = 0;
    ui->animator.OnEnded(lifetime, [&] { ++ends; });
    machine->loop.timeScale = 2;
    ui->animator.Play("Outro");
    machine.RunFor(125ms);
    EXPECT_NEAR(ui->title.parent().parent().alpha(), 0.5, 0.01);
    machine.RunFor(375ms);
    EXPECT_NEAR(ui->animator.normalizedTime(), 2, 0.01);
    EXPECT_EQ(ends, 1);

    ui->SetActive(false);
    ui->SetActive(true);
    EXPECT_EQ(ui->animator.state(), "Intro");
}

TEST_F(Scene, TheControlsTakeRealInputAtAnyWindowSize)
{
    window.Resize(2340, 1080);
    EXPECT_FLOAT_EQ(window.canvas().rect().width, 1560);

    ui->field.SetCharacterLimit(6);
    Tap(ui->field);
    window.Type("Kítes CC\b");
    EXPECT_EQ(ui->field.text(), "Kítes");

    ui->slider.SetRange(10, 20);
    Tap(ui->slider);
    EXPECT_NEAR(ui->slider.value(), 15, 0.1);

    ui->dropdown.SetOptions({"England", "India"}, {"iso/gb", "iso/in"});
    ui->sentence.SetText("A <b>fine</b> <color=#35d08a>innings</color> by <Kites> & co, worth <size=150%>140</size>.");
    Tap(ui->dropdown);
    machine.RunFrames();
    Tap(window.canvas().FindDeep("option1"));
    EXPECT_EQ(ui->dropdown.value(), 1);

    int backs = 0;
    window.OnBackKey.Connect(lifetime, [&] { ++backs; });
    window.PressBackKey();
    EXPECT_EQ(backs, 1);

    std::vector<float> drags;
    ui->pointer.OnEndDrag(lifetime, [&](Point point) { drags.push_back(point.x); });
    Tap(ui->pointer);
    Drag({900, 600}, {1000, 600});
    EXPECT_THAT(drags, ElementsAre(1000));

    ui->grid.Show(20, [](Row& entry, int index) { entry.title.SetText(std::to_string(index)); });
    Tap(ui->dropdown);
    machine.RunFor(1s);
    Shoot("Controls");
}

TEST_F(Scene, CopiesOfATemplateCanBeOrderedMeasuredAndScrolledTo)
{
    std::vector<Node> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back(ui->row.Instantiate());
    rows.back().SetSiblingIndex(0);
    ui->node.ForceLayout();
    EXPECT_EQ(rows.front().rect().y, 50);

    ui->scroll.SetOffset(ui->scroll.OffsetToShow(rows[5], {0, 0}));
    EXPECT_EQ(ui->scroll.offset().y, 300);
    const Point start = ui->scroll.canvasRect().center();
    Drag(start, {start.x, start.y - 100});
    machine.RunFor(3s);
    EXPECT_GT(ui->scroll.offset().y, 380);
}

TEST_F(Scene, ALongGridMakesOnlyTheEntriesInView)
{
    std::vector<int> filled;
    ui->grid.Show(2000, [&](Row&, int index) { filled.push_back(index); });
    EXPECT_LE(filled.size(), 18u);
    for (int row = 1; row <= 100; ++row)
    {
        ui->grid.SetOffset({0, 120.0f * row});
        machine.RunFrames();
    }
    EXPECT_THAT(filled, testing::Contains(311));
    EXPECT_LE(std::ranges::count(hooks, 'c'), 30);
}

namespace
{

/// Each entry in view shows the index it was filled with last, in its place among four columns of 152 by 120, and
/// every one of the twenty shows once.
void ExpectTwentyInFourColumns(const Rect& grid, const std::vector<std::pair<Node, int>>& fills)
{
    std::set<const void*> entries;
    std::set<int> seen;
    for (const auto& [entry, index] : fills | std::views::reverse)
    {
        if (!entry || !entries.insert(entry.item()).second || !entry.IsSeen())
            continue;
        EXPECT_TRUE(seen.insert(index).second) << index;
        const Rect cell = entry.canvasRect();
        EXPECT_EQ(cell.x - grid.x, index % 4 * 152.0f) << index;
        EXPECT_EQ(cell.y - grid.y, index / 4 * 120.0f) << index;
    }
    EXPECT_EQ(seen.size(), 20u);
}

}

TEST_F(Scene, AGridThatWidensTakesMoreColumnsAndFillsEachEntryForItsNewPlace)
{
    std::vector<std::pair<Node, int>> fills;
    ui->grid.Show(20, [&](Row& entry, int index) { fills.emplace_back(entry.node, index); });
    EXPECT_EQ(fills.size(), 15u);
    // Four columns of 152 instead of three; five rows of them hold all twenty entries.
    ui->grid.Set("width", 608);
    machine.RunFrames();
    ExpectTwentyInFourColumns(ui->grid.canvasRect(), fills);
}

TEST_F(Scene, AGridThatAFillWidensIsPlacedAfreshWithItsNewColumns)
{
    // The first fill widens the grid while the others of its pass are still to come.
    std::vector<std::pair<Node, int>> fills;
    ui->grid.Show(20, [&](Row& entry, int index) {
        if (fills.empty())
            ui->grid.Set("width", 608);
        fills.emplace_back(entry.node, index);
    });
    machine.RunFrames();
    ExpectTwentyInFourColumns(ui->grid.canvasRect(), fills);
}

TEST_F(Scene, AGridsEntriesGoWithIt)
{
    ui->grid.Show(20, [](Row&, int) {});
    ui->grid.SetOffset({0, 240});
    machine.RunFrames();
    const auto made = std::ranges::count(hooks, 'c');
    EXPECT_GT(made, 0);
    ui->node.Destroy();
    machine.RunFrames();
    EXPECT_EQ(std::ranges::count(hooks, 'x'), made);
}

TEST_F(Scene, AGridWhoseEntryIsNoItemSaysSoForEachCellItWouldShow)
{
    LogCapture log;
    auto* odd = Attach<OddGrid>(window.Load("TestOddGrid", window.canvas()));
    int fills = 0;
    odd->grid.Show(5, [&](Row&, int) { ++fills; });
    machine.RunFrames();
    EXPECT_EQ(fills, 0);
    // Each of the five cells in range tries, and none is left half made to stop the next.
    EXPECT_EQ(std::ranges::count(log.Texts(LogType::Error), "A RecyclingGrid's entry is not an Item."), 5);
    EXPECT_THAT(log.Texts(LogType::Warning), testing::IsEmpty());
}

TEST_F(Scene, ALabelFollowsTheLanguageUntilItIsGivenAText)
{
    language = " auf Deutsch";
    window.OnLanguageChanged();
    EXPECT_EQ(ui->title.text(), "Title auf Deutsch");
    ui->title.SetText("Kites");
    window.OnLanguageChanged();
    EXPECT_EQ(ui->title.text(), "Kites");
}

TEST_F(Scene, ALabelGivenItsOwnTextAgainMakesNothingNew)
{
    const Label score = window.Load("TestHeldValues", window.canvas()).Find("score");
    // A screen gives its labels their texts every frame. Each write made a string of the layout's script engine,
    // which stayed until the engine collected its garbage: here the heap rose by some 50 kB between collections.
    const std::string text = "Batting 142 off 97 balls, strike rate 146.39, 12 fours and 6 sixes";
    score.SetText(text);
    const long before = HeapKilobytes();
    long grown = 0;
    for (int i = 0; i < 20000; ++i)
    {
        score.SetText(text);
        grown = std::max(grown, HeapKilobytes() - before);
    }
    EXPECT_LT(grown, 16) << "The same text written again makes no new string";
    EXPECT_EQ(score.text(), text);
    score.SetText("Out");
    EXPECT_EQ(score.text(), "Out");
}

TEST_F(Scene, AValueThatOnlyReadsTheSameIsWrittenAllTheSame)
{
    const Node held = window.Load("TestHeldValues", window.canvas());
    const Node pane = held.Find("pane"), inner = held.Find("inner"), caption = held.Find("caption");
    // Under a pane that is off, an element reads as off itself, but what it was told stays its own.
    for (const char* flag : {"enabled", "visible"})
    {
        inner.Set(flag, false);
        pane.Set(flag, true);
        EXPECT_FALSE(inner.GetBool(flag)) << flag << " was set off while its pane was off";
        inner.Set(flag, true);
        pane.Set(flag, false);
    }
    // A width written fixes it, even where the text's own width is the same.
    const float own = caption.GetFloat("width");
    caption.Set("width", own);
    caption.Set("text", std::string("A caption far longer than the first"));
    EXPECT_EQ(caption.GetFloat("width"), own);
}

TEST_F(Scene, AValueOfAnyKindIsLeftAloneWhenHeldAndWrittenWhenNew)
{
    const Node held = window.Load("TestHeldValues", window.canvas());
    const Node kinds = held.Find("kinds"), caption = held.Find("caption"), lettering = held.Find("lettering");
    struct Case
    {
        Node node;
        const char* property;
        Node::Value first, second;
    };
    const std::vector<Case> cases = {
        {kinds, "flag", true, false},
        {kinds, "count", 3, 4},
        {kinds, "share", 0.25f, 0.5f},
        {kinds, "word", std::string("over"), std::string("out")},
        {kinds, "ink", Tint(1, 0, 0), Tint(0, 0, 1)},
        {caption, "text", std::string("Long"), std::string("Longer")},
        {caption, "color", Tint(0, 1, 0), Tint(0, 1, 1)},
        {caption, "z", 2.0f, 3.0f},
        {caption, "clip", true, false},
        {lettering, "value", std::string("Name"), std::string("Other")},
        {lettering, "size", 20, 24},
    };
    for (const Case& each : cases)
    {
        // Each case listens for as long as its own count lives.
        int changes = 0;
        Lifetime lifetime;
        each.node.On(each.property, lifetime, [&] { ++changes; });
        each.node.Set(each.property, each.first);
        EXPECT_EQ(changes, 1) << each.property;
        each.node.Set(each.property, each.first);
        EXPECT_EQ(changes, 1) << each.property << " held its value and was written again";
        each.node.Set(each.property, each.second);
        EXPECT_EQ(changes, 2) << each.property << " was not given its new value";
    }
    EXPECT_FALSE(kinds.GetBool("flag"));
    EXPECT_EQ(kinds.GetInt("count"), 4);
    EXPECT_EQ(kinds.GetFloat("share"), 0.5f);
    EXPECT_EQ(kinds.GetString("word"), "out");
    EXPECT_EQ(kinds.GetColor("ink").b, 1);
    EXPECT_EQ(caption.GetString("text"), "Longer");
    EXPECT_EQ(lettering.GetString("value"), "Other");

    // A text given a number or a flag takes it as it is written, though it may read as the same already.
    for (const auto& [held, value, written] : {std::tuple{"0.50", Node::Value(0.5f), "0.5"},
                                               {"1", Node::Value(true), "true"},
                                               {" 3", Node::Value(3), "3"},
                                               {"3", Node::Value(3), "3"}})
    {
        kinds.Set("word", std::string(held));
        kinds.Set("word", value);
        EXPECT_EQ(kinds.GetString("word"), written) << held;
    }
}

TEST_F(Scene, ATextASpriteAndAColourReachEveryKindOfElementThatSharesAHandle)
{
    const Node held = window.Load("TestHeldValues", window.canvas());
    // The scene's own lettering and art take them by a call of their own, the layout's label and picture by their
    // properties, each of two that share a handle in its own way.
    const Label labels(std::vector{held.Find("lettering").item(), held.Find("score").item()});
    const Image pictures(std::vector{ui->mark.item(), ui->flag.item()});
    Lifetime lifetime;
    int changes = 0;
    for (const Node& each : labels.Each())
        each.On("value", lifetime, [&] { ++changes; });
    for (const auto& [text, colour, sprite] :
         {std::tuple{"Over", Tint(0, 0, 1), "iso/gb"}, {"Out", Tint(1, 0.5f, 0), "iso/jp"}})
    {
        labels.SetText(text);
        labels.SetText(text);
        labels.SetColor(colour);
        pictures.SetSprite(Sprite(sprite));
        pictures.SetColor(colour);
        for (const Label label : labels.Each())
        {
            EXPECT_EQ(label.text(), text) << label.name();
            EXPECT_EQ(label.color().Hex(), colour.Hex()) << label.name();
        }
        for (const Image picture : pictures.Each())
        {
            EXPECT_EQ(picture.GetString("sprite"), sprite) << picture.name();
            EXPECT_EQ(picture.color().Hex(), colour.Hex()) << picture.name();
        }
    }
    EXPECT_EQ(changes, 4) << "a text held already was written again";
}

/// A window whose layouts a test expects to be warned of.
struct Warned : testing::Test
{
    TestPlatform machine;
    device::LocalDevice phone;
    Window window{{.mode = Window::Mode::Offscreen}};
};

TEST_F(Warned, AnElementWithoutThePropertyThatAHandleWritesIsReported)
{
    const Node held = window.Load("TestHeldValues", window.canvas());
    Label(held.Find("caption")).SetText("Anything");
    Image(held.Find("kinds")).SetSprite(Sprite("iso/gb"));
    Label(held.Find("kinds")).SetColor({0, 0, 1});
    EXPECT_THAT(window.layoutWarnings(),
                ElementsAre("caption (QQuickText) has no value", testing::MatchesRegex("kinds .* has no sprite"),
                            testing::MatchesRegex("kinds .* has no color")));
}

TEST_F(Warned, AColourThatAHolderDoesNotTakeIsReportedAndOneThatItLacksIsNot)
{
    const Node held = window.Load("TestHeldValues", window.canvas());
    Inks(held.Find("fixedInks")).Tell("textColor", {0, 0, 1, 1});
    Inks(held.Find("unfollowedInks")).Tell("textColor", {0, 0, 1, 1});
    // A layout need not carry every colour that a card tells.
    Inks(held.Find("kinds")).Tell("textColor", {0, 0, 1, 1});
    EXPECT_EQ(Label(held.Find("fixedLine")).color().Hex(), "ff0000");
    EXPECT_THAT(window.layoutWarnings(), ElementsAre(testing::HasSubstr("did not take its colour textColor"),
                                                     testing::HasSubstr("did not take its colour textColor")));
}

TEST_F(Scene, OneOfSeveralElementsIsShownByItsIndexAndTheOthersGetTheOpposite)
{
    const Node steps = window.Load("TestHeldValues", window.canvas()).Find("step");
    const auto shown = [&] {
        std::string flags;
        for (const Node& each : steps.Each())
            flags += each.activeSelf() ? '1' : '0';
        return flags;
    };
    steps.SetActive(true, 1);
    EXPECT_EQ(shown(), "010");
    steps.SetActive(false, 2);
    EXPECT_EQ(shown(), "110");
    steps.SetActive(true, 3);
    EXPECT_EQ(shown(), "000") << "an index past the end shows none";
    // The index counts the elements that are left.
    steps.Each().front().Destroy();
    steps.SetActive(true, 0);
    EXPECT_EQ(shown(), "10");
}

TEST(Tints, AreWrittenAsHexForEveryChannelValue)
{
    for (int byte = 0; byte < 256; ++byte)
    {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        const std::string two = digits, zero = "00";
        const float channel = static_cast<float>(byte) / 255;
        EXPECT_EQ(Tint(channel, 0, 0).Hex(), two + zero + zero);
        EXPECT_EQ(Tint(0, channel, 0).Hex(), zero + two + zero);
        EXPECT_EQ(Tint(0, 0, channel).Hex(), zero + zero + two);
    }
    EXPECT_EQ(Tint(-0.5f, 1.5f, 0.5f).Hex(), "00ff80");
    // A channel that is not a number is written as none, rather than as a digit from outside the sixteen.
    EXPECT_EQ(Tint(std::nanf(""), 1, 0).Hex(), "00ff00");
}

TEST(Markup, OnlyTheGamesOwnTagsSurvive)
{
    EXPECT_EQ(TranslateMarkup("<color=#008080ff><b>4</b></color><size=150%>6</size>", 20),
              R"(<font color="#008080"><b>4</b></font><font size="5">6</font>)");
    EXPECT_EQ(
        TranslateMarkup("<link=\"terms\">Terms</link><sprite=3>", 20),
        R"(<a href="terms">Terms</a><img src="image://art/Icons/Sprite3" width="22" height="22" align="middle">)");
    EXPECT_EQ(TranslateMarkup("<img src=\"http://x\"> A<B & <<b>\n<", 20),
              "&lt;img src=\"http://x\"&gt; A&lt;B &amp; &lt;<b><br>&lt;");
}

}

TEST_F(Scene, APictureAsksForItsArtMultipliedByItsColourAndForNoneWithoutArt)
{
    const Node image = ui->flag.children().front().children().front();
    machine.RunFrames();
    EXPECT_EQ(image.GetString("source"), "image://art/iso/in");
    ui->flag.SetColor({1, 0.5f, 0});
    EXPECT_EQ(image.GetString("source"), "image://art/iso/in*ff8000");
    ui->flag.SetColor({1, 0.5f, 0, 0.5f});
    EXPECT_EQ(image.GetString("source"), "image://art/iso/in*ff8000");
    ui->flag.SetSprite(Sprite());
    EXPECT_EQ(image.GetString("source"), "");
}

TEST_F(Scene, ALineFollowsItsHoldersColourAndShowsTheTextGivenWhileItWasHidden)
{
    const auto expectColour = [&](Tint expected) {
        const Tint seen = ui->figure.color();
        EXPECT_EQ(seen.Hex(), expected.Hex());
        EXPECT_NEAR(seen.a, expected.a, 0.01f);
    };
    expectColour({1, 0, 0, 0.5f});
    ui->inks.Set("textColor", Tint{0, 0, 1, 1});
    expectColour({0, 0, 1, 0.5f});

    ui->figure.SetActive(false);
    ui->figure.SetText("34");
    ui->figure.SetText("56");
    ui->figure.SetActive(true);
    machine.RunFrames();
    EXPECT_EQ(ui->figure.GetString("text"), "56");

    // The holder's colour is read once for all its lines; one that is gone is no longer told, and the rest still are.
    ui->figure.Destroy();
    machine.RunFrames();
    ui->inks.Set("textColor", Tint{0, 1, 0, 1});
    EXPECT_EQ(ui->otherName.GetColor("color").Hex(), "00ff00");
}

TEST_F(Scene, AColourToldByCodeReachesTheHolderAndItsLinesAndTheLayoutsOwnChangesStillDo)
{
    const Inks inks(ui->inks);
    int changes = 0;
    ui->otherName.On("color", lifetime, [&] { ++changes; });
    inks.Tell("textColor", Tint{0, 0, 1, 1});
    EXPECT_EQ(ui->inks.GetColor("textColor").Hex(), "0000ff");
    EXPECT_EQ(ui->otherName.GetColor("color").Hex(), "0000ff");
    EXPECT_EQ(ui->figure.color().Hex(), "0000ff");
    EXPECT_NEAR(ui->figure.color().a, 0.5f, 0.01f);
    inks.Tell("textColor", Tint{0, 0, 1, 1});
    EXPECT_EQ(changes, 1) << "the same colour told again tells the lines nothing";

    // A change of the holder's own is followed, and a colour told after it is told again, though told before.
    ui->inks.Set("textColor", Tint{0, 1, 0, 1});
    EXPECT_EQ(ui->otherName.GetColor("color").Hex(), "00ff00");
    inks.Tell("textColor", Tint{0, 0, 1, 1});
    EXPECT_EQ(ui->otherName.GetColor("color").Hex(), "0000ff");
    EXPECT_EQ(ui->inks.GetColor("textColor").Hex(), "0000ff");
}

TEST_F(Scene, EveryLineEndsOnTheHoldersLatestColourWhenItChangesAgainAsTheLinesAreTold)
{
    // By the holder's property, as a layout changes it, or told by code, as a card's colours are.
    const std::vector<std::pair<const char*, std::function<void(Tint)>>> ways{
        {"written", [&](Tint colour) { ui->inks.Set("textColor", colour); }},
        {"told", [&](Tint colour) { Inks(ui->inks).Tell("textColor", colour); }}};
    for (const auto& [way, give] : ways)
    {
        // The first line told of blue turns the holder green at once: none of them may be left blue after that.
        give(Tint{1, 0, 0, 1});
        const std::vector<const Label*> lines{&ui->figure, &ui->name, &ui->otherName};
        const Lifetime listening;
        bool turned = false;
        for (const Label* line : lines)
            line->On("color", listening, [&, give = give] {
                if (!std::exchange(turned, true))
                    give(Tint{0, 1, 0, 1});
            });
        give(Tint{0, 0, 1, 1});
        ASSERT_TRUE(turned) << way;
        for (const Label* line : lines)
            EXPECT_EQ(line->GetColor("color").Hex(), "00ff00") << line->name() << ", " << way;
    }
}

TEST_F(Scene, ALineEndsOnTheHoldersOwnAnswerToAColourToldAndTheColourToldAfterIsNotSkipped)
{
    // A layout may answer a colour given by giving one of its own, as a handler of the holder's might.
    const Lifetime listening;
    bool turned = false;
    ui->inks.On("textColor", listening, [&] {
        if (!std::exchange(turned, true))
            ui->inks.Set("textColor", Tint{0, 1, 0, 1});
    });
    const Inks inks(ui->inks);
    const std::vector<const Label*> lines{&ui->figure, &ui->name, &ui->otherName};
    inks.Tell("textColor", Tint{0, 0, 1, 1});
    ASSERT_TRUE(turned);
    EXPECT_EQ(ui->inks.GetColor("textColor").Hex(), "00ff00");
    for (const Label* line : lines)
        EXPECT_EQ(line->GetColor("color").Hex(), "00ff00") << line->name();
    EXPECT_EQ(Label(window.Load("TestLateLine", ui->inks)).color().Hex(), "00ff00") << "a line made after";

    inks.Tell("textColor", Tint{0, 0, 1, 1});
    EXPECT_EQ(ui->inks.GetColor("textColor").Hex(), "0000ff");
    for (const Label* line : lines)
        EXPECT_EQ(line->GetColor("color").Hex(), "0000ff") << line->name();
}

namespace
{

/// The line that a lettering which keeps its layouts shows, of which there is one.
Node ShownLine(const Label& lettering)
{
    std::vector<Node> shown;
    for (const Node& child : lettering.children())
        if (child.activeSelf() && child.Has("text"))
            shown.push_back(child);
    EXPECT_EQ(shown.size(), 1u);
    return shown.empty() ? Node() : shown.front();
}

}

TEST_F(Scene, ALineThatKeepsItsLayoutsShowsEachNewTextRoomAndColourAndLendsNoLineItShows)
{
    ui->name.SetText("ALPHA");
    const Node alpha = ShownLine(ui->name);
    EXPECT_EQ(alpha.GetString("text"), "ALPHA");
    EXPECT_EQ(ui->name.GetString("text"), "") << "the lettering lays out nothing of its own";
    EXPECT_EQ(alpha.GetColor("color").Hex(), "ff0000");

    ui->name.SetText("BETA");
    EXPECT_EQ(ShownLine(ui->name).GetString("text"), "BETA");
    ui->name.SetText("ALPHA");
    EXPECT_TRUE(ShownLine(ui->name) == alpha) << "the line laid out before is shown again";

    // Another lettering given the same text lays out its own line while the first still shows it.
    ui->otherName.SetText("ALPHA");
    EXPECT_FALSE(ShownLine(ui->otherName) == alpha);
    EXPECT_EQ(ShownLine(ui->otherName).GetString("text"), "ALPHA");
    EXPECT_TRUE(ShownLine(ui->name) == alpha);

    // Both lines wait for the text, as the lines of two copies of a card do.
    const Node otherAlpha = ShownLine(ui->otherName);
    ui->name.SetText("BETA");
    ui->otherName.SetText("GAMMA");
    ui->otherName.SetText("ALPHA");
    ui->name.SetText("ALPHA");
    const Node first = ShownLine(ui->name), second = ShownLine(ui->otherName);
    EXPECT_TRUE((first == alpha && second == otherAlpha) || (first == otherAlpha && second == alpha));

    ui->inks.Set("textColor", Tint{0, 0, 1, 1});
    EXPECT_EQ(ShownLine(ui->name).GetColor("color").Hex(), "0000ff");

    // A new room is laid out for: the line fits the lettering's new width.
    ui->name.SetSize(40, 48);
    const Node narrow = ShownLine(ui->name);
    EXPECT_EQ(narrow.rect().width, 40);
    EXPECT_EQ(narrow.GetString("text"), "ALPHA");
    EXPECT_FALSE(narrow == alpha || narrow == otherAlpha);
}

TEST_F(Scene, ANewKeptLineIsLaidOutAtOnceFittedToItsRoomAndTheLayoutPassLeavesItSo)
{
    // Too long for the room at any size that fitting may take, so it shrinks and then elides.
    ui->name.SetSize(40, 48);
    ui->name.SetText("ALPHABETICAL");
    const Node line = ShownLine(ui->name);
    const float width = line.GetFloat("contentWidth");
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 40);
    EXPECT_TRUE(line.GetBool("truncated"));
    machine.RunFrames();
    EXPECT_EQ(line.GetFloat("contentWidth"), width);
}

TEST_F(Scene, ALineInLatinLettersIsSetWithoutShapingAndAnyOtherIsShaped)
{
    const struct
    {
        const char* text;
        bool shaped;
    } cases[] = {
        {"+12.5%", false},
        {"Zoë Müller-Ørsted", false},
        {"Łukasz Ƶąbek", false},
        // An accent written as a mark of its own is placed by shaping.
        {"Rene\u0301", true},
        {"Νίκος Γεωργίου", true},
        {"Ali \U0001F3CF", true},
    };
    const auto shapes = [&] {
        QFont font;
        EXPECT_TRUE(font.fromString(QString::fromStdString(ui->figure.GetString("font"))));
        return (font.styleStrategy() & QFont::PreferNoShaping) == 0;
    };
    for (const auto& [text, shaped] : cases)
    {
        ui->figure.SetText(text);
        EXPECT_EQ(shapes(), shaped) << text;
    }

    // An icon's name, in Latin letters, is drawn by the type's ligature.
    ui->figure.Set("shaped", true);
    ui->figure.SetText("star");
    EXPECT_TRUE(shapes());
}

TEST_F(Scene, AKeptLineIsLaidOutOnceAndAsALetteringLaysOutItsOwnText)
{
    // A name too long for its room shrinks to fit and is then cut short. The kept line is laid out when it is made,
    // and not again in the layout pass that follows.
    const std::string text = "Abercrombie-Fotheringham";
    ui->figure.SetText(text);
    ui->name.SetText(text);
    const Node line = ShownLine(ui->name);
    const float width = line.GetFloat("contentWidth"), height = line.GetFloat("contentHeight");
    // Each layout of a line tells of its implicit width, changed or not.
    int layouts = 0;
    Lifetime lifetime;
    line.On("implicitWidth", lifetime, [&] { ++layouts; });
    machine.RunFrames();
    EXPECT_EQ(layouts, 0) << "laid out again in the layout pass";
    EXPECT_EQ(line.GetFloat("contentWidth"), width);
    EXPECT_EQ(line.GetFloat("contentHeight"), height);
    EXPECT_LE(width, 96);
    EXPECT_EQ(width, ui->figure.GetFloat("contentWidth"));
    EXPECT_EQ(height, ui->figure.GetFloat("contentHeight"));
    EXPECT_EQ(line.GetBool("truncated"), ui->figure.GetBool("truncated"));
}

TEST_F(Scene, ALineThatKeepsItsLayoutsFollowsItsAlignmentAndElidingAndOutlivesTheLetteringThatLaidItOut)
{
    ui->name.SetText("ALPHA");
    for (const auto& [setting, value] :
         {std::pair{"horizontalAlignment", 4}, {"verticalAlignment", 0x40}, {"elide", 0}})
    {
        ui->name.Set(setting, value);
        EXPECT_EQ(ShownLine(ui->name).GetInt(setting), value) << setting;
        EXPECT_EQ(ShownLine(ui->name).GetString("text"), "ALPHA");
    }

    // A line waits in the lettering that showed it last, and is lent on when that one has gone.
    ui->otherName.Set("horizontalAlignment", 4);
    ui->otherName.Set("verticalAlignment", 0x40);
    ui->otherName.Set("elide", 0);
    const Node alpha = ShownLine(ui->name);
    ui->name.SetText("BETA");
    ui->name.Destroy();
    machine.RunFrames();
    ui->otherName.SetText("ALPHA");
    EXPECT_TRUE(ShownLine(ui->otherName) == alpha);
    EXPECT_EQ(ShownLine(ui->otherName).GetString("text"), "ALPHA");
    machine.RunFrames();
}

namespace
{

/// What `figure` draws in the screenshot `shot` of the window whose canvas is `canvas`.
QImage PixelsOf(const Node& figure, const Node& canvas, const std::string& shot)
{
    const QImage from(QString::fromStdString(shot));
    const double scale = from.width() / canvas.canvasRect().width;
    const Rect at = figure.canvasRect();
    return from.copy(QRectF(at.x * scale, at.y * scale, at.width * scale, at.height * scale).toRect());
}

}

TEST_F(Scene, AFigureDrawnByASharedLineLooksAsOneLaidOutOnItsOwn)
{
    const std::string shot = ::testing::TempDir() + "figures.png";
    const auto pixels = [&](const Node& figure) { return PixelsOf(figure, ui->node, shot); };
    // Set as it fits, fitted to the room at a smaller size, and fitted and then cut short.
    for (const char* text : {"87", "7", "+1234", "1234567890123"})
    {
        for (const Label& figure : {ui->sharedFigure, ui->ownFigure})
            figure.SetText(text);
        machine.RunFrames();
        EXPECT_EQ(ui->sharedFigure.GetString("text"), "") << "laid out by the figure itself";
        ASSERT_TRUE(window.SaveScreenshot(shot));
        EXPECT_FALSE(pixels(ui->ownFigure).isNull());
        EXPECT_EQ(pixels(ui->sharedFigure), pixels(ui->ownFigure)) << text;
    }
    EXPECT_TRUE(ui->ownFigure.GetBool("truncated"));

    // All else that a figure is given is drawn too, and one that lays out a text of its own for a while, as it does
    // for markup, draws a shared line again after; so does one that was given a text while hidden.
    static constexpr int kOutlined = 1;
    const struct
    {
        const char* what;
        std::function<void(const Label&)> change;
    } steps[] = {
        {"a new colour and room",
         [](const Label& figure) {
             figure.SetText("42");
             figure.SetColor({1, 0.5f, 0});
             figure.SetSize(48, 32);
         }},
        {"a new colour alone",
         [](const Label& figure) {
             figure.SetColor({0, 1, 0.5f});
         }},
        {"an outline",
         [](const Label& figure) {
             figure.Set("style", kOutlined);
             figure.Set("styleColor", Tint{1, 1, 1, 1});
         }},
        {"markup", [](const Label& figure) { figure.SetText("<b>42</b>"); }},
        {"plain again", [](const Label& figure) { figure.SetText("42"); }},
        {"hidden",
         [](const Label& figure) {
             figure.SetActive(false);
             figure.SetText("7");
         }},
        {"shown", [](const Label& figure) { figure.SetActive(true); }},
    };
    for (const auto& [what, change] : steps)
    {
        for (const Label& figure : {ui->sharedFigure, ui->ownFigure})
            change(figure);
        machine.RunFrames();
        ASSERT_TRUE(window.SaveScreenshot(shot));
        EXPECT_EQ(pixels(ui->sharedFigure), pixels(ui->ownFigure)) << what;
    }
    EXPECT_EQ(ui->sharedFigure.GetString("text"), "");
}

TEST_F(Scene, AFigureGivenItsTextAsItIsMadeDrawsASharedLineOnceCompleteAndAHiddenOneOnceShown)
{
    const std::string shot = ::testing::TempDir() + "made.png";
    const Label &made = ui->madeFigure, &hidden = ui->madeHiddenFigure, &sheet = ui->sheetFigure;
    const auto drawsAsItsOwn = [&](const Label& figure, const std::string& text) {
        ui->ownFigure.SetText(text);
        machine.RunFrames();
        ASSERT_TRUE(window.SaveScreenshot(shot));
        const QImage own = PixelsOf(ui->ownFigure, ui->node, shot);
        QImage blank = own.copy();
        blank.fill(own.pixel(0, 0));
        EXPECT_NE(own, blank) << text;
        EXPECT_EQ(PixelsOf(figure, ui->node, shot), own) << text;
        EXPECT_EQ(figure.GetString("text"), "") << "laid out by the figure itself: " << text;
    };
    // A hidden one has laid out nothing of its own as it was made.
    EXPECT_EQ(hidden.GetString("text"), "");
    hidden.SetActive(true);
    drawsAsItsOwn(made, "87");
    drawsAsItsOwn(hidden, "87");
    drawsAsItsOwn(sheet, "Nine in English");
    language = " auf Deutsch";
    window.OnLanguageChanged();
    drawsAsItsOwn(sheet, "Nine auf Deutsch");
}

TEST_F(Scene, AHiddenCardPictureAsksForNoArtAndShowsOnlyItsLatestWhenShown)
{
    machine.RunFrames();
    EXPECT_EQ(ui->mark.GetString("art"), "");
    ui->mark.SetActive(true);
    machine.RunFrames();
    EXPECT_EQ(ui->mark.GetString("art"), "iso/in");
    ui->mark.SetColor({1, 0.5f, 0});
    EXPECT_EQ(ui->mark.GetString("art"), "iso/in*ff8000");

    // A card filled again while it is out of view never shows the art of the card that it was.
    ui->mark.SetActive(false);
    ui->mark.SetSprite(Sprite("iso/gb"));
    EXPECT_EQ(ui->mark.GetString("art"), "");
    ui->mark.SetActive(true);
    machine.RunFrames();
    EXPECT_EQ(ui->mark.GetString("art"), "iso/gb*ff8000");
}

namespace
{

/// The part of a shot of the window that an element covers.
QImage PixelsOf(const Node& picture, const Node& window, const QImage& shot)
{
    const double scale = shot.width() / window.canvasRect().width;
    const Rect at = picture.canvasRect();
    return shot.copy(QRectF(at.x * scale, at.y * scale, at.width * scale, at.height * scale).toRect());
}

/// Runs the window's events until `done` holds, for a few seconds at most.
bool RunUntil(const std::function<bool()>& done)
{
    for (int turn = 0; turn < 500 && !done(); ++turn)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}

}

TEST_F(Scene, ArtNotYetPaintedIsPaintedAsideAndDrawnStraightAsAnImageDrawsIt)
{
    // Not painted yet: asked of the painter, with nothing loaded, and a picture of the window waits for it.
    ShowEmpty(ui->markAside);
    ui->markAside.SetSprite(Sprite("iso/jp"));
    EXPECT_EQ(ui->markAside.GetString("source"), "");
    EXPECT_EQ(ui->markAside.GetString("art"), "iso/jp");
    EXPECT_TRUE(ui->markAside.GetBool("awaitsPainter"));
    ui->markLoaded.SetSprite(Sprite("iso/jp"));
    ui->markLoaded.SetActive(true);
    const std::string path = ::testing::TempDir() + "art-aside.png";
    ASSERT_TRUE(window.SaveScreenshot(path));
    EXPECT_FALSE(ui->markAside.GetBool("awaitsPainter"));
    const auto pixels = [&](const Node& picture) {
        return PixelsOf(picture, ui->node, QImage(QString::fromStdString(path)));
    };
    const QImage loaded = pixels(ui->markLoaded);
    EXPECT_NE(loaded, pixels(ui->markFound)) << "The flag shows";
    EXPECT_EQ(pixels(ui->markAside), loaded);

    // Painted now, so the same art of the same size is drawn straight at once, in another colour too.
    ui->markFound.SetActive(true);
    machine.RunFrames();
    EXPECT_EQ(ui->markFound.GetString("source"), "");
    EXPECT_FALSE(ui->markFound.GetBool("awaitsPainter"));
    ASSERT_TRUE(window.SaveScreenshot(path));
    EXPECT_EQ(pixels(ui->markFound), loaded);
    EXPECT_EQ(pixels(ui->markAside), loaded);

    ui->markFound.SetColor({1, 0.5f, 0});
    machine.RunFrames();
    EXPECT_EQ(ui->markFound.GetString("source"), "");
    EXPECT_EQ(ui->markFound.GetString("art"), "iso/jp*ff8000");
    ASSERT_TRUE(window.SaveScreenshot(path));
    EXPECT_NE(pixels(ui->markFound), loaded);
}

TEST_F(Scene, APictureGivenOtherArtWhileItsArtIsPaintedShowsOnlyTheNewerArt)
{
    // The newer art is painted already and shows at once; the older comes back from the painter after it.
    ui->markFound.SetSprite(Sprite("iso/br"));
    ui->markFound.SetActive(true);
    ShowEmpty(ui->markAside);
    ShowEmpty(ui->markAlso);
    ui->markAside.SetSprite(Sprite("iso/ke"));
    ASSERT_TRUE(ui->markAside.GetBool("awaitsPainter"));
    ui->markAside.SetSprite(Sprite("iso/br"));
    EXPECT_FALSE(ui->markAside.GetBool("awaitsPainter"));
    // Another picture that waits for the older art has it once it is back.
    ui->markAlso.SetSprite(Sprite("iso/ke"));
    ASSERT_TRUE(RunUntil([&] { return !ui->markAlso.GetBool("awaitsPainter"); }));
    const std::string path = ::testing::TempDir() + "art-newer.png";
    ASSERT_TRUE(window.SaveScreenshot(path));
    const QImage shot(QString::fromStdString(path));
    EXPECT_EQ(PixelsOf(ui->markAside, ui->node, shot), PixelsOf(ui->markFound, ui->node, shot));
    EXPECT_EQ(ui->markAside.GetString("art"), "iso/br");

    // Given other art that is still to be painted, and then that art again: shown once painted.
    ui->markAside.SetSprite(Sprite("iso/ar"));
    ui->markAside.SetSprite(Sprite("iso/br"));
    ui->markAside.SetSprite(Sprite("iso/ar"));
    ui->markFound.SetSprite(Sprite("iso/ar"));
    ASSERT_TRUE(window.SaveScreenshot(path));
    const QImage later(QString::fromStdString(path));
    EXPECT_EQ(PixelsOf(ui->markAside, ui->node, later), PixelsOf(ui->markFound, ui->node, later));
    EXPECT_NE(PixelsOf(ui->markAside, ui->node, later), PixelsOf(ui->markAside, ui->node, shot));
}

TEST_F(Scene, APictureThatGoesWhileItsArtIsPaintedIsHandedNothingAndTheOthersWaitingGetIt)
{
    // Two pictures wait for the same art, which is painted once for both.
    ShowEmpty(ui->markAside);
    ShowEmpty(ui->markAlso);
    for (const Image* picture : {&ui->markAside, &ui->markAlso})
        picture->SetSprite(Sprite("iso/se"));
    ASSERT_TRUE(ui->markAside.GetBool("awaitsPainter"));
    ASSERT_TRUE(ui->markAlso.GetBool("awaitsPainter"));
    ui->markAside.Destroy();
    machine.RunFrames();
    ASSERT_TRUE(RunUntil([&] { return !ui->markAlso.GetBool("awaitsPainter"); }));
    ui->markFound.SetSprite(Sprite("iso/se"));
    ui->markFound.SetActive(true);
    const std::string path = ::testing::TempDir() + "art-gone.png";
    ASSERT_TRUE(window.SaveScreenshot(path));
    const QImage shot(QString::fromStdString(path));
    EXPECT_EQ(PixelsOf(ui->markAlso, ui->node, shot), PixelsOf(ui->markFound, ui->node, shot));
}

TEST_F(Scene, ArtAskedForAheadOfTheScrollIsPaintedWhenItsEntryIsFilled)
{
    // Three columns of five rows of cells, four rows in view.
    auto* flags = Attach<FlagGrid>(window.Load("TestArtGrid", window.canvas()));
    const std::vector<std::string> codes = {"at", "be", "bg", "ca", "ch", "cl", "cn", "co", "cz", "de", "dk", "ee",
                                            "eg", "es", "fi", "fr", "gr", "hr", "hu", "id", "ie", "il", "is", "it",
                                            "kr", "lt", "lu", "lv", "ma", "mx", "my", "ng", "nl", "nz", "pe", "ph"};
    const auto flagOf = [&](int index) { return Sprite("iso/" + codes[static_cast<size_t>(index)]); };
    std::map<int, bool> awaited;
    std::vector<int> prepared;
    flags->grid.Show(
        static_cast<int>(codes.size()),
        [&](FlagEntry& entry, int index) {
            entry.flag.SetSprite(flagOf(index));
            awaited[index] = entry.flag.GetBool("awaitsPainter");
            EXPECT_EQ(entry.flag.GetString("art"), "iso/" + codes[static_cast<size_t>(index)]);
        },
        [&](const FlagEntry& like, int index) {
            like.flag.PaintAhead(flagOf(index));
            prepared.push_back(index);
        });
    machine.RunFrames();
    // The first entries were made by the fill itself, so their art could not be asked for ahead.
    ASSERT_TRUE(awaited[0]);
    EXPECT_THAT(prepared, testing::IsEmpty());

    // What was asked ahead is painted meanwhile, as the frames between the rows give it time: a picture of the window
    // waits for it.
    const auto settle = [&] { ASSERT_TRUE(window.SaveScreenshot(::testing::TempDir() + "art-ahead.png")); };
    settle();
    // Down a row at a time: the two rows below the cells are asked for once each, and each row that comes into view
    // after them finds its art painted.
    for (int row = 1; row <= 3; ++row)
    {
        flags->grid.SetOffset({0, 120.0f * row});
        machine.RunFrames();
        settle();
    }
    EXPECT_THAT(prepared, testing::ElementsAre(18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29));
    // The row that the first move brought in was not asked ahead.
    EXPECT_TRUE(awaited.at(15));
    for (const int index : {18, 19, 20, 21, 22, 23})
        EXPECT_FALSE(awaited.at(index)) << index;

    // Back up: the rows above come from the painter's keeping, and the turn asks for the two rows above the view.
    prepared.clear();
    flags->grid.SetOffset({0, 120.0f * 2});
    machine.RunFrames();
    EXPECT_THAT(prepared, testing::ElementsAre(3, 4, 5, 0, 1, 2));
}

TEST_F(Scene, ArtDrawnStraightIsPlacedAsArtThatArrivedLater)
{
    const std::string path = ::testing::TempDir() + "art-placed.png";
    const auto shown = [&](const Node& picture) {
        EXPECT_TRUE(window.SaveScreenshot(path));
        const QImage shot(QString::fromStdString(path));
        const double scale = shot.width() / ui->node.canvasRect().width;
        const Rect at = picture.canvasRect();
        return shot.copy(QRectF(at.x * scale, at.y * scale, at.width * scale, at.height * scale).toRect());
    };
    ui->markFound.SetSize(64, 40);
    const QImage none = shown(ui->markFound);
    // Art that is the same neither way round, in a room that it does not fill: loaded by an image, painted aside,
    // and drawn straight.
    for (const Image* picture : {&ui->markLoaded, &ui->markAside, &ui->markFound})
    {
        picture->SetSprite(Sprite("Positions/Batter"));
        picture->SetSize(64, 40);
        picture->SetActive(true);
        machine.RunFrames();
    }
    ASSERT_EQ(ui->markAside.GetString("source"), "");
    ASSERT_EQ(ui->markFound.GetString("source"), "");

    const QImage plain = shown(ui->markLoaded);
    EXPECT_EQ(shown(ui->markAside), plain);
    EXPECT_EQ(shown(ui->markFound), plain);

    const struct
    {
        const char* property;
        Node::Value placed, plain;
    } placings[] = {
        {"mirror", true, false},
        {"mirrorVertically", true, false},
        {"fillMode", 2 /* cropped */, 1},
        {"fillMode", 6 /* at its own size */, 1},
        {"horizontalAlignment", 1 /* left */, 4},
    };
    for (const auto& placing : placings)
    {
        SCOPED_TRACE(placing.property);
        ui->markAside.Set(placing.property, placing.placed);
        ui->markFound.Set(placing.property, placing.placed);
        machine.RunFrames();
        const QImage placed = shown(ui->markAside);
        EXPECT_NE(placed, plain) << "The placing shows";
        EXPECT_EQ(shown(ui->markFound), placed);
        ui->markAside.Set(placing.property, placing.plain);
        ui->markFound.Set(placing.property, placing.plain);
    }
    machine.RunFrames();
    EXPECT_EQ(ui->markFound.GetString("source"), "") << "Placed as before, the art is drawn straight again";
    EXPECT_EQ(shown(ui->markFound), plain);

    ui->markFound.SetSprite(Sprite());
    machine.RunFrames();
    EXPECT_EQ(shown(ui->markFound), none) << "Art gone is drawn no more";
}

TEST_F(Scene, TrianglesAreDrawnInTheirColoursByTheRendererTestsUse)
{
    const Tint red{1, 0, 0, 1};
    const Mesh::Vertex corners[] = {{{0, 0}, red}, {{80, 0}, red}, {{0, 80}, red}};
    const int indices[] = {0, 1, 2};
    ui->mesh.SetTriangles(corners, indices);
    RunFrame();
    // Inside the triangle, and past its long edge.
    const std::vector<Tint> seen = window.ColorsAt({{1190, 610}, {1250, 670}});
    EXPECT_NEAR(seen[0].r, 1, 0.05f);
    EXPECT_NEAR(seen[0].g, 0, 0.05f);
    EXPECT_LT(seen[1].r, 0.5f);
}

TEST_F(Scene, TheDrawingCachesLetGoOfWhatTheRendererKeptAndTheNextFrameIsDrawnAsBefore)
{
    if (!IsDrawn())
        GTEST_SKIP() << "Only a window that draws keeps what it sent to be drawn";
    // Small triangles in rows, red above and blue below: some 0.7 MB of vertices, sent whole as the mesh is set, of
    // which the renderer keeps a copy as large to send the next mesh into.
    std::vector<Mesh::Vertex> corners;
    std::vector<int> indices;
    for (int row = 0; row < 100; ++row)
        for (int column = 0; column < 100; ++column)
        {
            const float x = column * 0.8f, y = row * 0.8f;
            const Tint colour = row < 50 ? Tint{1, 0, 0, 1} : Tint{0, 0, 1, 1};
            for (const Point corner : {Point{x, y}, Point{x + 0.8f, y}, Point{x, y + 0.8f}, Point{x + 0.8f, y + 0.8f}})
                corners.push_back({corner, colour});
            const int first = static_cast<int>(corners.size()) - 4;
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
    ui->mesh.SetTriangles(corners, indices);
    RunFrame();
    window.DrawFrame();
    const std::vector<Point> points{{1200, 620}, {1240, 660}, {1170, 590}};
    const std::vector<Tint> drawn = window.ColorsAt(points);
    ASSERT_GT(drawn[0].r, 0.9f);
    ASSERT_GT(drawn[1].b, 0.9f);

    const long kept = HeapKilobytes();
    EXPECT_EQ(window.drawingCacheReleases(), 0);
    window.ReleaseDrawingCaches();
    const long released = HeapKilobytes();
    EXPECT_EQ(window.drawingCacheReleases(), 1);
    // Each triangle's three corners, of 12 bytes each.
    const long meshKilobytes = static_cast<long>(indices.size() * 12 / 1024);
    EXPECT_GT(kept - released, meshKilobytes / 2) << kept << " kB before, " << released << " kB after";

    // What it let go of is made again as it is needed: for a frame in which nothing changed, as most of a screen has
    // not when it lets go, and for a mesh sent again.
    RunFrame();
    window.DrawFrame();
    EXPECT_EQ(window.ColorsAt(points), drawn) << "A frame in which nothing changed";
    ui->mesh.SetTriangles(corners, indices);
    RunFrame();
    window.DrawFrame();
    EXPECT_EQ(window.ColorsAt(points), drawn);
}

struct Glyphs : TestWindow
{
    void SetUp() override
    {
        if (!IsDrawn())
            GTEST_SKIP() << "Only a text that is drawn fills the glyph cache";
        held = window.Load("TestHeldValues", window.canvas());
        Draw();
    }

    void Draw()
    {
        RunFrame();
        window.DrawFrame();
        RunFrame();
    }

    Node held;
};

TEST_F(Glyphs, AFaceWarmedDrawsTheCharactersLaterWithoutMakingThemAgain)
{
    const Label score = held.Find("score");
    // Letters that no text here has shown, in two sets of the same size.
    const std::string warmed = "ĀāĂăĄąĆćĈĉĊċČčĎďĐđĒēĔĕĖėĘęĚěĜĝĞğĠġĢģĤĥĦħĨĩĪīĬĭĮįİıĴĵĶķĹĺĻļĽľĿŀŁłŃńŅņŇňŊŋŌōŎŏŐőŔŕŖŗŘřŚśŜ"
                               "ŝŞşŠšŢţŤťŦŧŨũŪūŬŭŮůŰűŲųŴŵŶŷŹźŻżŽž";
    const std::string cold = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩα"
                             "βγδεζηθικλμνξοπρστυφχψωЁё";
    EXPECT_GE(WarmGlyphs(held, warmed), 1);
    Draw();
    const auto grownByShowing = [&](const std::string& text) {
        const long before = HeapKilobytes();
        score.SetText(text);
        Draw();
        return HeapKilobytes() - before;
    };
    const long warmedGrowth = grownByShowing(warmed);
    const long coldGrowth = grownByShowing(cold);
    // Laying a text out and making its nodes takes some 100 kB; the glyphs of the cold set took 2 to 4 MB.
    EXPECT_LT(warmedGrowth, 256) << "The warmed glyphs were drawn already";
    EXPECT_GT(coldGrowth, 4 * std::max(warmedGrowth, 256L)) << "A glyph is made the first time that it is drawn";
}

TEST_F(Glyphs, GlyphsWarmedBeforeTheDrawingCachesLetGoAreStillThereAfter)
{
    // A match warms its glyphs while it loads and lets the drawing caches go as its toss closes: the glyphs stay.
    const Label score = held.Find("score");
    const std::string warmed =
        "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩα";
    EXPECT_GE(WarmGlyphs(held, warmed), 1);
    Draw();
    window.ReleaseDrawingCaches();
    Draw();
    const long before = HeapKilobytes();
    score.SetText(warmed);
    Draw();
    // Unwarmed, these took some 1 MB here.
    EXPECT_LT(HeapKilobytes() - before, 256) << "The glyphs were made again";
}

TEST_F(Glyphs, ATextInCapitalsHasTheCapitalsOfTheCharactersWarmed)
{
    const Node heading = held.Find("heading");
    // Small letters only: the heading shows them as capitals, which are glyphs of their own.
    const std::string letters = "абвгдежзийклмнопрстуфхцчшщъыьэюяёαβγδεζηθικλμνξοπρστυφχψω";
    EXPECT_GE(WarmGlyphs(held, letters), 1);
    Draw();
    const long before = HeapKilobytes();
    heading.Set("text", letters);
    Draw();
    EXPECT_LT(HeapKilobytes() - before, 256) << "The capitals that the heading draws were not warmed";
}
