#pragma once

#include "foundation/text/Localisation.h"
#include "game/GameTest.h"
#include "support/Gestures.h"
#include "ui/framework/UIManager.h"
#include "ui/interface/GameCatalogue.h"

#include <map>
#include <set>
#include <string_view>
#include <vector>

/// The nodes under `node` called `name` that the player can see, in the order they are drawn.
inline std::vector<scene::Node> ShownNodesNamed(const scene::Node& node, std::string_view name)
{
    std::vector<scene::Node> shown;
    const auto collect = [&](const auto& self, const scene::Node& under) -> void {
        if (!under.activeInHierarchy())
            return;
        if (under.name() == name && under.IsSeen())
            shown.push_back(under);
        for (const scene::Node& child : under.children())
            self(self, child);
    };
    collect(collect, node);
    return shown;
}

/// A screen with nothing on it but a button, which notes its hooks.
class BlankScreen : public ui::UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnEnter() override
    {
        UIScreen::OnEnter();
        ++entries;
    }

    bool AllowScreenChange(std::function<void()> resume) override
    {
        heldChange = std::move(resume);
        return !holdsChanges;
    }

    scene::Button button{this, "button"};
    int entries = 0;
    bool holdsChanges = false;
    std::function<void()> heldChange;
};

struct NotedAmbience : ui::Ambience
{
    void PlayScreenTransition() override { ++transitions; }
    bool IsScreenTransitionPlaying() const override { return false; }
    void PlayRewardSound(ui::RewardSound sound) override { rewardSounds.insert(sound); }
    bool IsRewardSoundPlaying(ui::RewardSound sound) const override { return rewardSounds.contains(sound); }
    void StopRewardSound(ui::RewardSound sound) override { rewardSounds.erase(sound); }
    void ShowStadium() override { isStadiumShown = true; }
    void HideArtScene() override { isStadiumShown = false; }
    bool ShowsParticles() const override { return true; }

    int transitions = 0;
    /// Played and not stopped.
    std::set<ui::RewardSound> rewardSounds;
    bool isStadiumShown = false;
};

/// The interface in a window without a display, over a new career and on its home screen. A screen that the game's
/// catalogue lacks, or that `blankScreens` names, is a `BlankScreen`. What the game asks of its ports is recorded in
/// `run->ui`; the dialogs that `dialogsInWindow` names show in the window too.
class UiTest : public GameTest, public Gestures
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        window.emplace(scene::Window::Options{.mode = scene::Window::Mode::Offscreen});
        window->translate = [](const std::string& id) { return Localisation::LocaliseForLabel(id); };
        BuildInterface();
    }

    void TearDown() override
    {
        run->ui.onShowDialog = {};
        run->ui.onHideDialog = {};
        run->ui.onOpen = {};
        // Numbers are written in the language too, so the next test must not find another one.
        if (Localisation::currentLanguage() != GameLanguage::English)
            SetLanguage(GameLanguage::English);
        manager.reset();
        EXPECT_THAT(window->layoutWarnings(), testing::IsEmpty());
        window.reset();
        GameTest::TearDown();
    }

    void BuildInterface()
    {
        ui::Catalogue catalogue = ui::GameCatalogue();
        for (const game::Screen screen : blankScreens)
            catalogue.screens.erase(screen);
        for (const auto& [screen, layout] : layouts)
            catalogue.screens.at(screen).layout = layout;
        for (const game::Screen screen : EnumValues<game::Screen>())
            if (screen != game::Screen::None && !catalogue.screens.contains(screen))
                catalogue.AddScreen<BlankScreen>(screen);
        manager.emplace(std::move(catalogue), ambience);
        // The game's dialogs show in the window.
        run->ui.onShowDialog = [this](const game::Request& request) {
            if (manager && dialogsInWindow.contains(request.type()))
                manager->dialogBoxManager.Show(request);
        };
        run->ui.onHideDialog = [this](std::type_index record) {
            if (ui::UIDialogBox* dialog = manager ? manager->dialogBoxManager.ShownDialogTaking(record) : nullptr)
                dialog->Hide();
        };
        // The game's requests of these screens open them in the window.
        run->ui.onOpen = [this](const game::ScreenRequest& request, bool addToBackStack) {
            if (manager && screensInWindow.contains(request.screen))
                manager->Open(request, addToBackStack);
        };
        manager->LoadCoreScreens({});
        GoTo(game::Screen::HomeScreen);
    }

    void RunFrame() override { run->RunFrames(); }
    /// Long enough for a dialog to come or go.
    void Wait(TimeSpan span = std::chrono::milliseconds(400)) { run->RunFor(span); }

    void GoTo(game::Screen screen, bool addToBackStack = true)
    {
        manager->ChangeScreen(screen, addToBackStack);
        run->RunFrames(3);
    }

    /// Asks whether the current screen may be left, as the tutorials do, once a frame; true when every answer was yes.
    bool AskedWhetherItMayBeLeft(int frames)
    {
        bool allowed = true;
        for (int frame = 0; frame < frames; ++frame)
        {
            allowed &= manager->CanChangeScreen();
            run->RunFrames(1);
        }
        return allowed;
    }

    BlankScreen& blankScreen() { return dynamic_cast<BlankScreen&>(*manager->currentScreen()); }

    /// Builds a layout on the current screen. A name in it that no code has asked for fails the test.
    template <class T>
    T& Place(std::string_view layout)
    {
        T& widget = *scene::Attach<T>(window->Load(layout, manager->currentScreen()->node));
        EXPECT_THAT(window->UnboundNames(widget.node), testing::IsEmpty());
        return widget;
    }

    /// The texts under the node that do not fit their place.
    static std::vector<std::string> CutTexts(const scene::Node& node)
    {
        std::vector<std::string> cut;
        if (node.Has("truncated") && node.GetBool("truncated") && node.IsSeen())
            cut.push_back(node.GetString("value"));
        for (const scene::Node& child : node.children())
            std::ranges::copy(CutTexts(child), std::back_inserter(cut));
        return cut;
    }

    /// Every text shown below the element, with the size its type is set at.
    static void CollectTexts(const scene::Node& node, std::vector<std::pair<std::string, int>>& texts)
    {
        if (!node.activeInHierarchy())
            return;
        if (node.Has("value") && node.Has("size") && node.Has("textId") && node.IsSeen() &&
            !node.GetString("value").empty())
            texts.emplace_back(node.GetString("value"), node.GetInt("size"));
        for (const scene::Node& child : node.children())
            CollectTexts(child, texts);
    }

    void SetLanguage(GameLanguage language)
    {
        Localisation::SetCurrentLanguage(language, false);
        window->OnLanguageChanged();
    }

    /// The framework's tests begin on a blank home screen. A fixture that tests the real one clears this in its
    /// constructor.
    std::set<game::Screen> blankScreens = {game::Screen::HomeScreen};
    /// Screens of the game laid out by a layout of the test's own, as a strip with more pages than the game's.
    std::map<game::Screen, std::string> layouts;
    /// The game's requests of these dialogs, by the types of their records, show in the window as well.
    std::set<std::type_index> dialogsInWindow;
    /// The game opens these screens in the window as well, as it does in play.
    std::set<game::Screen> screensInWindow;
    NotedAmbience ambience;
    std::optional<scene::Window> window;
    std::optional<ui::UIManager> manager;
};
