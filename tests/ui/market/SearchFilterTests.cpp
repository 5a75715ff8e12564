#include "game/Game.h"
#include "game/economy/TradeChallengeManager.h"
#include "model/cards/PlayerVisualsDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/text/Icons.h"
#include "ui/UiTest.h"
#include "ui/framework/dialogs/filter/UIMarketFilterDialogs.h"
#include "ui/market/MarketplaceScreen.h"

using namespace scene;
using namespace ui;
using namespace testing;
using model::BowlType;
using model::BowlTypeSimplified;
using model::Country;

namespace
{

struct SearchFilterTest : UiTest
{
    UICricketerFilter& Open()
    {
        GoTo(game::Screen::MarketplaceScreen);
        return *dynamic_cast<MarketplaceScreen&>(*manager->currentScreen()).filterPanel();
    }
    model::TransferMarketSearchFilter& record() const { return game().tradeChallengeManager.Filter; }
    Node Element(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    std::string Text(std::string_view name) const { return Label(Element(name)).text(); }
    std::string Any() const { return Localisation::Localise(kAnyTextId); }

    template <class T>
    T& Dialog()
    {
        return manager->dialogBoxManager.GetDialog<T>();
    }

    /// A player of the database whose name the dialog can find.
    static model::CricketerPtr SomePlayer()
    {
        const auto& players = model::Databases::instance().playerDatabase().basePlayers;
        return model::Cricketer::Create(players.at(players.size() / 2).id, model::Variant::Base);
    }
};

}

TEST_F(SearchFilterTest, AWicketKeeperLocksTheZoneAndTheBowlingAndEachBowlingChoiceExpands)
{
    UICricketerFilter& panel = Open();
    panel.m_FieldingZoneDropDown.SetValue(model::FieldingZone::B);
    panel.m_BowlTypeDropDown.SetValue(BowlTypeSimplified::OffBreak);
    panel.m_PositionDropDown.SetValue(model::Position::WicketKeeper);
    EXPECT_EQ(record().position, model::Position::WicketKeeper);
    EXPECT_EQ(record().zone, model::FieldingZone::Count);
    EXPECT_THAT(record().bowlTypes, IsEmpty());
    EXPECT_FALSE(panel.m_FieldingZoneDropDown.IsInteractable());
    EXPECT_FALSE(panel.m_BowlTypeDropDown.IsInteractable());
    panel.m_PositionDropDown.SetValue(model::Position::Bowler);
    EXPECT_TRUE(panel.m_FieldingZoneDropDown.IsInteractable());
    EXPECT_TRUE(panel.m_BowlTypeDropDown.IsInteractable());

    const std::vector<std::pair<BowlTypeSimplified, std::vector<BowlType>>> expansions = {
        {BowlTypeSimplified::LegBreak, {BowlType::LegBreak, BowlType::LegBreakGoogly}},
        {BowlTypeSimplified::NonSpecialistBowler, {BowlType::LeftGeneralist, BowlType::RightGeneralist}},
        {BowlTypeSimplified::Mixed, {BowlType::Mixed}},
        {BowlTypeSimplified::SlowLeftArmOrthodox, {BowlType::SlowLeftArmOrthodox}},
        {BowlTypeSimplified::LeftArmMedium, {BowlType::LeftArmMedium}},
    };
    for (const auto& [choice, types] : expansions)
    {
        panel.m_BowlTypeDropDown.SetValue(choice);
        EXPECT_EQ(record().bowlTypes, types) << EnumName(choice);
        EXPECT_EQ(panel.m_BowlTypeDropDown.GetValue(), choice);
    }
    Shoot("SearchFilterSet");
}

TEST_F(SearchFilterTest, APlayerSearchedByNameKeepsThePriceAndStaysInTheRecordThroughAResetThatKeepsTheName)
{
    UICricketerFilter& panel = Open();
    panel.SetPriceFilterRange(1000, 50000);
    panel.m_PositionDropDown.SetValue(model::Position::Batter);
    panel.SetRatingsRange(60, 80);
    panel.SetNationalityFilter({Country::India});
    const model::CricketerPtr player = SomePlayer();
    panel.SetSearchedCricketer(player);
    EXPECT_EQ(record().playerID, player->databaseId);
    EXPECT_EQ(record().position, model::Position::Count);
    EXPECT_EQ(record().GetOVRRange(), (std::pair{0, 100}));
    EXPECT_THAT(record().nationalities, IsEmpty());
    EXPECT_EQ(record().priceMin, 1000);
    EXPECT_EQ(record().priceMax, 50000);
    EXPECT_TRUE(Element("m_LockedByNameSearchObjects").activeSelf());
    EXPECT_EQ(Text("m_PlayerFilterNameText"), player->visualData().fullNameAccessor());

    // Backing out of the search keeps the name, and the name's player with it.
    panel.ResetFilter(true, false);
    EXPECT_EQ(Text("m_PlayerFilterNameText"), player->visualData().fullNameAccessor());
    EXPECT_EQ(record().playerID, player->databaseId);
    EXPECT_EQ(record().priceMin, -1);
    panel.ResetFilter(true, true);
    EXPECT_EQ(record().playerID, -1);
    EXPECT_FALSE(Element("m_LockedByNameSearchObjects").activeSelf());
}

TEST_F(SearchFilterTest, EachCriterionReadsAnyUntilItIsSetAndTheResetFollowsThem)
{
    UICricketerFilter& panel = Open();
    EXPECT_EQ(Text("m_RatingRange"), Any());
    EXPECT_FALSE(Button(Element("m_ResetFilterButtons")).IsInteractable());
    panel.SetRatingsRange(0, 100);
    EXPECT_EQ(Text("m_RatingRange"), Any());
    EXPECT_FALSE(Element("m_OVRChangedObject").activeSelf());
    EXPECT_FALSE(Button(Element("m_ResetFilterButtons")).IsInteractable());
    panel.SetRatingsRange(65, 74);
    EXPECT_EQ(Text("m_RatingRange"), "65 - 74");
    EXPECT_TRUE(Button(Element("m_ResetFilterButtons")).IsInteractable());

    panel.SetPriceFilterRange(-1, 20000);
    EXPECT_THAT(Text("m_MinPriceRange"),
                StartsWith(GameUtility::GetAutoScaledCurrencyString(0, GameUtility::CurrencyMode::Thousands,
                                                                    model::Currency::Money, false, true)));
    panel.SetPriceFilterRange(20000, -1);
    EXPECT_THAT(Text("m_MinPriceRange"), EndsWith(" - " + Any()));

    panel.SetNationalityFilter({Country::NewZealand});
    EXPECT_EQ(Text("m_SelectedNationalityText"), "NewZealand");
    panel.SetNationalityFilter({Country::NewZealand, Country::India});
    EXPECT_EQ(Text("m_SelectedNationalityText"), Localisation::Localise(MainText(3589), {.intValue1 = 2}));

    panel.ResetFilter(true, true);
    EXPECT_TRUE(record().IsDefault());
    EXPECT_FALSE(Button(Element("m_ResetFilterButtons")).IsInteractable());
}

TEST_F(SearchFilterTest, ARecordWrittenElsewhereShowsInThePanelAndComesBackUnchanged)
{
    UICricketerFilter& panel = Open();
    record().bowlTypes = {BowlType::SlowLeftArmOrthodox};
    panel.RefreshFilterUI();
    EXPECT_EQ(panel.m_BowlTypeDropDown.GetValue(), BowlTypeSimplified::SlowLeftArmOrthodox);
    EXPECT_EQ(record().bowlTypes, std::vector{BowlType::SlowLeftArmOrthodox});

    record().traitRarity = model::TraitRarity::Epic;
    panel.RefreshFilterUI();
    EXPECT_EQ(panel.m_TraitRarityDropDown.GetValue(), model::TraitRarity::Epic);
    EXPECT_EQ(record().traitRarity, model::TraitRarity::Epic);
}

// The dialogs

TEST_F(SearchFilterTest, ThePriceDialogRefusesAnEmptyRangeAndCutsItsBounds)
{
    Open();
    std::optional<std::pair<int, int>> handedBack;
    auto& dialog = Dialog<UIMarketFilterPriceDialogBox>();
    dialog.Show([&](int min, int max) { handedBack = std::pair{min, max}; }, -1, -1);
    struct Case
    {
        std::string min, max;
        int shownMin, shownMax;
        bool valid;
    };
    for (const Case& each : std::vector<Case>{{"500", "500", 500, 500, false},
                                              {"500", "", 500, -1, true},
                                              {"10", "900000000", 10, 100'000'000, true},
                                              {"-20", "50", 0, 50, true},
                                              {"abc", "x", -1, -1, true}})
    {
        dialog.OnMinChanged(each.min);
        dialog.OnMaxChanged(each.max);
        EXPECT_EQ(dialog.min(), each.shownMin) << each.min;
        EXPECT_EQ(dialog.max(), each.shownMax) << each.max;
        EXPECT_EQ(dialog.IsValid(), each.valid) << each.min << " " << each.max;
        EXPECT_EQ(dialog.node.FindDeep("m_InvalidMessage").activeSelf(), !each.valid);
    }
    dialog.OnMinChanged("300");
    Shoot("FilterPriceDialog");
    Button(dialog.node.FindDeep("m_ClearButton")).Click();
    EXPECT_EQ(handedBack, (std::pair{-1, -1}));
    EXPECT_TRUE(dialog.IsShown());
}

TEST_F(SearchFilterTest, TheRatingDialogWidensAnEmptyRangeAndLightsTheBandsItTakesIn)
{
    UICricketerFilter& panel = Open();
    Button(Element("m_SelectOVRRangeButton")).Click();
    Wait();
    auto& dialog = Dialog<UIMarketFilterRatingDialogBox>();
    ASSERT_TRUE(dialog.IsShown());
    dialog.OnRangeChanged(40, 40);
    EXPECT_EQ(std::pair(dialog.min(), dialog.max()), std::pair(39, 40));
    dialog.OnRangeChanged(0, 0);
    EXPECT_EQ(std::pair(dialog.min(), dialog.max()), std::pair(0, 1));
    dialog.OnCardSelected(2);
    EXPECT_EQ(std::pair(dialog.min(), dialog.max()), std::pair(65, 74));
    for (int band = 0; band < 5; ++band)
        EXPECT_EQ(dialog.IsBandOn(band), band == 2);
    Shoot("FilterRatingDialog");

    // Clearing shows the whole range and every band, and the filter changes only on Apply.
    Button(dialog.node.FindDeep("m_ClearButton")).Click();
    EXPECT_EQ(std::pair(dialog.min(), dialog.max()), std::pair(0, 100));
    for (int band = 0; band < 5; ++band)
        EXPECT_TRUE(dialog.IsBandOn(band));
    dialog.OnCardSelected(4);
    EXPECT_EQ(record().GetOVRRange(), (std::pair{0, 100}));
    Button(dialog.node.FindDeep("m_ApplyButton")).Click();
    EXPECT_EQ(record().GetOVRRange(), (std::pair{85, 100}));
    EXPECT_EQ(Label(Element("m_RatingRange")).text(), "85 - 100");
    (void)panel;
}

TEST_F(SearchFilterTest, TheNameDialogFindsFromThreeLettersInAnyCaseAndHandsBackTheChoice)
{
    Open();
    Button(Element("m_SearchNameButton")).Click();
    Wait();
    auto& dialog = Dialog<UIMarketFilterNameDialogBox>();
    const model::CricketerPtr player = SomePlayer();
    const std::string name = player->visualData().fullNameAccessor();
    dialog.OnSearch(name.substr(0, 2));
    EXPECT_THAT(dialog.results(), IsEmpty());
    std::string part = name.substr(name.size() - 3);
    for (char& letter : part)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    dialog.OnSearch(part);
    EXPECT_THAT(dialog.results(), Contains(player->visualDatabaseId));
    Wait();
    Shoot("FilterNameDialog");

    dialog.OnSelect(
        model::Databases::instance().playerDatabase().GetPlayerData(player->databaseId, model::Variant::Base));
    Wait();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(record().playerID, player->databaseId);
}

TEST_F(SearchFilterTest, ThePackDialogOffersOnlyActivePacksAndTheNationalityDialogsHandBackTheirChoice)
{
    Open();
    Button(Element("m_PackSelectionButton")).Click();
    Wait();
    auto& packs = Dialog<UIMarketFilterRarityDialogBox>();
    const auto design = model::DesignData::instance();
    for (const UIMarketFilterPackEntry* entry : packs.entries())
        EXPECT_THAT(design->inactiveMarketplacePacks, Not(Contains(entry->PackSelection())));
    EXPECT_EQ(packs.entries().size(), ToIndex(model::PackSelection::Count) - design->inactiveMarketplacePacks.size());
    packs.entries().front()->SetSelected(true);
    Button(packs.node.FindDeep("confirmButton")).Click();
    EXPECT_EQ(record().packSelections, std::vector{packs.entries().front()->PackSelection()});
    Button(Element("m_PackSelectionButton")).Click();
    packs.entries().front()->SetSelected(false);
    Button(packs.node.FindDeep("confirmButton")).Click();
    EXPECT_THAT(record().packSelections, IsEmpty());

    Button(Element("m_SelectNationalityButton")).Click();
    Wait();
    auto& flags = Dialog<UIMarketFilterMultiNationalityDialogBox>();
    for (const Country country : flags.countries())
        EXPECT_FALSE(flags.ToggleOf(country).isOn());
    flags.ToggleOf(Country::India).SetIsOn(true);
    flags.ToggleOf(Country::England).SetIsOn(true);
    Shoot("FilterNationalitiesDialog");
    Button(flags.node.FindDeep("m_ConfirmButton")).Click();
    EXPECT_THAT(record().nationalities, UnorderedElementsAre(Country::India, Country::England));

    Button(Element("m_QuickNationalityButton")).Click();
    Wait();
    auto& quick = Dialog<UIMarketFilterNationalityDialogBox>();
    EXPECT_EQ(quick.selectedNationality(), -1);
    quick.OnDefaultOption(4);
    EXPECT_EQ(quick.selectedNationality(), ToIndex(Country::Australia));
    Shoot("FilterNationalityDialog");
    Button(quick.node.FindDeep("m_ConfirmButton")).Click();
    EXPECT_EQ(record().nationalities, std::vector{Country::Australia});
}

TEST_F(SearchFilterTest, AFiltersClearIsOfferedOnlyWhileThereIsSomethingToClear)
{
    Open();
    auto& price = Dialog<UIMarketFilterPriceDialogBox>();
    auto& name = Dialog<UIMarketFilterNameDialogBox>();
    auto& nationality = Dialog<UIMarketFilterNationalityDialogBox>();
    struct Case
    {
        std::string_view opener;
        UIDialogBox& dialog;
        std::function<void()> set;
    };
    for (const Case& each : std::vector<Case>{
             {"m_EditPriceButton", price, [&] { price.OnMaxChanged("2000"); }},
             {"m_SearchNameButton", name, [&] { name.OnSearch("Sm"); }},
             {"m_QuickNationalityButton", nationality, [&] { nationality.OnDefaultOption(2); }},
         })
    {
        Button(Element(each.opener)).Click();
        Wait();
        ASSERT_TRUE(each.dialog.IsShown()) << each.opener;
        const Node clear = each.dialog.node.FindDeep("m_ClearButton");
        EXPECT_FALSE(clear.IsInteractable()) << each.opener << ": nothing is set";
        each.set();
        EXPECT_TRUE(clear.IsInteractable()) << each.opener;
        Button(clear).Click();
        Wait();
        EXPECT_FALSE(clear.IsInteractable()) << each.opener << ": cleared";
        each.dialog.Hide();
        Wait();
    }
}
