/*
 * Fills a club's card and its parts, such as the badge, focus, stat bars, tiers and flag. A club
 * comes in as a ready team, a team still loading or only an id: the first goes straight to Fill,
 * the second is waited for frame by frame and the third is asked of the team cache. Fill sets the
 * card's identity first, because the helpers it then calls read members such as mIsBot. mRequest
 * and mReadyWait stand for pending work, and a setup by team or id renews and stops them first, so
 * that a late answer cannot overwrite a newer club.
 */
#include "ui/widgets/UITeamData.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/save/CareerXPUserData.h"
#include "model/team/FieldingSetup.h"
#include "model/team/TeamUserData.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"
#include "presentation/graphics/UIFlags.h"

using model::Team;

namespace ui
{

namespace
{

constexpr TextId kLoadingPlaceholder = MainText(7);
constexpr TextId kOnlineText = MainText(1893);
constexpr const char* kNoTier = "-";
constexpr const char* kPlaceholderTier = "10";
constexpr int kFullCohesion = 100;

const presentation::UIColors& Colours()
{
    return presentation::UIColors::instance();
}

/// Empty before the first login.
std::string UsersAccountID()
{
    return app::App::exists() ? app::App::instance().client.playfabAccountManager.clientPlayfabID : std::string();
}

// The label shows the rating on its own scale, while the colour lookup gets a hundredth of it: 75
// is written as 75.0 and looked up as 0.75.
void ShowRating(const scene::Label& label, const scene::Image& gradients, float rating)
{
    label.SetText(FormatNumber(rating, "0.0"));
    const presentation::ColorGradient& band = Colours().GetTeamOVRColor(rating / 100).gradient;
    gradients.SetGradient(band.top(), band.bottom());
}

std::string Percent(int value)
{
    return GameUtility::LabelText::IntValueWithPercentage(value);
}

}

// The badge

void UITeamEmblemWidget::OnCreate()
{
    if (node.Has("imageMode"))
        imageMode = static_cast<ImageMode>(node.GetInt("imageMode"));
}

void UITeamEmblemWidget::Setup(const model::TeamCustomisationUserData& record, bool, bool, int)
{
    UpdateWidgetShape(record.selectedEmblemID);
}

void UITeamEmblemWidget::UpdateWidgetShape(int emblemID)
{
    const model::TeamEmblemDatabase& emblems = model::Databases::instance().teamEmblemDatabase();
    if (!emblems.HasEntry(emblemID))
        return;
    mEmblemEntry = &emblems.GetEntry(emblemID);
    singleImageEmblem.SetSprite(presentation::Art::Emblem(*mEmblemEntry));
    singleImageEmblem.SetColor({1, 1, 1, 1});
    singleImageEmblem.SetActive(true);
}

void UITeamEmblemWidget::SetUnknown()
{
    singleImageEmblem.SetSprite(Colours().unknowBadgeSprite);
    singleImageEmblem.SetColor({1, 1, 1, 1});
    singleImageEmblem.SetActive(true);
}

// Focus, stat bars and confidence

void UITeamFocusData::Setup(float focus)
{
    // The containers show only for a focus above 0. The text is written in any case: 2.5 gives
    // +2.5, 0 gives +0.0 and -1.5 gives -1.5, the sign being added by hand because the number is
    // formatted without it.
    teamFocusContainers.SetActive(focus > 0);
    teamFocusValue.SetText((focus >= 0 ? "+" : "-") + FormatNumber(std::abs(focus), "0.0"));
    const scene::Tint colour = focus > 0 ? scene::Tint(Colours().GetTeamFocusColor(focus).color) : scene::Tint(1, 1, 1);
    teamFocusTextToColor.SetColor(colour);
    teamFocusImageToColor.SetColor(colour);
}

void UITeamStatEntry::Setup(float inStatValue, float inMaxStatValue, const std::string& inStatName,
                            float teamTacticMaximumValue)
{
    statName.SetText(inStatName);
    statValue.SetText(FormatNumber(std::abs(inStatValue), "0"));
    maxStatValue.SetText("/" + FormatNumber(inMaxStatValue, "0"));
    // Guards the division: a ceiling of 0 gives a share of 0. Otherwise 30 of 40 gives 0.75, which
    // drives the slider, the fill and the colour.
    const float share = inMaxStatValue != 0 ? inStatValue / inMaxStatValue : 0;
    const scene::Tint quality = Colours().statisticQualityGradient.Evaluate(share);
    if (slider)
    {
        // The bar's length is this stat's ceiling beside the highest ceiling.
        if (teamTacticMaximumValue > 0)
        {
            // With a parent 200 wide, a ceiling of 50 beside a highest ceiling of 100 makes the
            // bar 100 wide; the height stays.
            const scene::Rect room = slider.parent().rect();
            slider.SetSize(room.width * inMaxStatValue / teamTacticMaximumValue, slider.rect().height);
        }
        slider.SetNormalizedValue(share);
        slider.SetColor(quality);
    }
    fill.SetFillAmount(share);
    fill.SetColor(quality);
}

void UITeamConfidence::Setup(bool)
{
    colorBacking.SetColor({1, 1, 1, 1});
}

// Only the sign of the amount matters, not its size: below zero gives a red tone, above zero a
// green one and zero white.
void UITeamConfidence::SetupPreview(float previewAmount, bool)
{
    // Pastels: half way from the colour to white.
    if (previewAmount < 0)
        colorBacking.SetColor({1, 0.5f, 0.5f, 1});
    else if (previewAmount > 0)
        colorBacking.SetColor({0.5f, 1, 0.5f, 1});
    else
        colorBacking.SetColor({1, 1, 1, 1});
}

// The card

void UITeamData::OnCreate()
{
    // Overwrites a field only where the node carries the property, so the member's default stands
    // otherwise.
    const auto setting = [this](const char* property, bool& field) {
        if (node.Has(property))
            field = node.GetBool(property);
    };
    setting("useTeamColor", useTeamColor);
    setting("usernameChangeColor", usernameChangeColor);
    if (node.Has("playerColor"))
        playerColor = node.GetColor("playerColor");
    if (node.Has("opponentColor"))
        opponentColor = node.GetColor("opponentColor");
    actionButton.OnClick(lifetime, [this] { OnActionButton(); });
}

void UITeamData::Setup(const Team& inTeam, bool inIsHomeTeam, Action inCallback)
{
    // Ends whatever an earlier setup still has pending, before either branch below, so that it
    // cannot fill the card after this one.
    mRequest.Renew();
    mReadyWait.StopAll();
    if (!inTeam.isReady)
    {
        mReadyWait.Start(WaitForTeam(&inTeam, inTeam.lifetime().Watch(), inIsHomeTeam, std::move(inCallback)));
        return;
    }
    Fill(inTeam, inIsHomeTeam, std::move(inCallback));
}

Routine UITeamData::WaitForTeam(const Team* team, std::weak_ptr<const void> alive, bool isHome, Action callback)
{
    // The lifetime is tested at the start of a round, before team is touched, since the team may
    // be destroyed between frames. A card that is inactive in the hierarchy also ends the wait,
    // and this routine does not fill it later.
    while (!alive.expired() && node.activeInHierarchy())
    {
        if (team->isReady)
        {
            Fill(*team, isHome, std::move(callback));
            co_return;
        }
        co_await NextFrame();
    }
}

void UITeamData::Setup(const std::string& inPlayfabID, bool inIsHome, Action inCallback)
{
    mRequest.Renew();
    mReadyWait.StopAll();
    if (inPlayfabID.empty())
        return SetupEmpty();

    mIsHome = inIsHome;
    mPlayfabID = inPlayfabID;
    // Placeholders cover the time until the cache answers, so the previous club's names, tier and
    // badge don't linger.
    teamNameLabels.SetText(Localisation::Localise(kLoadingPlaceholder));
    userNameLabel.SetText(Localisation::Localise(kLoadingPlaceholder));
    tierLabel.SetText(kPlaceholderTier);
    OnImageGained(Colours().unknowFootballerSprite);
    SetBadgesUnknown();

    // Renewed by the next fill: an answer for a club that this card no longer shows is dropped.
    app::App::instance().client.teamCacheManager.RequestTeam(inPlayfabID, mRequest,
                                                             [this, inIsHome, inCallback](const client::TeamPtr& team) {
                                                                 // A missing or invalid team hides the whole card
                                                                 // instead of leaving the placeholders up.
                                                                 if (team && team->IsValid())
                                                                     Fill(*team, inIsHome, inCallback);
                                                                 else
                                                                     SetActive(false);
                                                             });
}

void UITeamData::Fill(const Team& inTeam, bool inIsHomeTeam, Action inCallback)
{
    mPlayfabID = inTeam.playfabID;
    mIsHome = inIsHomeTeam;
    mTeamName = inTeam.name();
    // The player's own club is ruled out first, so it isn't a bot whatever its flag says. For
    // others the team's flag is enough, and the loader is asked only if the flag is not set and
    // the app exists. This has to come before the flag, online state and portrait, which read
    // mIsBot.
    mIsBot = inTeam.playfabID != UsersAccountID() &&
             (inTeam.isBot || (app::App::exists() && app::App::instance().client.teamLoader.IsBotPlayfabID(inTeam)));
    mActionCallback = std::move(inCallback);
    // The card of the player's own club, or one without an action, is no button.
    actionButton.SetInteractable(mActionCallback && mPlayfabID != UsersAccountID());

    if (careerLeagueWidget)
        careerLeagueWidget->Setup(inTeam);
    SetupRatings(inTeam);
    if (!focusData.empty())
        for (UITeamFocusData* focus : focusData)
            if (focus)
                focus->Setup(inTeam.GetFocusNormalised());
    SetupFlag(inTeam);
    containersForPlayerTeam.SetActive(IsUsersClub(inTeam));
    SetupOnlineState(inTeam);
    if (kitMaker)
        kitMaker->Setup(inTeam.teamCustomisationUserData().get(), mIsHome, false);
    SetupNameColours(inTeam);
    SetupKitBackings(inTeam);
    SetupTiers(inTeam);
    SetupTrophies(inTeam);
    SetupLeagueName(inTeam);
    SetupProfileLabels(inTeam);
    if (const auto& customisation = inTeam.teamCustomisationUserData())
    {
        const auto& league = inTeam.leagueUserData();
        Setup(*customisation, false, league ? league->GetCompetitionsWon() : 0);
    }
    // The user's club can be recognised by isPlayerTeam alone, so the account's id is used in
    // place of the team's, which might be empty. For other clubs an empty id is logged and no
    // portrait is looked up.
    if (IsUsersClub(inTeam))
        SetupProfile(UsersAccountID());
    else if (inTeam.playfabID.empty())
        Debug::LogError("Playfab ID doesn't exist!");
    else
        SetupProfile(inTeam.playfabID);
    // With no active game there is no user's team to compare with, so the club is compared with
    // itself.
    const Team* userTeam = game::Game::isActive() ? &game::Game::instance().team() : &inTeam;
    SetTeamColor(inTeam.GetTeamColor(*userTeam));
    SetFieldingSetup(inTeam);
    SetupKeyPlayers(inTeam);
    SetupStarters(inTeam);
}

void UITeamData::SetupStarters(const Team& inTeam)
{
    if (!startersGridList)
        return;
    // Rows are hidden and then turned on again one by one, so a card that changes clubs shows only
    // the rows that the new eleven needs.
    startersGridList->HideAllEntries();
    for (const model::CricketerPtr& player : inTeam.startingEleven())
    {
        PlayerGridRow& row = startersGridList->GetOrCreateItem(player->data().position);
        row.Setup(player);
        row.SetActive(true);
    }
    startersGridList->RefreshOrder(false);
    startersGridList->SetActive(ToIndex(model::Position::Count));
}

void UITeamData::SetupTrophies(const Team& inTeam)
{
    if (trophyEntries.empty())
        return;
    for (int i = 0; i < trophyEntries.size(); ++i)
        if (UITrophyEntry* entry = trophyEntries[i])
            entry->Setup(model::Competition{i}, false, &inTeam);
    // Asked after the loop, as it reads what the setups left visible; the container for no
    // trophies shows only if no entry does.
    const bool anyShown = std::ranges::any_of(
        trophyEntries, [](const UITrophyEntry* entry) { return entry && entry->node.activeInHierarchy(); });
    noTrophyContainer.SetActive(!anyShown);
}

// Before the first login the account id is empty, so an empty team id must be ruled out, or a club
// without an id would match and count as the user's.
bool UITeamData::IsUsersClub(const Team& inTeam) const
{
    return inTeam.isPlayerTeam || (!inTeam.playfabID.empty() && inTeam.playfabID == UsersAccountID());
}

void UITeamData::SetupRatings(const Team& inTeam)
{
    ShowRating(teamAverageOVR, teamAverageOVRGradients, inTeam.GetOverall());
    ShowRating(teamBattingOVR, teamBattingOVRGradients, inTeam.GetAverageOVR(model::PlayerOrder::Batting));
    ShowRating(teamBowlingOVR, teamBowlingOVRGradients, inTeam.GetAverageOVR(model::PlayerOrder::Bowling));
}

void UITeamData::SetupFlag(const Team& inTeam)
{
    if (!flag)
        return;
    scene::Sprite sprite;
    // The first source that applies is used, even if it yields no flag: the account's own profile,
    // the club's profile, then a bot's nationality. A match with a non-empty id also proves that
    // the app exists, as UsersAccountID is empty without it, so app::App::instance() can be called
    // here.
    if (!inTeam.playfabID.empty() && inTeam.playfabID == UsersAccountID())
        sprite = presentation::Art::Flag(app::App::instance().client.playfabAccountManager.playerProfile.get());
    else if (inTeam.playfabProfile)
        sprite = presentation::Art::Flag(inTeam.playfabProfile.get());
    else if (mIsBot && inTeam.teamUserData())
        sprite = presentation::UIFlags::GetFlag(inTeam.teamUserData()->GetNationality());
    if (!sprite.empty())
        flag.SetSprite(sprite);
    flag.SetActive(!sprite.empty());
}

void UITeamData::SetupOnlineState(const Team& inTeam)
{
    if (!lastLoginLabel && !onlineContainer)
        return;
    // Bots are shown as online like the player's own team; for other clubs neither container is
    // shown.
    if (inTeam.isPlayerTeam || mIsBot)
    {
        lastLoginLabel.SetText(Localisation::Localise(kOnlineText));
        onlineContainer.SetActive(true);
        offlineContainer.SetActive(false);
        return;
    }
    lastLoginLabel.SetText("");
    onlineContainer.SetActive(false);
    offlineContainer.SetActive(false);
    if (!app::App::exists())
        return;
    // The fresh profile brings the names that the club goes by now.
    const client::TeamPtr cached = app::App::instance().client.teamCacheManager.GetCachedTeam(inTeam.playfabID);
    // Asks for the profile only if the cache holds this very object. The callback then works on
    // the captured pointer and not on inTeam, a reference that need not last until the answer.
    if (cached && cached.get() == &inTeam)
        app::App::instance().client.teamLoader.GetProfile(
            cached, mRequest.Guard([this, cached] { SetupProfileLabels(*cached); }));
}

void UITeamData::SetupNameColours(const Team& inTeam)
{
    scene::Tint colour = inTeam.isPlayerTeam ? playerColor : opponentColor;
    if (useTeamColor)
    {
        const Team* userTeam = game::Game::isActive() ? &game::Game::instance().team() : &inTeam;
        colour = presentation::UIColors::GetLightOrDarkColor(inTeam.GetTeamColor(*userTeam));
    }
    teamNameLabels.SetColor(colour);
    labelsToColor.SetColor(colour);
    if (usernameChangeColor)
        userNameLabel.SetColor(colour);
}

void UITeamData::SetupKitBackings(const Team& inTeam)
{
    const auto& customisation = inTeam.teamCustomisationUserData();
    if (!customisation)
        return;
    const model::TeamKitDatabaseEntry* kit =
        model::Databases::instance().teamKitDatabase().GetEntry(customisation->selectedKitStyleID);
    if (!kit)
        return;
    primaryColorBackings.SetColor(kit->primaryColour);
    secondaryColorBackings.SetColor(kit->secondaryColour);
}

void UITeamData::SetupTiers(const Team& inTeam)
{
    const auto& record = inTeam.careerXPUserData();
    // Without a record or a known tier the whole XP block is hidden and its labels are left alone.
    if (!record)
        return xpContainer.SetActive(false);
    const model::CareerXPDatabase& database = model::Databases::instance().careerXPDatabase();
    const model::CareerXPDatabaseEntry* entry = database.GetEntry(record->tierID);
    if (!entry)
        return xpContainer.SetActive(false);

    xpContainer.SetActive(true);
    tierLabel.SetText(std::to_string(entry->tiers));
    xpLabel.SetText(GameUtility::GetXPText(record->totalXP));
    currentXPLabel.SetText(std::to_string(record->currentLevelXP));
    // A missing target is treated like the last tier's -1: the label reads -1, the bar is full and
    // disableIfMaxTier goes off. With 150 of 600 the bar stands at 0.25.
    const std::optional<int> target = record->GetTargetXP();
    targetXPLabel.SetText(std::to_string(target.value_or(-1)));
    // The last tier has a target of -1, and nothing left to fill.
    xpProgressBar.SetNormalizedValue(
        target && *target > 0 ? static_cast<float>(record->currentLevelXP) / static_cast<float>(*target) : 1.0f);
    tierImages.SetSprite(presentation::Art::Picture(entry->icon));
    disableIfMaxTier.SetActive(target.value_or(-1) != -1);
    // The next tier is the entry with the following id. On the highest tier, or where that id has
    // no entry, the current tier is shown again, so next is not null below.
    const model::CareerXPDatabaseEntry* next =
        database.IsMaxTier(entry->tiers) ? entry : database.GetEntry(record->tierID + 1);
    if (!next)
        next = entry;
    nextTierLabel.SetText(std::to_string(next->tiers));
    nextTierImages.SetSprite(presentation::Art::Picture(next->icon));
}

void UITeamData::SetupLeagueName(const Team& inTeam)
{
    if (!careerLeagueNameLabel)
        return;
    // A club without a league record counts as league 0.
    const auto leagueOf = [](const Team& team) {
        const auto& record = team.leagueUserData();
        return record && record->careerLeagueData ? record->careerLeagueData->leagueID : 0;
    };
    int leagueID = leagueOf(inTeam);
    // An opponent in the user's own league is shown in it, whatever its own record says.
    if (game::Game::isActive() && !IsUsersClub(inTeam))
    {
        const Team& user = game::Game::instance().team();
        const auto& record = user.leagueUserData();
        // The user's league decides only if its list of teams contains this club's id. If the user
        // is in league 5 and the club's own record says 3, a match makes it 5; otherwise 3 stays.
        if (record && record->careerLeagueData && record->careerLeagueData->leagueData)
        {
            const std::vector<std::string> ids = record->careerLeagueData->leagueData->GetTeamIDs();
            if (std::ranges::find(ids, inTeam.playfabID) != ids.end())
                leagueID = record->careerLeagueData->leagueID;
        }
    }
    if (const model::LeagueDatabaseEntry* league = model::Databases::instance().leaguesDatabase().GetLeague(leagueID))
        careerLeagueNameLabel.SetText(league->GetName());
}

void UITeamData::SetFieldingSetup(const Team& inTeam)
{
    // A missing layout is thrown as an exception so that it shares one fallback with other
    // standard exceptions raised in this block: both labels then read 100 percent.
    try
    {
        const model::CricketerList fielders = inTeam.squadManager.GetFielders();
        // The best that the club's fielders can do on the places where it has left them, as home's card reckons it.
        const auto cohesion = [&](model::Playstyle playstyle) {
            const std::vector<model::FieldData> places = inTeam.squadManager.GetActivePlaces(playstyle);
            if (places.empty())
                throw std::out_of_range("No such fielding layout");
            return model::FieldingSetup::AutoOrder(fielders, places).cohesion;
        };
        const int normal = cohesion(model::Playstyle::Guardplay);
        const int power = cohesion(model::Playstyle::Powerplay);
        fieldingNormalplayLabel.SetText(Percent(normal));
        fieldingPowerplayLabel.SetText(Percent(power));
    }
    catch (const std::exception&)
    {
        fieldingNormalplayLabel.SetText(Percent(kFullCohesion));
        fieldingPowerplayLabel.SetText(Percent(kFullCohesion));
    }
}

void UITeamData::SetupKeyPlayers(const Team& inTeam)
{
    if (keyPlayers.empty())
        return;
    const model::CricketerList best = inTeam.GetKeyPlayers(keyPlayers.size());
    for (int i = 0; i < keyPlayers.size() && i < static_cast<int>(best.size()); ++i)
        if (UIPlayerData* card = keyPlayers[i])
            card->Setup(best[i], model::KitMode::Count);
}

void UITeamData::Setup(const model::TeamUserData& inTeamUserData, const std::string& inTeamName)
{
    teamNameLabels.SetText(inTeamName);
    userNameLabel.SetText(inTeamUserData.username);
}

void UITeamData::Setup(const model::TeamCustomisationUserData& inTeamCustomisationUserData, bool, int)
{
    for (UITeamEmblemWidget* badge : uiTeamEmblemWidgets)
        if (badge)
            badge->Setup(inTeamCustomisationUserData, false, false);
}

// Cancels pending work first, or a late answer could fill the card again. With the id cleared,
// OnActionButton also returns early.
void UITeamData::SetupEmpty()
{
    mRequest.Renew();
    mReadyWait.StopAll();
    mPlayfabID.clear();
    mTeamName.clear();
    actionButton.SetInteractable(false);
    teamNameLabels.SetText("");
    userNameLabel.SetText("");
    tierLabel.SetText(kNoTier);
    OnImageGained(Colours().unknowFootballerSprite);
    SetBadgesUnknown();
}

void UITeamData::SetBadgesUnknown()
{
    for (UITeamEmblemWidget* badge : uiTeamEmblemWidgets)
        if (badge)
            badge->SetUnknown();
}

void UITeamData::SetTeamColor(scene::Tint colour)
{
    teamColor.SetColor(colour);
}

void UITeamData::SetupProfile(const std::string& inPlayfabID)
{
    if (profilePicture)
        OnImageGained(Colours().GetProfilePicture(inPlayfabID, mIsBot, UsersAccountID()));
}

void UITeamData::OnImageGained(const scene::Sprite& sprite)
{
    if (!profilePicture)
        return;
    profilePicture.SetSprite(sprite);
    // The card keeps its portrait, and the frame before it, out of sight.
    const int index = profilePicture.siblingIndex();
    // The frame is the sibling just before the portrait: at index 2, child 1 is hidden. A portrait
    // that comes first has none, and the upper bound keeps index - 1 inside the list.
    if (const std::vector<scene::Node> siblings = profilePicture.parent().children();
        index > 0 && index <= std::ssize(siblings))
        siblings[index - 1].SetActive(false);
    profilePicture.SetActive(false);
}

void UITeamData::OnActionButton()
{
    // Repeats the tests that Fill made for the button, because mPlayfabID can change after that: a
    // setup by id stores a new one while the button keeps its state until the team arrives.
    if (mPlayfabID.empty() || mPlayfabID == UsersAccountID())
        return;
    if (mActionCallback)
        mActionCallback();
}

}
