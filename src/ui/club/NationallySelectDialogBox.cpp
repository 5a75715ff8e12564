/*
 * Builds the sorted flag grid once at start; each opening then lights the flag of the player's
 * country and waits for a pick. An entry of mCountries and its toggle share one index, so a
 * duplicate is hidden in place and not removed. Taps and Preselect's own switching both reach the
 * pick through OnFlagValueChanged, and confirming closes the dialog before it answers.
 */
#include "ui/club/NationallySelectDialogBox.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "model/text/ProfileCountry.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIFlags.h"

#include <cctype>

namespace ui
{

namespace
{

using model::Country;

/// Letters compare without regard to case first, as a reader's index would.
bool ComesBefore(Country a, Country b)
{
    // UnitedStates comes before USA here, since "un" sorts before "us"; by raw characters the
    // capital S would put USA first.
    const std::string nameA = EnumName(a), nameB = EnumName(b);
    const auto lower = [](const std::string& text) {
        std::string lowered = text;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        for (char& each : lowered)
            each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
        return lowered;
    };
    const std::string lowerA = lower(nameA), lowerB = lower(nameB);
    return lowerA != lowerB ? lowerA < lowerB : nameA < nameB;
}

/// The flag that stands for the country in the grid, where its duplicates are hidden.
Country ShownCountryOf(Country country)
{
    switch (country)
    {
    case Country::UnitedStates:
        return Country::USA;
    case Country::BurkinaFaso:
        return Country::Burkina;
    case Country::RussianFederation:
        return Country::Russia;
    default:
        return country;
    }
}

const model::PlayerProfile* Profile()
{
    return app::App::exists() ? app::App::instance().client.playfabAccountManager.playerProfile.get() : nullptr;
}

}

bool NationallySelectDialogBox::IsHiddenDuplicate(Country country)
{
    // These are the same three countries that ShownCountryOf maps. Change both together, or a
    // hidden flag would have no shown twin.
    return country == Country::BurkinaFaso || country == Country::RussianFederation || country == Country::UnitedStates;
}

void NationallySelectDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    confirmButton.OnClick(lifetime, [this] { OnConfirmButton(); });
    BuildGrid();
}

void NationallySelectDialogBox::BuildGrid()
{
    mCountries.clear();
    for (const Country country : EnumValues<Country>())
        if (country != Country::Count && std::ranges::find(COUNTRIES_TO_IGNORE, country) == COUNTRIES_TO_IGNORE.end())
            mCountries.push_back(country);
    // Sorted before the grid is filled: toggles take their index from this order, and the letters
    // rely on equal initials standing together.
    std::ranges::stable_sort(mCountries, ComesBefore);

    letterGridlist.HideAllEntries();
    gridlist.HideAllEntries();
    // No enum name starts with a space, so the first country always opens a letter.
    char lastLetter = ' ';
    for (int i = 0; i < std::ssize(mCountries); ++i)
    {
        const Country country = mCountries[i];
        if (const char initial = EnumName(country).front(); initial != lastLetter)
        {
            lastLetter = initial;
            const scene::Label letter = letterGridlist.GetOrCreateNextItem();
            letter.SetText(std::string(1, initial));
            letter.SetActive(true);
        }
        const scene::Toggle toggle = gridlist.GetOrCreateItem(i);
        toggle.OnValueChanged(lifetime, [this, country](bool isOn) { OnFlagValueChanged(isOn, country); });
        scene::Image(toggle.Find("flag")).SetSprite(presentation::UIFlags::GetFlag(country));
        toggle.SetActive(!IsHiddenDuplicate(country));
    }
    letterGridlist.HideFromNextIndex();
}

void NationallySelectDialogBox::Show(Mode mode, OnComplete onComplete)
{
    UIDialogBox::Show();
    mOnComplete = std::move(onComplete);
    m_Mode = mode;
    // Cleared before Preselect, which may set it; a pick from the last opening could otherwise be
    // confirmed.
    mCountry.reset();
    Preselect();
    RefreshConfirm();
}

void NationallySelectDialogBox::Preselect()
{
    const model::PlayerProfile* profile = Profile();
    const std::optional<model::FlagCountry> flagCountry = model::GetFlagCountry(profile);
    scene::Sprite flag;
    // Looked up through the shown twin: a profile with UnitedStates searches for USA's flag. With
    // no country found, the sprite stays empty, nothing matches and every lit toggle is switched
    // off.
    if (flagCountry && std::holds_alternative<Country>(*flagCountry))
        flag = presentation::UIFlags::GetFlag(ShownCountryOf(std::get<Country>(*flagCountry)));
    else if (flagCountry)
        flag = presentation::UIFlags::GetFlag(std::get<model::CountryCode>(*flagCountry));

    // Every toggle of that flag is switched on in turn; the last in the grid stays picked.
    const std::vector<scene::Node>& toggles = gridlist.getItems();
    for (int i = 0; i < std::ssize(mCountries) && i < std::ssize(toggles); ++i)
    {
        const scene::Toggle toggle(toggles[i]);
        const bool matches = !flag.empty() && scene::Image(toggle.Find("flag")).GetString("sprite") == flag.address();
        // A toggle that is already on reports no change when switched on, so the pick is taken
        // directly.
        if (matches && toggle.isOn())
            mCountry = mCountries[i];
        else if (matches)
            toggle.SetIsOn(true);
        else if (toggle.isOn())
            toggle.SetIsOn(false);
        if (IsHiddenDuplicate(mCountries[i]))
            toggle.SetActive(false);
    }
    // The last toggle of a flag may be a hidden duplicate's: the pick stays that country's, and its shown twin
    // is the one lit.
    if (mCountry && IsHiddenDuplicate(*mCountry))
        if (const auto shown = std::ranges::find(mCountries, ShownCountryOf(*mCountry));
            shown != mCountries.end() && shown - mCountries.begin() < std::ssize(toggles))
        {
            // Lighting the twin runs OnFlagValueChanged, which replaces the pick. If Burkina and
            // BurkinaFaso share a flag, BurkinaFaso comes last and is picked; lighting Burkina
            // would overwrite it, so it is saved and restored.
            const Country picked = *mCountry;
            scene::Toggle(toggles[shown - mCountries.begin()]).SetIsOn(true);
            mCountry = picked;
        }
    if (mCountry)
        if (const int index =
                static_cast<int>(std::ranges::find(mCountries, ShownCountryOf(*mCountry)) - mCountries.begin());
            index < std::ssize(toggles))
            flagScroll.SetOffset(flagScroll.OffsetToShow(toggles[index]));
}

void NationallySelectDialogBox::OnFlagValueChanged(bool value, Country country)
{
    // The flag being switched off reports too, and must not disturb the pick, whichever of the two
    // reports comes first.
    if (!value)
        return;
    mCountry = country;
    RefreshConfirm();
}

void NationallySelectDialogBox::RefreshConfirm()
{
    confirmButton.SetInteractable(mCountry.has_value());
}

void NationallySelectDialogBox::OnConfirmButton()
{
    if (!mCountry)
        return;
    if (m_Mode == Mode::ChangeNationality)
        Localisation::UpdateCountryTag(*mCountry);
    // Hidden before answering, so a callback that opens the dialog again does not have it closed
    // behind it.
    Hide();
    // Emptied before the call, so one opening answers at most once and a callback set during the
    // answer is kept.
    if (const OnComplete complete = std::exchange(mOnComplete, {}))
        complete(ToIndex(*mCountry));
}

}
