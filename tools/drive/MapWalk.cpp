// The walk over the map of the game: the table of every screen and dialog in the interface's documentation, with the
// taps that open each from home and where its back key leads.

#include "drive/Driver.h"

#include "foundation/util/ClassName.h"
#include "game/ports/Screen.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/interface/GameCatalogue.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <set>

namespace drive
{

namespace
{

using namespace std::chrono_literals;

/// A row of the map.
struct Place
{
    int line = 0;
    std::string name;
    /// Empty for a place that the game opens itself; the second column then says when.
    std::vector<std::string> taps;
    /// A screen's member, "closes" or "stays".
    std::string back;
    /// Its taps exist only in a career made for them.
    bool needsMadeCareer = false;
    /// The ends of the paths of its buttons that the walk leaves untried, as they spend what its taps need.
    std::vector<std::string> untried;
};

std::vector<std::string> Quoted(const std::string& cell)
{
    std::vector<std::string> words;
    static const std::regex quoted("`([^`]+)`");
    for (auto each = std::sregex_iterator(cell.begin(), cell.end(), quoted); each != std::sregex_iterator(); ++each)
        words.push_back((*each)[1]);
    return words;
}

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    for (size_t at = 1; at < line.size(); ++at)
        if (line[at] == '|')
            cells.push_back(std::exchange(cell, {}));
        else
            cell += line[at];
    return cells;
}

/// A button that shows nothing when the walk taps it, and why.
struct Quiet
{
    std::string place;
    /// The end of the button's path.
    std::string button;
    bool isMet = false;
    /// What its tap changed, when the walk found it acting.
    std::string change;
};

/// The tables that follow the headings "The map of the game" and "Buttons that show nothing".
std::vector<Place> ReadMap(const std::filesystem::path& file, std::vector<Quiet>& quiet)
{
    std::ifstream input(file);
    if (!input)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<Place> places;
    bool isInSection = false, isInQuiet = false;
    std::string text;
    for (int line = 1; std::getline(input, text); ++line)
    {
        if (text.starts_with("#"))
        {
            isInSection = text.find("The map of the game") != text.npos;
            isInQuiet = text.find("Buttons that show nothing") != text.npos;
        }
        if ((!isInSection && !isInQuiet) || !text.starts_with("|") || text.starts_with("|---"))
            continue;
        const std::vector<std::string> cells = Cells(text);
        if (isInQuiet)
        {
            const std::vector<std::string> place = Quoted(cells.front());
            const std::vector<std::string> button = cells.size() > 1 ? Quoted(cells[1]) : std::vector<std::string>();
            if (place.size() == 1 && button.size() == 1)
                quiet.push_back({place.front(), button.front()});
            continue;
        }
        if (cells.size() < 3)
            throw std::runtime_error(fmt::format("{} line {}: a row of the map has three cells", file.string(), line));
        const std::vector<std::string> names = Quoted(cells[0]);
        if (names.size() != 1)
            continue; // the heading
        const std::vector<std::string> back = Quoted(cells[2]);
        std::string way = cells[2].find("closes") != std::string::npos  ? "closes"
                          : cells[2].find("stays") != std::string::npos ? "stays"
                                                                        : "";
        if (!back.empty())
            way = back.front();
        if (way.empty())
            throw std::runtime_error(fmt::format("{} line {}: the back key leads to a screen, \"closes\" or \"stays\"",
                                                 file.string(), line));
        // "not tried:" ends the taps, and names the buttons that spend what the taps need.
        const size_t untried = cells[1].find("not tried:");
        places.push_back(
            {line, names.front(), Quoted(cells[1].substr(0, untried)), way,
             cells[1].find("in a career made for it") != std::string::npos,
             untried == std::string::npos ? std::vector<std::string>() : Quoted(cells[1].substr(untried))});
    }
    if (places.empty())
        throw std::runtime_error(file.string() + " has no map of the game");
    return places;
}

/// Every shown element below the node, by the place of each among its parent's children, which tells apart those
/// that bear no name: what it shows (its text, its picture, its switch and its place on the canvas).
void Look(const scene::Node& node, const std::string& path, std::map<std::string, std::string>& seen,
          const scene::Node& unseen = {})
{
    if (!node.activeInHierarchy() || node.alpha() <= 0 || (unseen && node == unseen))
        return;
    const scene::Rect rect = node.canvasRect();
    std::string state = fmt::format("{:.0f},{:.0f},{:.0f},{:.0f}", rect.x, rect.y, rect.width, rect.height);
    for (const char* property : {"value", "text", "source", "icon"})
        if (node.Has(property))
            state += fmt::format(" {}={}", property, node.GetString(property));
    for (const char* property : {"isOn", "checked", "selected", "looksEnabled"})
        if (node.Has(property))
            state += fmt::format(" {}={}", property, node.GetBool(property));
    seen[path] = std::move(state);
    const std::vector<scene::Node> children = node.children();
    for (size_t i = 0; i < children.size(); ++i)
        Look(children[i], fmt::format("{}/{}#{}", path, children[i].name(), i), seen, unseen);
}

/// The element at a path that `Look` gave, below the node.
scene::Node At(scene::Node node, const std::string& path)
{
    static const std::regex step("/[^/#]*#([0-9]+)");
    for (auto each = std::sregex_iterator(path.begin(), path.end(), step); each != std::sregex_iterator(); ++each)
    {
        const std::vector<scene::Node> children = node.children();
        const size_t index = std::stoul((*each)[1]);
        if (index >= children.size())
            return {};
        node = children[index];
    }
    return node;
}

/// The controls in view that a player can press below the node, once each: an entry repeated in a list counts once.
void Controls(const scene::Node& node, const std::string& path, const scene::Rect& canvas,
              std::vector<std::string>& found, std::set<std::string>& keys)
{
    if (!node.activeInHierarchy() || node.alpha() <= 0)
        return;
    if (node.Has("looksInteractable") && node.GetBool("looksEnabled") && node.IsInteractable() && node.IsSeen() &&
        IsInView(node, canvas))
    {
        const std::string label = node.Has("text") ? node.GetString("text") : std::string();
        if (keys.insert(node.GetPath() + "|" + label).second)
            found.push_back(path);
    }
    const std::vector<scene::Node> children = node.children();
    for (size_t i = 0; i < children.size(); ++i)
        Controls(children[i], fmt::format("{}/{}#{}", path, children[i].name(), i), canvas, found, keys);
}

std::string Describe(const scene::Node& control)
{
    const std::string label = control.Has("text") ? control.GetString("text") : std::string();
    return label.empty() ? control.GetPath() : fmt::format("{} \"{}\"", control.GetPath(), label);
}

}

