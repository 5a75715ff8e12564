/*
 * These tests fill card, row, kit, reward, stat and price widgets with model data and read back
 * what their nodes show: texts, colours, sprites and active flags. The fixture places a bench of
 * widgets before each test, and a typical test calls a widget's Setup and then looks up nodes by
 * name beneath it. Many fill one widget several times, since a reused widget must drop what it
 * showed before. Focus, fitness, training jobs and listings go into the team's data ahead of the
 * Setup that is to show them, and tests that switch the language return it to English.
 */
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/save/AuctionUserData.h"
#include "model/save/SaveData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/CricketerHistoryUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/TrainingEffect.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"
#include "ui/UiTest.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/squad/player/UIPlayerInfoDialogBox.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UIPack.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UIRewardItem.h"
#include "ui/widgets/UIToggleOptions.h"

#include <map>
#include <ranges>
#include <set>

using namespace scene;
using namespace ui;
using model::Cricketer;
using model::RewardItemType;
using model::Variant;

namespace
{

// The strings tie each member to the layout, and the tests pick widgets by index. The layout
// therefore needs at least six cards, three rows, one kit, five rewards and two stats; removing
// one breaks the tests that name its place.
struct Bench : Behaviour
{
    using Behaviour::Behaviour;

    Many<UIPlayerData> cards{this, "cards"};
    Many<UIPlayerData> rows{this, "rows"};
    Many<UIKitMakerWidget> kits{this, "kits"};
    Many<UIRewardItem> rewards{this, "rewards"};
    One<UITraitEntry> trait{this, "trait"};
    Many<UIPlayerStatEntry> stats{this, "stats"};
    One<UIFinancesButton> price{this, "price"};
    One<UIToggleOptions> options{this, "options"};
};

// The grid reuses its card widgets, so one UIPlayerData may stand for several indexes in turn.
// Tests must tell cards apart by the index handed to the fill callback, not by the widget.
struct CardGrid : Behaviour
{
    using Behaviour::Behaviour;

    RecyclingGrid<UIPlayerData> cards{this, "cards"};
};

struct WidgetsTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        // GoogleTest builds a new fixture for each test, so the pointer leads to a bench placed
        // for this test, and what one test leaves in its widgets does not reach the next.
        bench = &Place<Bench>("WidgetBench");
    }

    model::Team& team() const { return game().team(); }
    std::shared_ptr<Cricketer> Own(int place) const { return team().players().at(place); }

    /// A card the user does not own, of the first template of an edition and rarity.
    static std::shared_ptr<Cricketer> Template(Variant variant, model::Rarity rarity)
    {
        const model::PlayerDatabase& players = model::Databases::instance().playerDatabase();
        // Only Base is searched by rarity. Another variant, or a rarity that no base template has,
        // goes on to the first entry of totsPlayers, or to the first base entry when that list is
        // empty.
        for (const model::PlayerDatabaseEntry& entry : players.basePlayers)
            if (variant == Variant::Base && entry.rarity == rarity)
                return Cricketer::Create(entry);
        return Cricketer::Create(players.totsPlayers.empty() ? players.basePlayers.front()
                                                             : players.totsPlayers.front());
    }

    Node Find(const UIPlayerData& card, std::string_view name) const { return card.node.FindDeep(name); }
    std::string Text(const UIPlayerData& card, std::string_view name) const
    {
        // The node's own "value" field is read rather than a Label's text. The same field holds
        // the names of icons such as "star", so texts and icons can be checked alike.
        return Find(card, name).GetString("value");
    }

    Bench* bench = nullptr;
};

}

TEST(PackView, TheGuaranteedRatingIsTheBestBandsLowestOnTheShownScaleWithHalvesToEven)
{
    // Only the lower edge varies between bands; the upper edge and the probability stay at 1, so a
    // wrong rating can only come from how min is chosen or rounded.
    const auto band = [](float min) { return model::FloatRangeProbData{.min = min, .max = 1, .prob = 1}; };
    // The ties 74.5 and 75.5 go to 74 and 76, the even neighbours. A premium band wins over the
    // main table even when it is lower: {0} against {0.7} gives 0. The main table counts only when
    // there is no premium band, which gives 62 from {0.62, 0.9}, and two empty tables give 0.
    const struct
    {
        std::vector<float> premium, main;
        int rating;
    } cases[] = {
        // In single precision 0.745 times 100 is exactly 74.5, and 0.755 times 100 is 75.5.
        {{0.745f}, {}, 74},    {{0.755f}, {}, 76}, {{}, {0.62f, 0.9f}, 62},
        {{0.81f}, {0.6f}, 81}, {{0}, {0.7f}, 0},   {{}, {}, 0},
    };
    for (const auto& [premium, main, rating] : cases)
    {
        model::PackDatabaseEntry pack;
        std::ranges::transform(premium, std::back_inserter(pack.premiumDropTable.ovrBands), band);
        std::ranges::transform(main, std::back_inserter(pack.mainDropTable.ovrBands), band);
        EXPECT_EQ(UIPack::GuaranteedRating(pack), rating) << testing::PrintToString(premium);
    }
}

TEST_F(WidgetsTest, AnOwnedCardShowsItsRatingNameCaptaincyAndFocus)
{
    const std::shared_ptr<Cricketer> captain = team().GetCaptain();
    ASSERT_TRUE(captain);
    captain->SetFocus(5);
    UIPlayerData& card = *bench->cards[0];
    // KitMode::Count stands here for no particular kit. The shirt test further down shows that a
    // portrait filled with it keeps the mode it already had.
    card.Setup(captain, model::KitMode::Count);
    Wait();

    EXPECT_EQ(Text(card, "overallQualityLabels"), std::to_string(captain->GetOverallForUI()));
    EXPECT_EQ(Text(card, "m_InitialPlusLastNameLabels"), captain->visualData().initialNameAccessor());
    EXPECT_TRUE(Find(card, "isCaptainContainers").activeSelf());
    EXPECT_TRUE(Find(card, "focusContainers").activeSelf());
    EXPECT_EQ(Text(card, "focusLabel"), "+5");
    EXPECT_TRUE(Find(card, "m_MaxFocusObjects").activeSelf());
    // The marks show their icons, and still do when the card is filled again after another that hid them.
    const auto icons = [&] {
        // The nodes are looked up afresh on each call, so the second call reads the card as it
        // stands after the later fills.
        return std::vector{Find(card, "isCaptainContainers").children().front().GetString("value"),
                           Find(card, "m_MaxFocusObjects").GetString("value"),
                           Find(card, "focusContainers").children().front().children().front().GetString("value")};
    };
    EXPECT_EQ(icons(), (std::vector<std::string>{"star", "star", "bolt"}));

    // The focus is changed on the cricketer, not on the widget; the card is filled again before
    // the check because Setup is what brings the new value to it.
    captain->SetFocus(0);
    card.Setup(captain, model::KitMode::Count);
    EXPECT_FALSE(Find(card, "focusContainers").activeSelf());
    // The player at place 0 is used unless he is the captain, in which case the one at place 1 is,
    // so this card is sure not to be the captain's.
    card.Setup(Own(team().GetCaptain() == Own(0) ? 1 : 0), model::KitMode::Count);
    EXPECT_FALSE(Find(card, "isCaptainContainers").activeSelf());
    captain->SetFocus(model::kMaxFocus);
    card.Setup(captain, model::KitMode::Count);
    Wait();
    EXPECT_TRUE(Find(card, "isCaptainContainers").activeSelf());
    EXPECT_EQ(icons(), (std::vector<std::string>{"star", "star", "bolt"}));
}

