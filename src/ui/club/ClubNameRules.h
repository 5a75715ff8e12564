#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Elements.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace ui
{

/// What the player reads when a club's or a manager's name breaks the rules: the heading and the reason. Nothing for
/// a name that passes. The club's founding and its editing both check names with it.
std::optional<std::string> NameRefusal(const std::string& name);

/// The club's name and its manager's name as the player types them, for the founding and the editing alike. Each
/// field's text is kept together with the answer it was given, so that what Continue allows is what would be sent.
class ClubNameFields
{
public:
    static constexpr int kCount = 2;
    /// How long after a field is left its name is checked again.
    static constexpr float kDelayedCheckSeconds = 1;

    /// The fields, their invalid-name markers and their reasons, by the same index; declare this after them.
    ClubNameFields(const scene::Many<scene::InputField>& inputs, const scene::Many<scene::Node>& markers,
                   const scene::Many<scene::Label>& reasons)
        : mInputs(inputs), mMarkers(markers), mReasons(reasons)
    {}

    /// Entering a field, or changing its name since the last check, calls `hold`; Return calls `check` at once, and
    /// leaving the field a moment later.
    void Bind(const Lifetime& owner, std::function<void()> hold, std::function<void(int field)> check);
    /// Judges the field's text as it stands, shows its marker and its reason, and keeps the text with its answer.
    void Judge(int field);
    /// The field holds the text that was last judged.
    bool IsJudged(int field) const { return mInputs[field].text() == m_CachedNames.at(field); }
    /// Both names passed, and neither has been changed since.
    bool AreBothChecked() const;
    bool isValid(int field) const { return m_ValidityStates.at(field); }
    void StopDelayedChecks() { mDelayedChecks.StopAll(); }

private:
    Routine DelayedCheck(int field, std::function<void(int field)> check);

    const scene::Many<scene::InputField>& mInputs;
    const scene::Many<scene::Node>& mMarkers;
    const scene::Many<scene::Label>& mReasons;
    std::array<std::string, kCount> m_CachedNames;
    std::array<bool, kCount> m_ValidityStates{};
    /// Not the screen's routines: a check that is due still runs after the field has been hidden or left for a
    /// dialog.
    RoutineOwner mDelayedChecks;
};

}
