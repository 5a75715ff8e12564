/*
 * Turns the outcome of the name check into text for the player and tracks whether both name fields
 * may be accepted. Bind connects the inputs to the caller's hold and check callbacks. Judge stores
 * a field's text with its verdict, and AreBothChecked compares that text with the live one, so an
 * edit voids a verdict until the next Judge or until the old text is typed back.
 */
#include "ui/club/ClubNameRules.h"

#include "foundation/text/Localisation.h"
#include "model/databases/ProfaneUtility.h"

namespace ui
{

namespace
{

using Result = model::ProfaneUtility::Result;

constexpr TextId kInvalidHeading = MainText(1257);
constexpr TextId kTooLong = MainText(1258);
constexpr TextId kTooShort = MainText(1259);
constexpr TextId kNotAlphaNumeric = MainText(1260);
constexpr TextId kBlockedWord = MainText(1261);

std::string ReasonFor(Result result, const std::string& text)
{
    switch (result)
    {
    case Result::Profane:
        return Localisation::Localise(kBlockedWord);
    case Result::IncorrectLength:
        // One result covers both kinds of wrong length, so the size decides: above the maximum
        // reads as too long, anything else as too short.
        return Localisation::Localise(
            static_cast<int>(text.size()) > model::ProfaneUtility::kMaximumNameLength ? kTooLong : kTooShort);
    case Result::NonAlphaNumeric:
        return Localisation::Localise(kNotAlphaNumeric);
    default:
        return {};
    }
}

}

std::optional<std::string> NameRefusal(const std::string& name)
{
    const Result result = model::ProfaneUtility::IsAllowableUserName(name);
    if (result == Result::Okay)
        return std::nullopt;
    return Localisation::Localise(kInvalidHeading) + " - " + ReasonFor(result, name);
}

void ClubNameFields::Bind(const Lifetime& owner, std::function<void()> hold, std::function<void(int field)> check)
{
    // Inputs past kCount stay unconnected, because the cached texts and verdicts have only kCount
    // slots.
    for (int i = 0; i < mInputs.size() && i < kCount; ++i)
    {
        const scene::InputField field = mInputs[i];
        // Continue waits while a name is being edited, and comes back once it has been checked: at once on Return,
        // or a moment after the field is left.
        field.OnValueChanged(owner, [this, field, i, hold](const std::string& text) {
            // Text set while the field is unfocused does not hold, nor does typing back to the
            // text last judged.
            if (field.GetBool("isFocused") && text != m_CachedNames[i])
                hold();
        });
        field.On("isFocused", owner, [this, field, i, hold, check] {
            if (field.GetBool("isFocused"))
                hold();
            else
                mDelayedChecks.Start(DelayedCheck(i, check));
        });
        field.On("submitted", owner, [i, check] { check(i); });
    }
}

void ClubNameFields::Judge(int field)
{
    const std::string text = mInputs[field].text();
    // Stored for a refused name too, so the field counts as judged and only its verdict blocks it.
    m_CachedNames.at(field) = text;
    const std::optional<std::string> refusal = NameRefusal(text);
    m_ValidityStates.at(field) = !refusal;
    mMarkers[field].SetActive(refusal.has_value());
    // There may be fewer reason labels than fields; a field without one shows just its marker.
    if (refusal && field < mReasons.size())
        mReasons[field].SetText(*refusal);
}

bool ClubNameFields::AreBothChecked() const
{
    // Verdicts start out false, so an untouched empty field fails here even though its text equals
    // the empty cached one.
    for (int i = 0; i < kCount; ++i)
        if (!m_ValidityStates[i] || !IsJudged(i))
            return false;
    return true;
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait.
Routine ClubNameFields::DelayedCheck(int field, std::function<void(int field)> check)
{
    co_await WaitForRealSeconds(kDelayedCheckSeconds);
    // The field as it is now, so that what Continue allows is what it would send.
    check(field);
}

}