TEST_F(WidgetsTest, ACardFromTheDatabaseHasNoFocusAndTellsWhetherTheUserOwnsThePlayer)
{
    const std::shared_ptr<Cricketer> owned = Own(0);
    UIPlayerData& card = *bench->cards[1];
    // Passing data() hands over the database entry instead of the owned cricketer. Focus and
    // captaincy belong to the owned one and cannot show, while the ownership mark still can, as
    // the entry carries the player's ID.
    card.Setup(owned->data(), model::KitMode::Count);
    EXPECT_FALSE(Find(card, "focusContainers").activeSelf());
    EXPECT_FALSE(Find(card, "isCaptainContainers").activeSelf());
    EXPECT_TRUE(Find(card, "m_OwnedObjects").activeSelf());

    const auto& players = model::Databases::instance().playerDatabase().basePlayers;
    const auto stranger = std::ranges::find_if(
        players, [&](const model::PlayerDatabaseEntry& entry) { return !team().squadManager.HasCricketer(entry.id); });
    // A squad that held every base player would leave no stranger, so the test stops here before
    // the iterator is dereferenced.
    ASSERT_NE(stranger, players.end());
    card.Setup(*stranger, model::KitMode::Count);
    EXPECT_FALSE(Find(card, "m_OwnedObjects").activeSelf());
}

TEST_F(WidgetsTest, AKeeperShowsHisKeepingInPlaceOfFielding)
{
    const auto& players = model::Databases::instance().playerDatabase().basePlayers;
    const auto keeper =
        std::ranges::find(players, model::Position::WicketKeeper, &model::PlayerDatabaseEntry::position);
    ASSERT_NE(keeper, players.end());
    UIPlayerData& card = *bench->cards[2];
    card.Setup(*keeper, model::KitMode::Count);
    EXPECT_FALSE(Find(card, "fieldingStatEntry").activeSelf());
    EXPECT_TRUE(card.node.Find("statContainers").Each().at(0).activeSelf());
    // The expected figure comes from a Cricketer made from the same entry, so a change in the
    // database's numbers does not break the test.
    EXPECT_EQ(Text(card, "averageWicketKeepingStat"),
              std::to_string(Cricketer::Create(*keeper)->GetStatForUI(model::StatCategory::WicketKeeping)));

    // The same card filled again with a bowler shows only the bowler's group, where the layout has one (the card has
    // only the keeper's), and his fielding; and again with the keeper, the keeper's group alone.
    const auto bowler = std::ranges::find(players, model::Position::Bowler, &model::PlayerDatabaseEntry::position);
    ASSERT_NE(bowler, players.end());
    // The order keeper, bowler, keeper makes each view change in both directions, so a group that
    // is switched on but never off again is caught.
    for (UIPlayerData* view : {&card, bench->rows[1]})
        for (const model::PlayerDatabaseEntry* entry : {&*keeper, &*bowler, &*keeper})
        {
            view->Setup(*entry, model::KitMode::Count);
            const bool keeps = entry->position == model::Position::WicketKeeper;
            EXPECT_EQ(Find(*view, "fieldingStatEntry").activeSelf(), !keeps);
            std::vector<bool> shown, expected;
            for (const Node& group : view->node.Find("statContainers").Each())
            {
                shown.push_back(group.activeSelf());
                // The size is taken before the push, so it is the index of the group at hand, and
                // only the group at the position's own index is expected on. On the card, whose
                // one group is the keeper's at index 0, a keeper gives {true} and a bowler
                // {false}.
                expected.push_back(std::ssize(expected) == ToIndex(entry->position));
            }
            EXPECT_EQ(shown, expected) << EnumName(entry->position);
        }
}

TEST_F(WidgetsTest, ACardFilledAgainWithAnotherShowsTheNewCardsFocusAndFielding)
{
    // A list's card is filled again with card after card: the focus's figures are written only while they show, and
    // the fielding's name only when it changes, so each fill must still leave the new card's own.
    UIPlayerData& card = *bench->cards[4];
    // The search skips the first players up to from and returns the next one who does not keep
    // wicket, since a keeper's card hides the fielding entry that this test reads.
    const auto fielder = [&](int from) {
        return *std::ranges::find_if(team().players() | std::views::drop(from), [](const auto& each) {
            return each->data().position != model::Position::WicketKeeper;
        });
    };
    const std::shared_ptr<Cricketer> first = fielder(0), second = fielder(std::ssize(team().players()) / 2);
    // The second search starts in the middle of the squad, which does not by itself promise
    // another player: if the first half held only keepers, both searches would end on the same
    // card and the refills would prove nothing.
    ASSERT_NE(first, second);
    // The order matters. The group goes from shown to hidden, back to shown for another player,
    // then from one figure straight to another, and is hidden again at the end.
    const struct
    {
        std::shared_ptr<Cricketer> player;
        int focus;
    } fills[] = {{first, 5}, {second, 0}, {first, model::kMaxFocus}, {second, 3}, {first, 0}};
    for (const auto& [player, focus] : fills)
    {
        player->SetFocus(focus);
        card.Setup(player, model::KitMode::Count);
        EXPECT_EQ(Find(card, "focusContainers").activeSelf(), focus > 0) << focus;
        // The label is read only while its group shows, since a card without focus may still hold
        // the figure of the card before it.
        if (focus > 0)
        {
            EXPECT_EQ(Text(card, "focusLabel"), "+" + std::to_string(focus));
        }
        // The mark lies in the focus's group, and shows only with it.
        EXPECT_EQ(Find(card, "m_MaxFocusObjects").activeInHierarchy(), focus == model::kMaxFocus) << focus;
        EXPECT_EQ(Text(card, "statName"), model::CricketerExtension::GetAbbreviation(model::Stat::Fielding));
        EXPECT_EQ(Text(card, "statValue"), std::to_string(player->stats().GetStatForUI(model::Stat::Fielding)));
    }
}