void Driver::Settle(TimeSpan span)
{
    ui::GameInterface& interface = mGame->interface;
    mGame->RunUntil(
        [&] {
            const ui::UIManager* manager = interface.manager();
            return manager && manager->isReady() && !manager->isChangingScreen();
        },
        10s);
    mGame->RunFor(span);
}

void Driver::PassTutorials()
{
    // As a player goes through a tutorial: each of its cards is tapped on, and each control it points at is pressed.
    for (int step = 0; step < 30; ++step)
    {
        const scene::Node tutorial = mGame->window.canvas().FindDeep("overlays/Tutorial");
        scene::Node wayOn;
        for (const char* name : {"continueButton", "fakeButton"})
            for (const scene::Node& each : tutorial.FindDeep(name).Each())
                if (!wayOn && each.IsSeen() && each.IsInteractable())
                    wayOn = each;
        if (!wayOn)
            return;
        TapAt(wayOn.canvasRect().center());
        Settle(600ms);
    }
}

void Driver::WalkMap(const std::filesystem::path& file, int share, int shares, bool inMadeCareer, bool leavesEach)
{
    std::vector<Quiet> quiet;
    const std::vector<Place> places = ReadMap(file, quiet);

    // The map has every screen and dialog of the game, once, and nothing else.
    const ui::Catalogue catalogue = ui::GameCatalogue();
    std::set<std::string> known, mapped;
    for (const auto& [screen, entry] : catalogue.screens)
        known.insert(EnumName(screen));
    for (const auto& [name, entry] : catalogue.dialogs)
        known.insert(name);
    for (const Place& place : places)
    {
        if (!known.contains(place.name))
            Fail(fmt::format("the map names {}, which the game does not have", place.name));
        if (!mapped.insert(place.name).second)
            Fail(fmt::format("the map names {} twice", place.name));
    }
    for (const std::string& name : known)
        if (!mapped.contains(name))
            Fail(fmt::format("the map lacks {}", name));

    ui::GameInterface& interface = mGame->interface;
    const auto dialogOf = [&](const Place& place) -> ui::UIDialogBox* {
        const ui::UIManager* manager = interface.manager();
        return manager ? manager->dialogBoxManager.GetDialogCached(place.name) : nullptr;
    };
    const auto openDialogs = [&] {
        const ui::UIManager* manager = interface.manager();
        return manager ? manager->dialogBoxManager.GetOpenDialogs() : std::vector<std::string>();
    };
    const auto where = [&] {
        return fmt::format("the screen is {}, with the dialogs \"{}\"", EnumName(interface.currentScreen()),
                           fmt::join(openDialogs(), "\", \""));
    };

    int walked = 0, tapped = 0, changedScreen = 0, changedDialogs = 0, changedShown = 0, covered = 0, gone = 0,
        chosen = 0, outOfView = 0, quietTaps = 0, untriedTaps = 0, reloads = 0;
    std::vector<std::string> passedBy;
    std::set<std::string> walkedPlaces;
    for (size_t row = 0; row < places.size(); ++row)
    {
        const Place& place = places[row];
        // Home is where every walk begins.
        const bool isHome = place.name == EnumName(game::Screen::HomeScreen);
        if (static_cast<int>(row) % shares != share || (place.taps.empty() && !isHome) ||
            place.needsMadeCareer != inMadeCareer)
            continue;
        const std::optional<game::Screen> screen = EnumFromName<game::Screen>(place.name);
        const auto fail = [&](const std::string& why) {
            Screenshot("map-failure");
            Fail(fmt::format("{} (map line {}): {}; {}", place.name, place.line, why, where()));
        };
        const auto isOpen = [&] {
            if (screen)
                return interface.currentScreen() == *screen;
            const ui::UIDialogBox* dialog = dialogOf(place);
            return dialog && dialog->IsShown();
        };
        // From home, by its taps alone.
        const auto open = [&](const std::vector<std::string>& taps) {
            ReachHome(60s);
            PassTutorials();
            // Home opens on its first page.
            if (const scene::Node first = Find("tabHome"); first.IsSeen() && !first.GetBool("isOn"))
            {
                TapAt(first.canvasRect().center());
                Settle(400ms);
            }
            for (const std::string& name : taps)
            {
                // What covers home for a while after it comes, as the splash of a new session does, passes.
                for (const TimeSpan end = mClock.RealTime() + 10s;;)
                    try
                    {
                        Tap(name);
                        break;
                    }
                    catch (const ScriptError& failure)
                    {
                        if (mClock.RealTime() >= end)
                            fail(failure.what());
                        mGame->RunFor(250ms);
                    }
                Settle(800ms);
                PassTutorials();
            }
            if (!mGame->RunUntil(isOpen, 10s))
                fail("its taps did not open it");
            Settle(600ms);
        };
        // Home's own taps are its pages, each of which is tried as a place of its own.
        std::vector<std::vector<std::string>> passes{isHome ? std::vector<std::string>() : place.taps};
        if (isHome)
            for (const std::string& page : place.taps)
                passes.push_back({page});
        ++walked;
        walkedPlaces.insert(place.name);

        if (leavesEach)
        {
            // A player puts the game down here: it loads again on the way back, and the way home is open.
            for (const std::vector<std::string>& taps : passes)
            {
                // The walk takes hours by the clock, and a live match's way in ends with the match: the watched
                // match is left in journeys of its own.
                ReachHome(60s);
                const auto isWayInShown = [&] { return Find(taps.front()).IsSeen(); };
                if (!taps.empty() && !mGame->RunUntil(isWayInShown, 5s))
                {
                    passedBy.push_back(place.name);
                    continue;
                }
                open(taps);
                const int sessions = mGame->runner.sessionCount();
                GoAway(kLongAbsence);
                if (!mGame->RunUntil([&] { return mGame->runner.sessionCount() > sessions; }, 30s))
                    fail("the game did not load again after it was left");
                ReachHome(90s);
                if (!mFailures.empty())
                    fail(fmt::format("after it was left: {}", mFailures.front()));
                ++reloads;
            }
            continue;
        }

        std::set<std::string> untriedMet;
        for (const std::vector<std::string>& taps : passes)
        {
            open(taps);
            // Each button that a player can press does something that shows.
            const ui::UIManager& manager = *interface.manager();
            const auto rootOf = [&] {
                return screen ? interface.manager()->currentScreen()->node : dialogOf(place)->node;
            };
            std::vector<std::string> controls;
            std::set<std::string> keys;
            const scene::Rect canvas = mGame->window.canvas().rect();
            Controls(rootOf(), "", canvas, controls, keys);
            // The bars are the same on every screen: they are tried on home's first page.
            if (isHome && taps.empty() && manager.navigation)
                Controls(manager.navigation->node, "@bars", canvas, controls, keys);
            const std::vector<std::string> dialogsOpened = openDialogs();
            bool isAsOpened = true;
            for (const std::string& path : controls)
            {
                if (!isAsOpened)
                    open(taps);
                isAsOpened = true;
                const bool isOnBars = path.starts_with("@bars");
                const scene::Node root = isOnBars ? interface.manager()->navigation->node : rootOf();
                const scene::Node control = At(root, isOnBars ? path.substr(5) : path);
                if (!control || !control.IsSeen() || !control.IsInteractable() || !control.Has("looksInteractable") ||
                    !control.GetBool("looksEnabled"))
                {
                    // A button that another's tap hid, or a list that has moved on.
                    ++gone;
                    continue;
                }
                // What spends the card, the slot or the money that opens the place is left alone.
                const auto spends = std::ranges::find_if(
                    place.untried, [&](const std::string& each) { return control.GetPath().ends_with(each); });
                if (spends != place.untried.end())
                {
                    untriedMet.insert(*spends);
                    ++untriedTaps;
                    continue;
                }
                const scene::Point point = control.canvasRect().center();
                if (!IsInView(control, canvas))
                {
                    ++outOfView;
                    continue;
                }
                // What shows once the pointer rests on the button, less what changes on its own, as a clock that
                // counts the seconds does. The bars count for their own buttons alone, as their clocks count the
                // minutes too.
                const auto look = [&](std::map<std::string, std::string>& seen) {
                    Look(mGame->window.canvas(), "", seen,
                         isOnBars || !manager.navigation ? scene::Node() : manager.navigation->node);
                };
                mGame->window.PointerMove(point);
                mGame->RunFor(400ms);
                std::map<std::string, std::string> before, between, still, after;
                look(before);
                mGame->RunFor(350ms);
                look(between);
                mGame->RunFor(750ms);
                look(still);
                const game::Screen screenBefore = interface.currentScreen();
                const bool wasOn = control.Has("isOn") && control.GetBool("isOn");

                scene::Node pressed;
                {
                    const Connection listening =
                        mGame->window.OnControlPressed.Connect([&pressed](const scene::Node& each) { pressed = each; });
                    mGame->window.PointerDown(point);
                    mGame->window.PointerUp(point);
                }
                if (!pressed || (!pressed.IsWithin(control) && !control.IsWithin(pressed)))
                {
                    // Under another element, which the player would press instead.
                    ++covered;
                    isAsOpened = false;
                    continue;
                }
                ++tapped;
                Settle(1200ms);
                const std::string what = Describe(control);
                if (interface.manager() != &manager || interface.currentScreen() != screenBefore)
                {
                    ++changedScreen;
                    isAsOpened = false;
                    continue;
                }
                if (openDialogs() != dialogsOpened)
                {
                    ++changedDialogs;
                    isAsOpened = false;
                    continue;
                }
                look(after);
                std::string change;
                for (const auto& [key, state] : after)
                {
                    const auto was = still.find(key);
                    const bool isRestless =
                        std::ranges::any_of(std::array{&before, &between}, [&](const auto* earlier) {
                            const auto then = earlier->find(key);
                            return then != earlier->end() && was != still.end() && then->second != was->second;
                        });
                    if (!isRestless && (was == still.end() || was->second != state))
                    {
                        change = key;
                        break;
                    }
                }
                for (const auto& [key, state] : still)
                    if (change.empty() && !after.contains(key) && before.contains(key))
                        change = key;
                // A tab or option that is the one picked already does nothing more, and stays on.
                if (change.empty() && wasOn && control.GetBool("isOn"))
                {
                    ++chosen;
                    continue;
                }
                const auto excused = std::ranges::find_if(quiet, [&](const Quiet& each) {
                    return each.place == place.name && control.GetPath().ends_with(each.button);
                });
                if (!change.empty() && excused != quiet.end())
                    excused->change = change;
                if (change.empty() && excused != quiet.end())
                {
                    excused->isMet = true;
                    ++quietTaps;
                    continue;
                }
                if (change.empty())
                    fail(fmt::format("{} does nothing that shows", what));
                ++changedShown;
                isAsOpened = isOpen();
            }
        }

        for (const std::string& each : place.untried)
            if (!untriedMet.contains(each))
                fail(fmt::format("{} is listed as not tried, but the walk did not find it", each));

        // The back key.
        open(passes.front());
        const game::Screen under = interface.currentScreen();
        mGame->window.PressBackKey();
        Settle(1s);
        if (place.back == "stays")
        {
            if (!isOpen())
                fail("the back key closed it");
        }
        else if (place.back == "closes")
        {
            if (isOpen() || interface.currentScreen() != under)
                fail(fmt::format("the back key did not close it and leave {}", EnumName(under)));
        }
        else if (EnumName(interface.currentScreen()) != place.back || (!screen && isOpen()))
            fail(fmt::format("the back key did not lead to {}", place.back));
    }

    if (leavesEach)
    {
        std::cout << fmt::format("line {}: {} places of the map, and the game left and loaded again on each: {} "
                                 "reloads; passed by, their way in gone by then: \"{}\"\n",
                                 mStep->line, walked, reloads, fmt::join(passedBy, "\", \""));
        return;
    }
    // A button that the table excuses and the walk no longer finds quiet leaves it.
    for (const Quiet& each : quiet)
        if (walkedPlaces.contains(each.place) && !each.isMet)
            Fail(fmt::format("{} of {} is listed as showing nothing, but the walk found it {}", each.button, each.place,
                             each.change.empty() ? "gone" : "changing " + each.change));
    std::cout << fmt::format("line {}: {} places of the map opened; {} buttons tapped, of which {} changed the screen, "
                             "{} the dialogs and {} what shows; {} showed nothing as listed; {} were covered, "
                             "{} out of view, {} picked already, {} gone when their turn came and {} left untried as "
                             "listed\n",
                             mStep->line, walked, tapped, changedScreen, changedDialogs, changedShown, quietTaps,
                             covered, outOfView, chosen, gone, untriedTaps);
}

}
