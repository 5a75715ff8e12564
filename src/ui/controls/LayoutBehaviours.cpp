/*
 * Holds small behaviours that layouts use by name. One shows or hides its targets as its element
 * is enabled and disabled; the others are a template that ties a signal of an element to a plain
 * function. They take their settings from properties of the element, so a change of a property
 * name here must be made in the layouts too.
 */
#include "ui/controls/LayoutBehaviours.h"

#include "app/App.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/ports/Dialogs.h"
#include "platform/core/Platform.h"
#include "platform/scene/Window.h"

#include <charconv>

namespace ui
{

namespace
{

using game::Game;
using scene::Behaviour;

ENUM(ActivationMode, OffOnEnable, OffOnDisable, OnWhenPlayerBatting, OnWhenPlayerBowling, OnEnterScreen);

class ActivateGameObjects : public Behaviour
{
public:
    using Behaviour::Behaviour;

private:
    void OnEnable() override { Show(ShowsOnEnable()); }
    // OffOnEnable is the one mode that shows its targets here; the others hide them.
    void OnDisable() override { Show(mode == ActivationMode::OffOnEnable); }

    void Show(bool isShown) const
    {
        targets.SetActive(isShown);
        // These targets stay active and turn transparent, while those above are switched off.
        canvasTargets.SetAlpha(isShown ? 1 : 0);
    }

    bool ShowsOnEnable() const
    {
        switch (mode)
        {
        case ActivationMode::OnWhenPlayerBatting:
            // The side is tested first because TakeTurn uses up the single showing. In the other
            // order, a hint for batting would be spent while the player bowls.
            return IsPlayerSide(true) && TakeTurn();
        case ActivationMode::OnWhenPlayerBowling:
            return IsPlayerSide(false) && TakeTurn();
        case ActivationMode::OnEnterScreen:
            return TakeTurn();
        default:
            // Of the two modes left, OffOnDisable shows and OffOnEnable hides.
            return mode == ActivationMode::OffOnDisable;
        }
    }

    // Without a current match the answer is false for either side, so neither mode shows anything
    // or spends its turn.
    static bool IsPlayerSide(bool batting)
    {
        const engine::SimData* match = Game::isActive() ? Game::instance().currentMatch.get() : nullptr;
        const engine::SimTeam* side = match ? match->GetTeam(batting) : nullptr;
        return side && side->isPlayerTeam;
    }

    /// False for what is shown only once and has been.
    bool TakeTurn() const
    {
        if (!node.GetBool("showOnceOnly"))
            return true;
        Preferences& preferences = Platform::instance().preferences;
        // The key is looked up only for targets shown once, so others can leave the property out.
        // A name that is no member throws a LayoutError.
        const std::string key(EnumName(MemberIn<TutorialPlayerPrefKey>(node, "playerPrefKey")));
        if (preferences.HasKey(key))
            return false;
        // Stored as soon as the turn is granted, so the next call with this key gets false, even
        // from another element.
        preferences.SetInt(key, 1);
        return true;
    }

    const ActivationMode mode = MemberIn<ActivationMode>(node, "mode");
    scene::Node targets{this, "target"};
    scene::Node canvasTargets{this, "canvasTarget"};
};

// A template argument of pointer type cannot be a string literal, so the signal names are arrays
// of their own.
constexpr char kClicked[] = "clicked";
constexpr char kLinkTapped[] = "linkTapped";

/// Runs a function with its element whenever that raises a signal.
template <const char* signal, void (*action)(const scene::Node&)>
class Reaction : public Behaviour
{
public:
    using Behaviour::Behaviour;

private:
    void OnCreate() override
    {
        node.On(signal, lifetime, [this] { action(node); });
    }
};

void ShowInfo(const scene::Node& button)
{
    const std::string text = button.GetString("info");
    // The mark may stand anywhere in the text; text without it is shown as it is.
    const bool isTextId = text.find("KVO_") != text.npos;
    app::App::instance().dialogs.ShowSmallInfo(isTextId ? Localisation::Localise(text) : text);
}

// The values are the numbers that a tapped link carries as text, so they must agree with the
// labels.
enum LegalLink
{
    kTermsLink = 0,
    kPrivacyLink = 1,
    kAccountDeletionLink = 3,
};

void OpenLink(const scene::Node& label)
{
    const std::string link = label.GetString("tappedLink");
    int id = 0;
    const auto [end, error] = std::from_chars(link.data(), link.data() + link.size(), id);
    // The whole text must be a number: "3" passes, while "3x" and an empty text are ignored.
    if (error != std::errc() || end != link.data() + link.size())
        return;
    app::App& app = app::App::instance();
    app.MarkAppLongTimeout(true);
    switch (id)
    {
    case kTermsLink:
        return app.OpenTermsAndConditions();
    case kPrivacyLink:
        return app.OpenPrivacyPolicy();
    case kAccountDeletionLink:
        return app.OpenAccountDeletionHelp();
    }
}

}

void RegisterLayoutBehaviours(scene::Window& window)
{
    window.RegisterBehaviour<ActivateGameObjects>("ActivateGameObjects");
    window.RegisterBehaviour<Reaction<kClicked, ShowInfo>>("UIInfoPopoutButton");
    window.RegisterBehaviour<Reaction<kLinkTapped, OpenLink>>("UITextLinkOpener");
}

}