TEST_F(WidgetsTest, AStatsNameFollowsTheStatAndTheLanguageItIsFilledIn)
{
    UIPlayerStatEntry& view = *bench->stats[1];
    const Cricketer& player = *Own(0);
    const Label name(view.node.Find("statName"));
    // Each case changes one thing from the case before: the form of the name, the stat, the form
    // again and finally the language. The last two share stat and form, so a widget that compared
    // only those two would wrongly keep the English name.
    const struct
    {
        model::Stat stat;
        bool full;
        GameLanguage language;
    } cases[] = {{model::Stat::Power, true, GameLanguage::English},
                 {model::Stat::Power, false, GameLanguage::English},
                 {model::Stat::Accuracy, false, GameLanguage::English},
                 {model::Stat::Accuracy, true, GameLanguage::English},
                 {model::Stat::Accuracy, true, GameLanguage::German}};
    for (const auto& [stat, full, language] : cases)
    {
        SetLanguage(language);
        view.Setup(stat, player, full);
        // The expected text is worked out after SetLanguage, so Localise answers in the language
        // that the view was just filled in.
        EXPECT_EQ(name.text(),
                  full ? Localisation::Localise(stat) : std::string(model::CricketerExtension::GetAbbreviation(stat)))
            << EnumName(stat) << " " << EnumName(language);
    }
    // Tests can run one after another in the same process, so the language is put back for those
    // that follow.
    SetLanguage(GameLanguage::English);
}

TEST_F(WidgetsTest, TheFiguresCaptionsKeepAGapBetweenThemOnCardsOfEverySize)
{
    UIPlayerData& card = *bench->cards[3];
    card.Setup(Own(0), model::KitMode::Count);
    // The width of the smallest cards that the game shows, the list's, and a large one.
    for (const float width : {60.0f, 80.0f, 100.0f, 120.0f, 200.0f})
    {
        // The height follows the width at a fixed ratio, so a card 100 wide is 140 high. The frame
        // run afterwards lets the layout take up the new size before any rectangle is read.
        card.node.SetSize(width, width * 1.4f);
        RunFrame();
        std::vector<Rect> captions;
        for (const char* figure : {"averageBattingStat", "averageBowlingStat", "statName"})
        {
            // The two averages name a group whose first child is the caption, while statName is
            // the caption itself. The string_view makes this a comparison of the characters; two
            // plain pointers would compare addresses.
            const Node shown =
                figure == std::string_view("statName") ? Find(card, figure) : Find(card, figure).children().at(0);
            ASSERT_FALSE(shown.GetString("value").empty()) << figure;
            captions.push_back(shown.canvasRect());
        }
        // Captions are collected from left to right and compared in neighbouring pairs, so three
        // of them give two checks: the right edge of one must lie strictly left of where the next
        // begins.
        for (int i = 0; i + 1 < std::ssize(captions); ++i)
        {
            EXPECT_LT(captions[i].x + captions[i].width, captions[i + 1].x) << "card " << width << ", caption " << i;
        }
        if (width == 80)
            Shoot("card-captions-small");
    }
}

TEST_F(WidgetsTest, OnlyACardThatOffersItsInformationShowsTheButtonAndItOpensTheDialog)
{
    for (UIPlayerData* card : bench->cards)
        EXPECT_EQ(Find(*card, "infoButtons").activeSelf(), card->node.GetBool("showsInfo"));
    UIPlayerData& offering = *bench->cards[5];
    ASSERT_TRUE(offering.node.GetBool("showsInfo"));
    offering.Setup(Own(1), model::KitMode::Count);
    // The card is given time to settle before the tap, as a tap needs the button where it is
    // drawn, and the wait after it gives the dialog time to open.
    Wait();
    Tap(Find(offering, "infoButtons"));
    Wait();
    auto* info = manager->dialogBoxManager.GetDialogCached<UIPlayerInfoDialogBox>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsShown());
    EXPECT_EQ(info->player(), Own(1));
}

TEST_F(WidgetsTest, ACardInTrainingShowsWhatTheSessionAddsAndABarThatStopsAtTheTop)
{
    const std::shared_ptr<Cricketer> card =
        *std::ranges::find_if(team().players(), [](const auto& each) { return !each->hasTrait(); });
    // The job starts now and ends four hours ahead, so the session is under way when the row is
    // filled. Only playerID ties it to the card, which is why it takes the cricketer's uid.
    model::TrainingJob job;
    job.length = model::TrainingLength::Medium;
    job.playerID = card->uid;
    job.timeStarted = ToTicks(game().now());
    job.timeCompleted = ToTicks(game().now() + std::chrono::hours(4));
    team().data->trainingUserData->trainingJobs.push_back(job);
    const int gain = model::DesignData::instance()->GetTrainingSession(job.length)->focusGained;
    // The first case below begins at the top minus the gain plus one, so that the session would
    // end one above the top. With a gain of 1 it would begin at the top itself, and the test could
    // not tell a capped bar from one that is full already.
    ASSERT_GT(gain, 1);

    UIPlayerData& row = *bench->rows[0];
    // With a top of 10 and a gain of 4, for example, the first case starts at 7 and would reach
    // 11, so the bar stops at 1; the second starts at 0 and fills 4 / 10 = 0.4. The text shows the
    // whole gain in both, even where part of it does not fit.
    const struct
    {
        int focus;
        float fill;
    } cases[] = {{model::kMaxFocus - gain + 1, 1}, {0, static_cast<float>(gain) / model::kMaxFocus}};
    for (const auto& [focus, fill] : cases)
    {
        card->SetFocus(focus);
        row.Setup(card, model::KitMode::Count);
        EXPECT_EQ(Text(row, "trainingProgress"), "+" + std::to_string(gain));
        EXPECT_FLOAT_EQ(Image(Find(row, "trainingFill")).fillAmount(), fill) << focus;
    }
    std::vector<bool> shown;
    for (const Node& group : row.node.FindDeep("trainingStateContainers").Each())
        shown.push_back(group.activeSelf());
    // Three state groups are expected, and a running session shows the middle one alone.
    EXPECT_THAT(shown, testing::ElementsAre(false, true, false));
}

TEST_F(WidgetsTest, PipsRoundDownToTheirBand)
{
    // Only a full 1 gives the highest pip, and 0 still gives the lowest one, 0.2, rather than
    // none. The band edges are not the multiples of 0.2: 0.85 falls to 0.6, not to 0.8.
    const struct
    {
        float value, pip;
    } cases[] = {{1, 1}, {0.95f, 0.8f}, {0.85f, 0.6f}, {0.7f, 0.4f}, {0.5f, 0.2f}, {0, 0.2f}};
    for (const auto& [value, pip] : cases)
        EXPECT_FLOAT_EQ(UIPlayerData::GetPositionResultForPips(value), pip) << value;
}

TEST_F(WidgetsTest, AStatIsRoundedToTheEvenNeighbourAndMarkedByItsGroup)
{
    using model::Stat;
    // The entry is a copy, so the stats written into it below leave the owned player as he was.
    model::PlayerDatabaseEntry entry = Own(0)->data();
    // The first three values are exact in binary and land on ties: 87.5 goes up to 88, while 62.5
    // and 12.5 go down to 62 and 12. The marker is the index of the mark that should show; -1
    // matches no index, so for Fielding every mark is expected off.
    const struct
    {
        Stat stat;
        float value;
        std::string shown;
        int marker;
    } cases[] = {{Stat::Power, 0.875f, "88", 0},
                 {Stat::Accuracy, 0.625f, "62", 1},
                 {Stat::Footwork, 0.125f, "12", 2},
                 {Stat::Fielding, 0.5f, "50", -1}};
    UIPlayerStatEntry& view = *bench->stats[0];
    for (const auto& [stat, value, shown, marker] : cases)
    {
        entry.stats.SetStat01(stat, value);
        // A new cricketer is made from the entry in each round, so the view gets the value that
        // was just written.
        const std::shared_ptr<Cricketer> card = Cricketer::Create(entry);
        view.Setup(stat, *card, true);
        EXPECT_EQ(Label(view.node.Find("statValue")).text(), shown) << value;
        // The gradient is read at the stat's own value, not at the rounded figure: 0.875 and not
        // 0.88. Comparing the hex forms leaves out differences smaller than a colour channel can
        // hold.
        EXPECT_EQ(Image(view.node.Find("statBacking")).color().Hex(),
                  Tint(presentation::UIColors::instance().statisticQualityGradient.Evaluate(value)).Hex());
        std::vector<bool> marks, expected;
        for (const Node& mark : view.node.Find("statContainers").Each())
        {
            marks.push_back(mark.activeSelf());
            expected.push_back(std::ssize(expected) == marker);
        }
        EXPECT_EQ(marks, expected) << EnumName(stat);
    }
}

TEST_F(WidgetsTest, AKitThatTheDatabaseLacksGivesWayToTheFirstWithoutTheVipBadge)
{
    const auto& kits = model::Databases::instance().teamKitDatabase().data;
    // The home style is the second kit in the database, so it cannot be confused with the first,
    // which is the fallback. The away style has an ID that the test expects the database to lack.
    model::TeamCustomisationUserData record;
    record.selectedKitStyleID = kits.at(1).ID;
    record.selectedAwayKitStyleID = 99999;
    const struct
    {
        const model::TeamCustomisationUserData* record;
        bool isHome;
        int shown;
        bool isVip;
    } cases[] = {{&record, true, kits.at(1).ID, true},
                 {&record, false, kits.at(0).ID, false},
                 {nullptr, true, kits.at(0).ID, false}};
    UIKitMakerWidget& kit = *bench->kits[0];
    for (const auto& [from, isHome, shown, isVip] : cases)
    {
        // The last argument is true in every case, yet the badge is expected only where the
        // record's own kit was found. A missing kit and a missing record both lead to the first
        // kit without it.
        kit.Setup(from, isHome, true);
        EXPECT_EQ(kit.shownKitID(), shown);
        EXPECT_EQ(kit.node.Find("vipBadge").activeSelf(), isVip) << shown;
    }
}

TEST_F(WidgetsTest, ACurrencyRewardIsSignedAndRedWhenItIsNothing)
{
    UIRewardItem& reward = *bench->rewards[0];
    // The reward texts are looked up inside the currency container, so a text of that name in
    // another container cannot be read by mistake.
    const Label amount(reward.node.Find("m_CurrencyContainers").Find("m_RewardTexts"));
    reward.Setup({.itemType = RewardItemType::SC, .amount = 5});
    EXPECT_EQ(amount.text(), "+5");
    EXPECT_EQ(amount.color(), Tint(1, 1, 1, 1));
    // A kit reward with an amount of 0 is shown in the currency container too. The figure then has
    // no plus sign and turns from white to red, on the same widget that showed "+5" just before.
    reward.Setup({.itemType = RewardItemType::Kit, .itemID = "3", .amount = 0});
    EXPECT_EQ(reward.type(), UIRewardItem::RewardContainerType::Currency);
    EXPECT_EQ(amount.text(), "0");
    EXPECT_EQ(amount.color(), Tint(1, 0, 0, 1));
    // A player reward whose itemID the widget cannot make sense of is refused with an exception
    // rather than shown as something else.
    EXPECT_THROW(reward.Setup({.itemType = RewardItemType::Player, .itemID = "Nobody", .amount = 1}),
                 std::invalid_argument);
}

TEST_F(WidgetsTest, APriceThatCannotBePaidSendsThePlayerForFundsOnceAndBuysNothing)
{
    int bought = 0, asked = 0;
    bool isOpen = false;
    // The hooks are static and so shared by all price buttons. The first refused tap sets isOpen,
    // so the second finds the dialog open and must not ask again, which leaves asked at 1.
    UIFinancesButton::fundsShortDialogs = {.isInsufficientFundsOpen = [&] { return isOpen; },
                                           .showInsufficientFunds = [&](int, int) { ++asked, isOpen = true; }};
    UIFinancesButton& price = *bench->price;
    // The price is taken as one more than the wallet holds, so it cannot be paid whatever sum the
    // save starts with.
    const int money = game().financesManager.money();
    price.Setup("KVO_C_Loc_7306", money + 1, 0, "", [&] { ++bought; });
    const Node button = price.node.FindDeep("button");
    Tap(button);
    Tap(button);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bought, 0);

    // A price of 0 can be paid from any wallet that is not in debt. The label then shows a
    // localised text instead of a figure, and the tap goes through to the purchase callback.
    price.Setup("KVO_C_Loc_7306", 0, 0, "", [&] { ++bought; });
    EXPECT_EQ(Label(price.node.FindDeep("currencyLabel")).text(), Localisation::Localise(MainText(113)));
    Tap(button);
    EXPECT_EQ(bought, 1);
    // The hooks hold references to local variables of this test, so they must be cleared before it
    // returns; a later refused tap would otherwise write to variables that are gone.
    UIFinancesButton::fundsShortDialogs = {};
}

// A change of the wallet lights a price up again only where its owner had not turned it off.
TEST_F(WidgetsTest, AChangeOfTheWalletKeepsAPriceThatItsOwnerTurnedOffUnpressable)
{
    int bought = 0;
    UIFinancesButton& price = *bench->price;
    const Node button = price.node.FindDeep("button");
    // The price is 0, so lack of money cannot be what blocks the tap. The closing false is the
    // owner turning the button off, and that choice has to outlast the wallet's change.
    price.Setup(
        "KVO_C_Loc_7306", 0, 0, "", [&] { ++bought; }, {}, false);
    game().financesManager.OnFinanceDataModified();
    Tap(button);
    EXPECT_EQ(bought, 0);

    // The owner turns the button on and the same wallet change follows, so the earlier refusal is
    // shown to come from the owner's choice alone.
    price.SetInteractable(true);
    game().financesManager.OnFinanceDataModified();
    Tap(button);
    EXPECT_EQ(bought, 1);
}

// A price with no word above it once sat in the lower half of its button, under an empty line.
TEST_F(WidgetsTest, APriceSitsInTheMiddleOfItsButtonOrUnderItsWordAndStaysLegibleWhenItCannotBePaid)
{
    UIFinancesButton& price = *bench->price;
    const Node button = price.node.FindDeep("button");
    const Node cost = price.node.FindDeep("currencyLabel");
    price.Setup("", 0, 0, "$4.99", [] {});
    Wait();
    // With no word above it, the figure's centre must lie within one unit of the button's centre.
    EXPECT_NEAR(cost.canvasRect().center().y, button.canvasRect().center().y, 1);

    price.Setup("KVO_C_Loc_7306", 500, 0, "", [] {});
    Wait();
    const Rect word = price.node.FindDeep("actionLabel").canvasRect(), figure = cost.canvasRect(),
               frame = button.canvasRect();
    // Measured downwards, the word must begin inside the button, the figure must begin no higher
    // than the word ends, and the figure must end inside the button. Together these leave no room
    // for overlap or overflow.
    EXPECT_GE(word.y, frame.y);
    EXPECT_GE(figure.y, word.y + word.height);
    EXPECT_LE(figure.y + figure.height, frame.y + frame.height);

    // Dark on the gold face of a price that can be paid; pale on the dark face of one that cannot, never dark on dark.
    const auto lightness = [&] {
        const Tint tint = Label(cost).color();
        // The channels are weighted by how bright each looks, green the most. The weights add up
        // to 1, so black gives 0 and white gives 1, and the limits 0.2 and 0.5 below lie on that
        // scale.
        return 0.2126f * tint.r + 0.7152f * tint.g + 0.0722f * tint.b;
    };
    EXPECT_LT(lightness(), 0.2f);
    price.SetInteractable(false);
    Wait();
    EXPECT_GT(lightness(), 0.5f);
}

TEST_F(WidgetsTest, AnOptionIsGoldWhileItIsOnAndWhiteWhenItIsOff)
{
    const Label text(bench->options->node.Find("text"));
    // Colours come back in eight bits a channel.
    EXPECT_EQ(text.color().Hex(), bench->options->selectedColor.Hex());
    Toggle(bench->options->node).SetIsOn(false);
    EXPECT_EQ(text.color().Hex(), bench->options->deselectedColor.Hex());
    // The opacity is compared on its own, with a tolerance wider than one eight-bit step, which is
    // 1 / 255 or about 0.004.
    EXPECT_NEAR(text.color().a, bench->options->deselectedColor.a, 0.01f);
}

TEST_F(WidgetsTest, AllAreDrawnWithRealDataInEachLanguageAndSize)
{
    const auto& players = model::Databases::instance().playerDatabase();
    const std::shared_ptr<Cricketer> captain = team().GetCaptain();
    captain->SetFocus(5);
    // A tired player in training, a fresh one with focus, and a card that this version does not know.
    const std::shared_ptr<Cricketer> tired = Own(1), fresh = Own(2);
    // Three fifths of this player's own top leaves him at about 60 per cent, whatever that top is.
    tired->SetFitness({.uid = tired->uid, .fitnessNum = tired->fitnessMax() * 3 / 5});
    fresh->SetFocus(3);
    model::TrainingJob job;
    job.playerID = tired->uid;
    job.timeStarted = ToTicks(game().now());
    job.timeCompleted = ToTicks(game().now() + std::chrono::hours(2));
    team().data->trainingUserData->trainingJobs.push_back(job);
    const std::shared_ptr<Cricketer> withTrait =
        *std::ranges::find_if(team().players(), [](const auto& card) { return card->hasTrait(); });

    // The whole bench is filled by one lambda, called again after each change of language, because
    // the widgets take their localised texts when they are set up.
    const auto fill = [&] {
        bench->cards[0]->Setup(captain, model::KitMode::Count);
        // Cards 1 to 4 take the rarity values 1 to 4 in turn; the value 0 is passed over, and card
        // 0 already shows the captain.
        for (int rarity = 0; rarity < 4; ++rarity)
        {
            const auto entry = std::ranges::find(players.basePlayers, static_cast<model::Rarity>(rarity + 1),
                                                 &model::PlayerDatabaseEntry::rarity);
            bench->cards[rarity + 1]->Setup(*entry, model::KitMode::NationalColours);
        }
        bench->cards[5]->Setup(players.totsPlayers.at(0), model::KitMode::RandomTeamEmblemColours);

        bench->rows[0]->Setup(tired, model::KitMode::Count);
        bench->rows[1]->Setup(fresh, model::KitMode::Count);
        bench->rows[2]->Setup(Cricketer::Create(model::PlayerDatabaseEntry::Unknown(99999, Variant::Base)),
                              model::KitMode::Count);

        const auto& kits = model::Databases::instance().teamKitDatabase().data;
        // Steps of three spread the widgets over the database, and the remainder keeps the index
        // in range: with ten kits, five widgets would show 0, 3, 6, 9 and 2.
        for (int index = 0; index < bench->kits.size(); ++index)
            bench->kits[index]->Setup(kits.at(static_cast<size_t>(index * 3) % kits.size()), true);

        bench->rewards[0]->Setup({.itemType = RewardItemType::SC, .amount = 2500});
        bench->rewards[1]->Setup({.itemType = RewardItemType::HC, .amount = 40});
        bench->rewards[2]->Setup({.itemType = RewardItemType::Pack, .itemID = "gold", .amount = 2});
        // For this reward the itemID names the edition, and the amount carries the player's ID
        // instead of a number of items.
        bench->rewards[3]->Setup(
            {.itemType = RewardItemType::Player, .itemID = "TOTS", .amount = players.totsPlayers.at(1).id});
        bench->rewards[4]->Setup({.itemType = RewardItemType::XP, .amount = 150});

        const std::shared_ptr<Cricketer> withTrait =
            *std::ranges::find_if(team().players(), [](const auto& card) { return card->hasTrait(); });
        bench->trait->Setup(*withTrait->trait(), nullptr);
        // The cast is not checked, so the bench may hold only as many stat widgets as keep three
        // times the index within the values of Stat.
        for (int index = 0; index < bench->stats.size(); ++index)
            bench->stats[index]->Setup(static_cast<model::Stat>(index * 3), *withTrait, true);

        bench->price->Setup("KVO_C_Loc_7306", 1200, 50, "", [] {});
    };

    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        fill();
        // The first element is written as a std::pair to settle the type of the list, which lets
        // the others be plain braces. The file name holds only the width, so two sizes of the same
        // width would share one picture.
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            Wait(std::chrono::milliseconds(1200));
            Shoot("Widgets" + EnumName(language) + std::to_string(width));
        }
    }
    SetLanguage(GameLanguage::English);
}

TEST_F(WidgetsTest, APortraitIsKeptOnlyOnceItHasBeenDrawn)
{
    const std::shared_ptr<Cricketer> card = Own(3);
    const std::string key = card->visualData().playfabImageKey;
    std::vector<scene::Sprite> shown;
    const auto note = [&](const std::string&, const scene::Sprite& picture) { shown.push_back(picture); };

    PortraitCache::LoadPortrait(*card, note);
    ASSERT_TRUE(PortraitCache::Contains(key));
    ASSERT_EQ(shown.size(), 1u) << "A head drawn at once is given without the stand-in first";
    const scene::Sprite head = shown.back();
    EXPECT_FALSE(head.empty());
    EXPECT_NE(head, presentation::UIColors::instance().unknowFootballerSprite);

    shown.clear();
    // The second load must hand over the very sprite of the first, once, which shows that it came
    // from the cache.
    PortraitCache::LoadPortrait(*card, note);
    EXPECT_THAT(shown, testing::ElementsAre(head));
}

TEST_F(WidgetsTest, AShirtTakesTheColoursOfItsModeAndShowsOnlyTheDetailsItsColoursName)
{
    using model::KitMode;
    UIPortraitWidget& portrait = *Attach<UIPortraitWidget>(bench->cards[0]->node.FindDeep("portraitWidget"));
    // Both cards hold the same player's data, so the modes below can differ only because one
    // belongs to the club and the other does not.
    const std::shared_ptr<Cricketer> owned = Own(6), stranger = Cricketer::Create(owned->data());
    // A card without a club cannot wear one: the widget goes over to national colours and stays there.
    portrait.Setup(stranger, KitMode::TeamEmblemColours);
    EXPECT_EQ(portrait.mode(), KitMode::NationalColours);
    portrait.Setup(owned, KitMode::Count);
    EXPECT_EQ(portrait.mode(), KitMode::NationalColours);
    portrait.Setup(owned, KitMode::TeamEmblemColours);
    EXPECT_EQ(portrait.mode(), KitMode::TeamEmblemColours);

    const std::vector<Node> details = portrait.node.Find("m_ShirtSecondary").Each();
    // The loop below casts the index of a detail node to ShirtDetailImage, so there must be three
    // nodes, and they must stand in the order of that enum.
    ASSERT_EQ(details.size(), 3u);
    const scene::Tint red(1, 0, 0, 1);
    portrait.SetShirtColours({.ShirtSecondaryDetails = {{model::ShirtDetailImage::Collar, red.As<Color>()}}});
    EXPECT_TRUE(details[0].activeSelf());
    // The sprite's string contains the colour in hex, so the test can tell from it which colour
    // the detail was drawn in.
    EXPECT_THAT(details[0].GetString("sprite"), testing::HasSubstr(red.Hex()));
    EXPECT_FALSE(details[1].activeSelf());
    EXPECT_FALSE(details[2].activeSelf());
    portrait.SetShirtColours({});
    EXPECT_FALSE(details[0].activeSelf());

    // A card filled again shows the new kit, however little of it differs from the one it showed; the same kit again
    // changes nothing.
    const scene::Tint blue(0, 0, 1, 1);
    const Node body = portrait.node.Find("m_ShirtPrimary");
    const auto worn = [](model::ShirtDetailImage detail, const scene::Tint& colour) {
        return model::SecondaryDetailColour{detail, colour.As<Color>()};
    };
    const model::ShirtColours redCollar{.ShirtSecondaryDetails = {worn(model::ShirtDetailImage::Collar, red)}},
        blueCollar{.ShirtSecondaryDetails = {worn(model::ShirtDetailImage::Collar, blue)}},
        blueShoulders{.ShirtSecondaryDetails = {worn(model::ShirtDetailImage::ShouldersShort, blue)}},
        blueShirt{.PrimaryColour = blue.As<Color>(), .ShirtSecondaryDetails = blueShoulders.ShirtSecondaryDetails};
    // Each step changes as little as it can: nothing at all, then only the collar's colour, then
    // only which detail is coloured, then only the body. The last step goes back to the start and
    // changes both body and detail.
    for (const model::ShirtColours& kit : {redCollar, redCollar, blueCollar, blueShoulders, blueShirt, redCollar})
    {
        portrait.SetShirtColours(kit);
        EXPECT_THAT(body.GetString("sprite"), testing::HasSubstr(scene::Tint(kit.PrimaryColour).Hex()));
        for (int detail = 0; detail < 3; ++detail)
        {
            const auto found =
                std::ranges::find(kit.ShirtSecondaryDetails, static_cast<model::ShirtDetailImage>(detail),
                                  &model::SecondaryDetailColour::ShirtDetailImage);
            ASSERT_EQ(details[detail].activeSelf(), found != kit.ShirtSecondaryDetails.end()) << detail;
            if (found != kit.ShirtSecondaryDetails.end())
            {
                EXPECT_THAT(details[detail].GetString("sprite"), testing::HasSubstr(scene::Tint(found->Colour).Hex()));
            }
        }
    }
}

TEST_F(WidgetsTest, ACardFilledAgainShowsTheTextsAndColoursOfItsNewCard)
{
    // Its texts reach its letterings by a call of their own, and its colours reach the lines and pictures that follow
    // them; each shows the new card's, whatever the card showed before.
    const std::shared_ptr<Cricketer> bronze = Template(Variant::Base, model::Rarity::Bronze),
                                     gold = Template(Variant::Base, model::Rarity::Gold);
    UIPlayerData& card = *bench->cards[0];
    // Bronze comes again after gold, so the card has to change its colours in both directions.
    for (const std::shared_ptr<Cricketer>& player : {bronze, gold, bronze})
    {
        card.Setup(player, model::KitMode::Count);
        const presentation::CardColors& colours =
            presentation::UIColors::instance().cardColors.at(ToIndex(player->data().rarity));
        const Node name = Find(card, "m_InitialPlusLastNameLabels"), rating = Find(card, "overallQualityLabels");
        EXPECT_EQ(Text(card, "m_InitialPlusLastNameLabels"), player->visualData().initialNameAccessor());
        EXPECT_EQ(Text(card, "overallQualityLabels"), std::to_string(player->GetOverallForUI()));
        EXPECT_EQ(name.GetColor("color").Hex(), Tint(colours.cardTextColor).Hex());
        EXPECT_EQ(rating.GetColor("color").Hex(), Tint(colours.cardOVRTextColor).Hex());
        // The name draws a line that it shares with every card of the same name, and shows no line of its own that
        // a card filled before could have left behind.
        for (const Node& line : name.children())
            EXPECT_FALSE(line.activeSelf()) << line.GetString("text");
        int icons = 0;
        for (const Image icon : Find(card, "playerPositionIcons").Each())
        {
            // Icons for other positions are switched off and may carry any colour. Only active
            // ones are checked, and the count afterwards makes sure that exactly one shows.
            if (!icon.activeSelf())
                continue;
            ++icons;
            EXPECT_EQ(icon.color().Hex(), Tint(colours.cardOVRImageColor).Hex());
        }
        EXPECT_EQ(icons, 1);
    }
    // If the two rarities had the same text colour, the name's colour check above would pass even
    // on a card that kept its old colour, so the difference is checked too.
    EXPECT_NE(Tint(presentation::UIColors::instance().cardColors.at(ToIndex(model::Rarity::Bronze)).cardTextColor),
              Tint(presentation::UIColors::instance().cardColors.at(ToIndex(model::Rarity::Gold)).cardTextColor));
}

TEST_F(WidgetsTest, ACardAndARowFilledAgainShowTheBackingOfTheirNewCard)
{
    // A card carries the whole backing and a row only its strip; each takes the new card's own when filled again.
    const auto& editions = model::Databases::instance().playerDatabase().heatwavePlayers;
    const std::shared_ptr<Cricketer> owned = Own(1), edition = Cricketer::Create(editions.at(0), true);
    UIPlayerData& card = *bench->cards[0];
    UIPlayerData& row = *bench->rows[0];
    for (const std::shared_ptr<Cricketer>& player : {owned, edition, owned})
    {
        card.Setup(player, model::KitMode::Count);
        row.Setup(player, model::KitMode::Count);
        const model::PlayerDatabaseEntry& entry = player->data();
        // The expected address is built from the variant and rarity of the card now shown, so a
        // backing left over from the card before it does not match.
        EXPECT_EQ(Find(card, "cardRarityBackings").GetString("sprite"),
                  presentation::Art::CardBacking(entry.variant, entry.rarity).address());
        EXPECT_EQ(Find(row, "cardRarityBackings_sliced").GetString("sprite"),
                  presentation::Art::CardStrip(entry.variant, entry.rarity).address());
    }
    // The two backings must differ, or the loop above could not notice a card that kept the old
    // one.
    EXPECT_NE(presentation::Art::CardBacking(owned->data().variant, owned->data().rarity).address(),
              presentation::Art::CardBacking(edition->data().variant, edition->data().rarity).address());
}

TEST_F(WidgetsTest, ADetailShowsTheCareerFiguresThatThePlayerHasAndWhetherHeIsForSale)
{
    bench->SetActive(false);
    UIPlayerData& detail = Place<UIPlayerData>("UIPlayerDataDetail");
    detail.node.SetPosition({40, 90});
    const std::shared_ptr<Cricketer> card = Own(4);
    // The parent of the containers is taken, because a player without a history hides the whole
    // block and not just the single figures.
    const Node figures = Find(detail, "allTimeHistoryStatsContainers").parent();

    detail.Setup(card, model::KitMode::Count);
    EXPECT_FALSE(figures.activeSelf());

    // The reference leads into the save, so the numbers added here are what the next Setup finds
    // for this card's uid.
    model::CricketerStatContainer& career = team().data->cricketerHistoryUserData->GetCricketerHistory(card->uid);
    career.AddToStat(model::HistoryStat::Runs, 3);
    career.AddToStat(model::HistoryStat::Wickets, 12.5f);
    auto& auctions = *team().data->auctionUserData;
    // The listing carries the card's uid, which marks this one copy of the player as being for
    // sale.
    auctions.listingPlayers.push_back({.id = "listing", .uid = card->uid, .pid = card->databaseId});
    detail.Setup(card, model::KitMode::Count);

    const std::vector<Node> labels = Find(detail, "allTimeHistoryStats").Each();
    EXPECT_TRUE(figures.activeSelf());
    // A whole number is shown without decimals and 12.5 keeps its half. Fours was given no value,
    // so its own container stays hidden although the block around it shows.
    EXPECT_EQ(labels.at(ToIndex(model::HistoryStat::Runs)).GetString("value"), "3");
    EXPECT_EQ(labels.at(ToIndex(model::HistoryStat::Wickets)).GetString("value"), "12.5");
    EXPECT_FALSE(
        Find(detail, "allTimeHistoryStatsContainers").Each().at(ToIndex(model::HistoryStat::Fours)).activeSelf());
    EXPECT_TRUE(Find(detail, "transferStateContainers").Each().at(0).activeSelf());
    EXPECT_FALSE(Find(detail, "transferStateContainers").Each().at(2).activeSelf());

    // The offer is placed exactly where the detail already stands. The two would cover each other,
    // so the loop below shows only one of them for each picture.
    UIPlayerData& offer = Place<UIPlayerData>("UIPlayerDataDetail");
    offer.node.SetPosition({40, 90});
    const auto& editions = model::Databases::instance().playerDatabase().heatwavePlayers;
    offer.Setup(Cricketer::Create(editions.at(0), true), model::KitMode::Count);
    EXPECT_TRUE(Find(offer, "m_UnsellableContainers").activeSelf());
    EXPECT_EQ(Text(offer, "rarityLabel"), Localisation::Localise(Variant::Heatwave));

    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        detail.Setup(card, model::KitMode::Count);
        offer.Setup(Cricketer::Create(editions.at(0), true), model::KitMode::Count);
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            const std::string name = EnumName(language) + std::to_string(width);
            offer.SetActive(false);
            detail.SetActive(true);
            Wait(std::chrono::milliseconds(1200));
            Shoot("Detail" + name);
            detail.SetActive(false);
            offer.SetActive(true);
            Wait(std::chrono::milliseconds(1200));
            Shoot("Offer" + name);
        }
    }
    SetLanguage(GameLanguage::English);
}

TEST_F(WidgetsTest, FitnessIsAPercentageBelowTheTopAndTheStateAtIt)
{
    const std::shared_ptr<Cricketer> card = Own(5);
    // Points below zero count as 0%, so -3 reads the same as 0. At the top the row shows the word
    // for the state in place of 100%. That case must stay last, because the check after the loop
    // relies on the text it leaves behind.
    const struct
    {
        int points;
        std::string shown;
    } cases[] = {{-3, "0%"},
                 {0, "0%"},
                 {card->fitnessMax() / 2, "50%"},
                 {card->fitnessMax(), Localisation::Localise(model::Fitness::Fit)}};
    UIPlayerData& row = *bench->rows[0];
    const Node text = row.node.FindDeep("fitnessEntries/fitnessText");
    for (const auto& [points, shown] : cases)
    {
        card->SetFitness({.uid = card->uid, .fitnessNum = points});
        row.Setup(card, model::KitMode::Count);
        EXPECT_EQ(text.GetString("value"), shown) << points;
    }

    // A card made from the database entry has no fitness of its own, so the group is hidden and
    // its text is not written again.
    row.Setup(Cricketer::Create(card->data()), model::KitMode::Count);
    EXPECT_FALSE(row.node.FindDeep("fitnessEntries/fitnessContainers").activeSelf());
    EXPECT_EQ(text.GetString("value"), Localisation::Localise(model::Fitness::Fit)) << "left as it was";
}

TEST_F(WidgetsTest, ACardWhoseHeadWasAskedForAheadOfTheScrollFindsItPaintedWhenFilled)
{
    CardGrid& grid = Place<CardGrid>("CardGrid");
    // Players from the end of the database, whose heads nothing has painted at a card's size before.
    const std::vector<model::PlayerDatabaseEntry>& base = model::Databases::instance().playerDatabase().basePlayers;
    // The index below starts at size() - 120 in an unsigned type, which would wrap round to a huge
    // number if the database held fewer players.
    ASSERT_GE(base.size(), 120u);
    std::vector<std::shared_ptr<Cricketer>> players;
    for (size_t index = base.size() - 120; index < base.size(); ++index)
        players.push_back(Cricketer::Create(base[index]));
    std::map<int, bool> awaited;
    std::set<int> prepared;
    // Show takes the number of cells, a callback that fills a card and one that prepares the art
    // of an index not yet in view. The first notes whether the head still had to wait for the
    // painter, the second which indexes were asked for ahead.
    grid.cards.Show(
        static_cast<int>(players.size()),
        [&](UIPlayerData& card, int index) {
            card.Setup(players[static_cast<size_t>(index)], model::KitMode::Count);
            const Node head = Find(card, "m_PortraitHead");
            awaited[index] = head.GetBool("awaitsPainter");
            EXPECT_EQ(head.GetString("art"), ui::PortraitCache::HeadOf(*players[static_cast<size_t>(index)]).address());
        },
        [&](const UIPlayerData& card, int index) {
            card.PrepareArt(*players[static_cast<size_t>(index)]);
            prepared.insert(index);
        });
    Wait();
    const int columns = grid.cards.GetInt("columns");
    // These cards had no chance to be prepared, so they must have waited. This also proves that
    // the flag can be true, without which the checks at the end would mean nothing.
    ASSERT_TRUE(awaited.at(0)) << "The first cards are filled as they are made";
    // A row at a time, with the frames between giving the painter time for the rows ahead, as a picture of the
    // window waits for it.
    const std::string shot = ::testing::TempDir() + "cards-ahead.png";
    for (int row = 1; row <= 4; ++row)
    {
        ASSERT_TRUE(scene::Window::instance().SaveScreenshot(shot));
        grid.cards.SetOffset({0, 250.0f * static_cast<float>(row)});
        Wait();
    }
    int found = 0;
    for (const auto& [index, waited] : awaited)
        if (prepared.contains(index))
        {
            EXPECT_FALSE(waited) << index;
            ++found;
        }
    // At least two rows of prepared cards must have come into view, 12 of them in a grid of six
    // columns, so the loop cannot pass by finding nothing to check.
    EXPECT_GE(found, 2 * columns);
}

TEST_F(WidgetsTest, AGridOfCardsFollowsADragAndFillsTheCardsThatComeIntoView)
{
    CardGrid& grid = Place<CardGrid>("CardGrid");
    const model::CricketerList& squad = team().squadManager.cricketers();
    std::vector<int> filled;
    grid.cards.Show(200, [&](UIPlayerData& card, int index) {
        // The grid has more cells than the squad has players, so the remainder repeats them: in a
        // squad of 20, cell 47 shows the player at place 7.
        card.Setup(squad[index % squad.size()], model::KitMode::Count);
        filled.push_back(index);
    });
    Wait();
    Shoot("CardGridTop");
    ASSERT_FALSE(filled.empty());
    const int lastShown = std::ranges::max(filled);
    // Of the 200 cells only those in or near the view may be filled, so a grid that made a card
    // for every index fails here.
    EXPECT_LT(lastShown, 40);

    filled.clear();
    // The finger moves up by 500, which scrolls the content towards later cards. The offset is
    // checked only against half of that, so the exact distance is left open.
    Drag({640, 620}, {640, 120});
    Wait();
    EXPECT_GT(grid.cards.offset().y, 250);
    // std::ranges::min needs at least one element, so a drag that filled nothing must stop the
    // test here.
    ASSERT_FALSE(filled.empty());
    // Only the cards that come into view are filled again.
    EXPECT_GT(std::ranges::min(filled), lastShown);
    Shoot("CardGridScrolled");

    grid.cards.ResetToTop();
    Wait();
    EXPECT_EQ(grid.cards.offset().y, 0);
}
