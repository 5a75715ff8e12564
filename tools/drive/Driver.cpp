/*
 * Carries out a script's steps in turn on a DrivenGame and throws ScriptError, with the step's
 * line and word, at the first that fails. Run starts the game and hands each step to Do, which
 * checks the number of arguments and acts on the word; CheckHealth then fails the run if an error
 * was logged or a layout was warned of. Steps on the screen look elements up in the window's
 * canvas and send pointer or key events there, while the stored checks read what the backend has
 * written. A restart replaces mGame but keeps the clock, the options and the remembered texts.
 */
#include "drive/Driver.h"

#include "app/App.h"
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "backend/career/Wallet.h"
#include "backend/store/Database.h"
#include "backend/store/Store.h"
#include "engine/match/SimData.h"
#include "foundation/json/Serialise.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/ports/Screen.h"
#include "model/cards/Cricketer.h"
#include "model/competitions/LeagueUserData.h"
#include "model/databases/Databases.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/save/TradeChallengeUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <random>
#include <span>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace drive
{

namespace
{

using namespace std::chrono_literals;

constexpr TimeSpan kDefaultWait = 10s;

// Takes the whole text or throws: 2.5 gives two and a half seconds, while 5s leaves a letter over
// and -1 is below zero. stod throws by itself on text that starts with no number, and Run turns
// either into a failure of the step.
TimeSpan Seconds(const std::string& text)
{
    size_t used = 0;
    const double seconds = std::stod(text, &used);
    if (used != text.size() || seconds < 0)
        throw std::invalid_argument(text);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

// Visits parents before their children. A node that is inactive or fully transparent is left out
// with everything beneath it.
void ForEachShown(const scene::Node& node, const std::function<void(const scene::Node&)>& visit)
{
    if (!node.activeInHierarchy() || node.alpha() <= 0)
        return;
    visit(node);
    for (const scene::Node& child : node.children())
        ForEachShown(child, visit);
}

// Wants exactly three fields: 1280x720 passes, and 1280x720p fills the fourth and gives nullopt,
// as does a size below half the canvas in either direction.
std::optional<std::pair<int, int>> ParseSize(const std::string& text)
{
    int width = 0, height = 0;
    char separator = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 || separator != 'x' ||
        width < scene::Window::kCanvasWidth / 2 || height < scene::Window::kCanvasHeight / 2)
        return std::nullopt;
    return std::pair(width, height);
}

/// Nine in the evening of the given day, or of today: a script's days begin at the same hour whenever it runs, after
/// the day's league match and before midnight, so what a day's turn brings (the match of the day, new challenges,
/// rewards and draws) comes at the same step of every run. A script that needs an event running names its day.
DateTime TodayAtNine(std::optional<std::chrono::year_month_day> day)
{
    const DateTime start = day ? MakeDateTime(*day) : StartOfDay(SystemClock().UtcNow());
    return start + std::chrono::hours(21);
}

/// The view that hides the point of the element: one that clips its content, as a scrolling list does, hides what
/// lies outside it.
scene::Node ClippingView(const scene::Node& element, scene::Point point)
{
    // Climbs from the nearest parent, so of several clipping views the innermost that hides the
    // point is returned; an empty node means that none does.
    for (scene::Node each = element.parent(); each; each = each.parent())
        if (each.GetBool("clip") && !each.canvasRect().Contains(point))
            return each;
    return {};
}

}

// Judged by the centre alone, because that is where Tap presses: an element cut at its edge still
// counts while its centre shows.
bool IsInView(const scene::Node& element, const scene::Rect& canvas)
{
    const scene::Point point = element.canvasRect().center();
    return canvas.Contains(point) && !ClippingView(element, point);
}

// The clock starts from mOptions, since options has been moved from, so mOptions must be declared
// before mClock.
Driver::Driver(Options options) : mOptions(std::move(options)), mClock(TodayAtNine(mOptions.day))
{
    // As in the game, a failure that the code has marked as handled never reaches the player.
    mLogConnection = Logger::OnMainThreadEntry().Connect([this](const LogEntry& entry) {
        const auto isHandled = [](const std::string& text) {
            return text.find(DebugUtility::kHandledMark) != std::string::npos;
        };
        // Kept rather than thrown, as this runs inside whatever call did the logging; CheckHealth
        // raises the first one after the step. The mark is looked for in the stack trace as well
        // as in the message.
        if (entry.IsFailure() && !isHandled(entry.condition) && !isHandled(entry.stackTrace))
            mFailures.push_back(entry.condition);
    });
}

// The game goes first, while the other members that it works with, such as the clock, still exist.
// Closing the descriptor then gives up the lock that the locked damage took.
Driver::~Driver()
{
    mGame.reset();
    if (mSecondCopy >= 0)
        close(mSecondCopy);
}

void Driver::Fail(const std::string& why) const
{
    const int line = mStep ? mStep->line : 0;
    const std::string word = mStep ? mStep->word : "start";
    throw ScriptError(fmt::format("line {}, {}: {}", line, word, why));
}

void Driver::CheckHealth() const
{
    if (!mFailures.empty())
        Fail("an error was logged: " + mFailures.front());
    if (mGame && !mGame->window.layoutWarnings().empty())
        Fail("a layout was warned of: " + mGame->window.layoutWarnings().front());
}

void Driver::Start()
{
    mGame.emplace(mClock, mOptions.launch);
    // The first frame starts the splash.
    mGame->RunFrame();
}

void Driver::Restart(const std::function<void()>& whileClosed)
{
    CheckHealth();
    // As the window closes: the game is paused, then told that it quits, unless it has quit already.
    if (!mGame->hasQuit)
    {
        device::ApplicationEvents& application = mGame->device.device.application;
        application.Paused(true);
        // exchange sets the flag and gives its old value, so Quitting is not raised again if the
        // game was already on its way out.
        if (!std::exchange(application.IsQuitting, true))
            application.Quitting();
    }
    StartAgain(whileClosed);
}

// Health is checked here once more because the window's layout warnings go with the game, and the
// quit events may have logged errors since Restart looked. whileClosed runs between the two games,
// when none is open on the folder, and one second passes so that the new session starts later than
// the old one ended.
void Driver::StartAgain(const std::function<void()>& whileClosed)
{
    CheckHealth();
    mGame.reset();
    mClock.Advance(1s);
    if (whileClosed)
        whileClosed();
    Start();
}

void Driver::Damage(const std::string& way)
{
    const Folder folder(mOptions.launch.dataFolder);
    if (way != "locked" && way != "newer" && way != "unreadable" && way != "device" && way != "cut" && way != "none")
        Fail("damage takes locked, newer, unreadable, device, cut or none");

    Restart([&] { DamageFolder(folder, way); });
}

// Clears the lock, the folders put in the place of files and the version left by an earlier call,
// then does the new damage; none stops after the clearing. What cut has taken from the file does
// not come back.
void Driver::DamageFolder(const Folder& folder, const std::string& way)
{
    const std::string lock = "career.lock";
    const std::string deviceID = "device/device-id.json";
    // Changes SQLite's user_version, a number kept in the file's header, through a connection of
    // its own that ends with the lambda, before the next game opens the file.
    const auto setVersion = [&](backend::Sql statement) {
        backend::Database database(folder.PathOf(backend::Store::kFileName).string());
        database.AllowWriting();
        database.Run(statement);
    };
    if (mSecondCopy >= 0)
        close(std::exchange(mSecondCopy, -1));
    if (std::filesystem::is_directory(folder.PathOf(lock)))
        folder.Remove(lock);
    if (std::filesystem::is_directory(folder.PathOf(deviceID)))
        folder.Remove(deviceID);
    // Left out for newer, which sets its own version, and for a file that is missing or empty,
    // where there is no career to mark.
    if (way != "newer" && folder.Exists(backend::Store::kFileName) &&
        std::filesystem::file_size(folder.PathOf(backend::Store::kFileName)) > 0)
        setVersion("PRAGMA user_version = 1");

    if (way == "locked")
    {
        // Takes the lock through a descriptor that stays open in mSecondCopy, so it holds while
        // the next game starts. A flock belongs to the opened file, so it shuts out another
        // opening even in this process, and LOCK_NB fails at once instead of waiting.
        mSecondCopy = open(folder.PathOf(lock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (mSecondCopy < 0 || flock(mSecondCopy, LOCK_EX | LOCK_NB) != 0)
            Fail("the career could not be locked");
    }
    else if (way == "newer")
    {
        setVersion("PRAGMA user_version = 2");
    }
    else if (way == "unreadable")
    {
        folder.Remove(lock);
        // A folder under the lock's name cannot be opened for writing as a file, which is a
        // different failure from a lock that someone else holds.
        std::filesystem::create_directory(folder.PathOf(lock));
    }
    else if (way == "device")
    {
        folder.Remove(deviceID);
        std::filesystem::create_directories(folder.PathOf(deviceID));
    }
    else if (way == "cut")
    {
        // SQLite reads the write-ahead log along with the main file, so it goes first, or its
        // pages could hide the cut. A file of 8,192 bytes keeps its first 4,096, and with no file
        // to read value() throws, which fails the step.
        folder.Remove(std::string(backend::Store::kFileName) + "-wal");
        const std::string bytes = folder.Read(backend::Store::kFileName).value();
        folder.Write(backend::Store::kFileName, bytes.substr(0, bytes.size() / 2));
    }
}

// Stops at the first failure by letting the exception out. mStep points into steps while they run,
// which is how Fail knows the line and word.
void Driver::Run(const std::vector<Step>& steps)
{
    Start();
    CheckHealth();
    for (const Step& step : steps)
    {
        mStep = &step;
        try
        {
            Do(step);
        }
        catch (const ScriptError&)
        {
            // Already names its line; going through Fail again would put the line in twice.
            throw;
        }
        catch (const std::exception& failure)
        {
            Fail(failure.what());
        }
        CheckHealth();
    }
    mStep = nullptr;
}

// Once the game has quit there is nothing to act on, so restart and kill are the two words still
// taken.
void Driver::Do(const Step& step)
{
    const std::vector<std::string>& given = step.arguments;
    if (mGame->hasQuit && step.word != "restart" && step.word != "kill")
        Fail("the game has quit");
    // Must come before a branch reads given, since the arguments are indexed without another test.
    const auto expect = [&](size_t least, size_t most, const char* usage) {
        if (given.size() < least || given.size() > most)
            Fail(std::string("usage: ") + usage);
    };

    // tap lets 100 ms run after the release; press returns with no frame after it, so the next
    // step can act on what the press set going.
    if (step.word == "tap" || step.word == "press")
    {
        expect(1, 1, step.word == "tap" ? "tap NAME" : "press NAME");
        Tap(given[0], step.word == "tap");
    }
    else if (step.word == "drag")
    {
        expect(3, 3, "drag NAME DX DY");
        Drag(given[0], std::stof(given[1]), std::stof(given[2]));
    }
    else if (step.word == "type")
    {
        expect(2, 2, "type NAME TEXT");
        Type(given[0], given[1]);
    }
    else if (step.word == "back")
    {
        expect(0, 0, "back");
        mGame->RunFrame();
        mGame->window.PressBackKey();
        mGame->RunFor(100ms);
    }
    else if (step.word == "wait")
    {
        expect(1, 2, "wait SCREEN|NAME [SECONDS]");
        Wait(given[0], given.size() > 1 ? Seconds(given[1]) : kDefaultWait);
    }
    else if (step.word == "advance")
    {
        expect(1, 1, "advance SECONDS");
        mGame->RunFor(Seconds(given[0]));
    }
    else if (step.word == "expect")
    {
        expect(1, 1, "expect TEXT");
        Expect(given[0]);
    }
    else if (step.word == "squad")
    {
        expect(1, 1, "squad NAME");
        ExpectInStoredSquad(given[0], true);
    }
    else if (step.word == "nosquad")
    {
        expect(1, 1, "nosquad NAME");
        ExpectInStoredSquad(given[0], false);
    }
    else if (step.word == "captain")
    {
        expect(1, 1, "captain NAME");
        ExpectStoredCaptain(given[0]);
    }
    else if (step.word == "focus")
    {
        expect(2, 2, "focus NAME AMOUNT");
        ExpectStoredFocus(given[0], std::stoi(given[1]));
    }
    else if (step.word == "wallet")
    {
        expect(2, 2, "wallet CURRENCY AMOUNT|NAME");
        // All digits make an amount, as in 500; otherwise the text names an element, and the
        // stored balance must equal the number it shows.
        const bool isNumber = std::ranges::all_of(given[1], [](char c) { return std::isdigit(c); });
        ExpectInStoredWallet(given[0], isNumber ? std::stoi(given[1]) : ShownNumber(given[1]));
    }
    else if (step.word == "look")
    {
        expect(2, 2, "look home|away|emblem ID");
        ExpectStoredLook(given[0], std::stoi(given[1]));
    }
    else if (step.word == "sign")
    {
        expect(1, 1, "sign COUNT");
        SignStoredReserves(std::stoi(given[0]));
    }
    else if (step.word == "claimed")
    {
        expect(2, 2, "claimed ID COUNT");
        ExpectStoredTrade(std::stoi(given[0]), std::stoi(given[1]), std::nullopt);
    }
    else if (step.word == "slots")
    {
        expect(2, 2, "slots ID COUNT");
        // The -1 is a filler: with a slot count given, ExpectStoredTrade returns before it looks
        // at the claims.
        ExpectStoredTrade(std::stoi(given[0]), -1, std::stoi(given[1]));
    }
    else if (step.word == "order" || step.word == "played")
    {
        expect(2, 30, step.word == "order" ? "order batting|bowling NAME..." : "played batting|bowling NAME...");
        ExpectOrder(step.word == "played", given[0], std::vector<std::string>(given.begin() + 1, given.end()));
    }
    else if (step.word == "stored")
    {
        expect(1, 1, "stored score|rate");
        ExpectStoredResult(given[0]);
    }
    else if (step.word == "screenshot")
    {
        expect(1, 1, "screenshot NAME");
        Screenshot(given[0]);
    }
    else if (step.word == "away")
    {
        expect(1, 1, "away SECONDS");
        GoAway(Seconds(given[0]));
    }
    else if (step.word == "restart")
    {
        expect(0, 0, "restart");
        Restart();
    }
    else if (step.word == "kill")
    {
        expect(0, 0, "kill");
        StartAgain();
    }
    else if (step.word == "damage")
    {
        expect(1, 1, "damage locked|newer|unreadable|device|cut|none");
        Damage(given[0]);
    }
    else if (step.word == "random")
    {
        expect(1, 2, "random COUNT [SEED]");
        RandomTaps(std::stoi(given[0]), given.size() > 1 ? static_cast<uint32_t>(std::stoul(given[1])) : 1);
    }
    else if (step.word == "home")
    {
        expect(0, 1, "home [SECONDS]");
        ReachHome(given.empty() ? 30s : Seconds(given[0]));
    }
    else if (step.word == "remember")
    {
        expect(1, 1, "remember NAME");
        mGame->RunFrame();
        // Remembering a name again replaces its text, and mRemembered belongs to the driver, so a
        // text can be compared across a restart.
        mRemembered[given[0]] = ShownText(given[0]);
    }
    else if (step.word == "same" || step.word == "changed")
    {
        const bool same = step.word == "same";
        expect(1, 1, same ? "same NAME" : "changed NAME");
        const auto remembered = mRemembered.find(given[0]);
        if (remembered == mRemembered.end())
            Fail("nothing was remembered of " + given[0]);
        mGame->RunFrame();
        const std::string now = ShownText(given[0]);
        if (same && now != remembered->second)
            Fail(fmt::format("{} shows \"{}\", not \"{}\" as it did", given[0], now, remembered->second));
        if (!same && now == remembered->second)
            Fail(fmt::format("{} still shows \"{}\"", given[0], now));
    }
    else if (step.word == "map")
    {
        expect(1, 4, "map FILE [SHARE SHARES | made] [away]");
        std::vector<std::string> words = given;
        // The word away is taken off the end first, but not when it stands in the first place, so
        // that a file of that name still works.
        const bool leavesEach = words.size() > 1 && words.back() == "away";
        if (leavesEach)
            words.pop_back();
        if (words.size() > 3)
            Fail("map FILE [SHARE SHARES | made] [away]");
        const bool inMadeCareer = words.size() == 2 && words[1] == "made";
        const int shares = words.size() > 2 ? std::stoi(words[2]) : 1;
        // map FILE 2 4 asks for the second of four shares and passes 1 and 4, as WalkMap is given
        // the share counted from zero. A single number leaves shares at 1, so it passes as 1 and
        // fails above that.
        const int share = words.size() > 1 && !inMadeCareer ? std::stoi(words[1]) : 1;
        if (shares < 1 || share < 1 || share > shares)
            Fail("give the share as a number from 1 to the number of shares");
        WalkMap(mOptions.scriptFolder / words[0], share - 1, shares, inMadeCareer, leavesEach);
    }
    else if (step.word == "resize")
    {
        expect(1, 1, "resize WxH");
        Resize(given[0]);
    }
    else
        Fail("there is no such word");
}

// Of the elements with this name the first that is seen is preferred; failing that, the lookup's
// own result goes back, so that FindShown can tell a hidden element from one that does not exist.
scene::Node Driver::Find(const std::string& name) const
{
    const scene::Node all = mGame->window.canvas().FindDeep(name);
    for (const scene::Node& each : all.Each())
        if (each.IsSeen())
            return each;
    return all;
}

scene::Node Driver::FindShown(const std::string& name) const
{
    const scene::Node found = Find(name);
    if (!found)
        Fail("there is no element " + name);
    if (!found.IsSeen())
        Fail(name + " is not shown");
    return found;
}

void Driver::TapAt(scene::Point point)
{
    mGame->window.PointerDown(point);
    mGame->window.PointerUp(point);
}

// Presses the centre of the named element as a player would and fails unless the press reaches it:
// the window reports which control took the pointer, and that is compared with the target.
void Driver::Tap(const std::string& name, bool runsOn)
{
    mGame->RunFrame();
    const scene::Rect canvas = mGame->window.canvas().rect();
    // Of the elements that bear the name, as the buy buttons of a list's rows do, the first that a player can press.
    scene::Node target;
    for (const scene::Node& each : mGame->window.canvas().FindDeep(name).Each())
        if (!target && each.IsSeen() && each.IsInteractable() &&
            (!each.Has("looksEnabled") || each.GetBool("looksEnabled")) && IsInView(each, canvas))
            target = each;
    if (!target)
        target = FindShown(name);
    const scene::Point point = target.canvasRect().center();
    if (!canvas.Contains(point))
        Fail(fmt::format("{} is off the screen, at {:.0f},{:.0f}", name, point.x, point.y));
    if (const scene::Node view = ClippingView(target, point))
        Fail(fmt::format("{} is outside the view of {}", name, view.GetPath()));

    scene::Node pressed;
    // Connected before the pointer goes down, which is when the control is reported, and declared
    // after pressed, which it writes to, so it is destroyed before it.
    const Connection listening =
        mGame->window.OnControlPressed.Connect([&pressed](const scene::Node& control) { pressed = control; });
    mGame->window.PointerDown(point);
    if (!pressed)
    {
        // This and the failures below lift the pointer before they throw, so the window is not
        // left with a press held down.
        mGame->window.PointerUp(point);
        Fail(name + " is covered, or is no control: nothing took the press");
    }
    // Either may contain the other: a label named in the script can lie within the button that
    // takes the press, and a named row may hold the button.
    if (!pressed.IsWithin(target) && !target.IsWithin(pressed))
    {
        mGame->window.PointerUp(point);
        Fail(fmt::format("{} is covered by {}", name, pressed.GetPath()));
    }
    if (!pressed.IsInteractable())
    {
        mGame->window.PointerUp(point);
        Fail(name + " cannot be pressed now");
    }
    mGame->window.PointerUp(point);
    if (runsOn)
        mGame->RunFor(100ms);
}

void Driver::Drag(const std::string& name, float dx, float dy)
{
    mGame->RunFrame();
    const scene::Point from = FindShown(name).canvasRect().center();
    DragAt(from, {from.x + dx, from.y + dy});
    mGame->RunFor(100ms);
}

void Driver::Type(const std::string& name, const std::string& text)
{
    Tap(name);
    std::string keys;
    // Turns the two characters \n and \b into a line break and a backspace: ab\bc types a, b, a
    // backspace and c. A backslash before anything else, or at the end, is typed as it stands.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'b'))
            keys += text[++i] == 'n' ? '\n' : '\b';
        else
            keys += text[i];
    mGame->window.Type(keys);
    mGame->RunFrame();
}

// A name that is a screen's is taken as a screen, so an element of the same name cannot be waited
// for.
void Driver::Wait(const std::string& name, TimeSpan limit)
{
    const std::optional<game::Screen> screen = EnumFromName<game::Screen>(name);
    ui::GameInterface& interface = mGame->interface;
    const auto isThere = [&] {
        // A screen may be current while others load behind it, as the loading screen is.
        if (screen)
            return interface.manager() && interface.currentScreen() == *screen &&
                   !interface.manager()->isChangingScreen();
        const scene::Node found = Find(name);
        return found && found.IsSeen();
    };
    // A logged error ends the wait as well, and then this step passes; CheckHealth, which Run
    // calls after it, reports the error itself instead of a misleading timeout.
    if (!mGame->RunUntil([&] { return isThere() || !mFailures.empty(); }, limit))
        Fail(fmt::format("{} did not come within {:.1f} seconds; the screen is {}", name,
                         std::chrono::duration<double>(limit).count(), EnumName(interface.currentScreen())));
}

std::string Driver::ShownText(const std::string& name) const
{
    const scene::Node found = FindShown(name);
    if (!found.Has("value"))
        Fail(name + " shows no text");
    return found.GetString("value");
}

// Looks for text as part of what is shown, so 12 is found in 312, and runs no frame of its own.
// What was seen goes into the message when nothing matches.
void Driver::Expect(const std::string& text)
{
    bool isFound = false;
    std::vector<std::string> shown;
    ForEachShown(mGame->window.canvas(), [&](const scene::Node& node) {
        if (isFound || !node.Has("value") || !node.Has("textId"))
            return;
        const std::string value = node.GetString("value");
        isFound = value.find(text) != value.npos;
        if (!value.empty())
            shown.push_back(value);
    });
    if (!isFound)
        Fail(fmt::format("no shown text holds \"{}\"; shown are: \"{}\"", text, fmt::join(shown, "\", \"")));
}

// Reads the squad record for its collection keys and then each collection, and gives the cards
// with both forms of their name. When record is given it also receives the squad record itself,
// for callers that need the captain or the orders.
std::vector<Driver::StoredCard> Driver::StoredSquad(model::SquadUserData* record)
{
    // What the backend has written, not what the game holds: the cards of each of the account's collections.
    mGame->backend.WaitUntilIdle();
    const app::App* app = mGame->runner.app();
    if (!app || app->GetPlayerID().empty())
        Fail("no one is logged in");
    backend::Store& store = mGame->backend.server().store();
    const std::optional<std::string> squad = store.ReadEntry(app->GetPlayerID(), "SquadUserData");
    if (!squad)
        Fail("no squad is stored");
    const auto stored = Deserialise<model::SquadUserData>(*squad);
    std::vector<StoredCard> cards;
    for (const std::string& key : stored.GetCollectionKeys())
    {
        const std::optional<std::string> collection = store.ReadEntry(app->GetPlayerID(), key);
        if (!collection)
            continue;
        for (const model::CricketerUserData& card : Deserialise<model::CricketerCollection>(*collection).players)
        {
            const model::PlayerVisualsDatabaseEntry& looks =
                model::Cricketer::Create(card.pid, card.variant)->visualData();
            cards.push_back({card.uids, looks.initialNameAccessor(), looks.fullNameAccessor()});
        }
    }
    if (record)
        *record = stored;
    return cards;
}

void Driver::ExpectInStoredSquad(const std::string& name, bool held)
{
    std::vector<std::string> stored;
    bool found = false;
    for (const StoredCard& card : StoredSquad())
    {
        found = found || card.initialName == name || card.fullName == name;
        stored.push_back(card.initialName);
    }
    if (found == held)
        return;
    Fail(fmt::format("the stored squad {} \"{}\"; it holds \"{}\"", held ? "has no" : "still has", name,
                     fmt::join(stored, "\", \"")));
}

// Writes the best players of the database straight into the stored career, so the running game's
// own copy is not changed here. A count above the number of players adds them all, and one below 1
// adds none.
void Driver::SignStoredReserves(int count)
{
    std::vector<const model::PlayerDatabaseEntry*> best;
    for (const model::PlayerDatabaseEntry& player : model::Databases::instance().playerDatabase().basePlayers)
        best.push_back(&player);
    // Sorted by rating, best first; stable, so that equals keep the database's order and a
    // repeated run signs the same players.
    std::ranges::stable_sort(best, std::greater<>(), [](const model::PlayerDatabaseEntry* player) {
        return model::Cricketer(*player).GetOverallForUI();
    });
    mGame->backend.server().WithCareer(mGame->runner.app()->GetPlayerID(), [&](backend::Career& career) {
        for (int index = 0; index < count && index < std::ssize(best); ++index)
            career.cards().Add(*best[index]);
    });
}

// Compares either the slots or the claims, never both. A challenge with no stored progress counts
// as 0 slots, and one never claimed as 0 claims, so a script can ask for zero before anything is
// traded.
void Driver::ExpectStoredTrade(int challengeId, int claims, std::optional<int> slotted)
{
    model::TradeChallengeUserData record;
    mGame->backend.server().WithCareer(mGame->runner.app()->GetPlayerID(), [&](backend::Career& career) {
        record = career.Read<model::TradeChallengeUserData>();
    });
    if (slotted)
    {
        const model::TradeChallengeProgress* progress = record.FindProgress(challengeId);
        const int stored = progress ? static_cast<int>(progress->tradingPlayers.size()) : 0;
        if (stored != *slotted)
            Fail(fmt::format("the stored slots of challenge {} hold {} cards, not {}", challengeId, stored, *slotted));
        return;
    }
    const auto claimed = record.claimedChallengeIDs.find(challengeId);
    const int stored = claimed == record.claimedChallengeIDs.end() ? 0 : claimed->second;
    if (stored != claims)
        Fail(fmt::format("challenge {} has been claimed {} times, not {}", challengeId, stored, claims));
}

void Driver::ExpectStoredCaptain(const std::string& name)
{
    model::SquadUserData squad;
    std::string captain;
    bool isNamed = false;
    // captainID names one copy, and an entry can hold several, so it is looked up among each
    // card's uids.
    for (const StoredCard& card : StoredSquad(&squad))
        if (std::ranges::find(card.uids, squad.captainID) != card.uids.end())
        {
            captain = card.initialName;
            isNamed = card.initialName == name || card.fullName == name;
        }
    if (!isNamed)
        Fail(fmt::format("the stored captain is \"{}\", not \"{}\"", captain, name));
}

void Driver::ExpectStoredFocus(const std::string& name, int focus)
{
    // The training record that the backend has written: the focus of the named card, of its best copy.
    std::vector<std::string> uids;
    // Several entries can bear the name, so the copies of all of them are gathered and the highest
    // focus among them is compared: copies at 1 and 3 count as 3.
    for (const StoredCard& card : StoredSquad())
        if (card.initialName == name || card.fullName == name)
            uids.insert(uids.end(), card.uids.begin(), card.uids.end());
    if (uids.empty())
        Fail(fmt::format("the stored squad has no \"{}\"", name));
    int stored = 0;
    mGame->backend.server().WithCareer(mGame->runner.app()->GetPlayerID(), [&](backend::Career& career) {
        for (const std::string& uid : uids)
            stored = std::max(stored, career.Read<model::TrainingUserData>().GetFocusData(uid).focus);
    });
    if (stored != focus)
        Fail(fmt::format("the stored focus of \"{}\" is {}, not {}", name, stored, focus));
}

// The played order comes from the match in memory and the stored one from the squad record; both
// are turned into initial names, so the script can give either in the same form.
void Driver::ExpectOrder(bool isPlayed, const std::string& side, const std::vector<std::string>& names)
{
    if (side != "batting" && side != "bowling")
        Fail(fmt::format("\"{}\" is neither batting nor bowling", side));
    const bool isBatting = side == "batting";
    std::vector<std::string> order;
    if (isPlayed)
    {
        // Who went in, in turn, or who bowled each over, in the club's last match.
        const std::shared_ptr<engine::SimData> match =
            game::Game::exists() ? game::Game::instance().currentMatch : nullptr;
        if (!match)
            Fail("no match has been played");
        const engine::SimTeam& club = match->GetPlayerTeam();
        for (const engine::SimPlayer* player : isBatting ? club.battersHistory : club.bowlerHistory)
            order.push_back(player->player->visualData().initialNameAccessor());
        // A match may end before everyone has batted, so the names given may run past it: six who
        // went in are held against the first six of eleven names. More in the match than in the
        // script fails.
        if (order.empty() || order.size() > names.size())
            Fail(fmt::format("the match's {} order is \"{}\"", side, fmt::join(order, "\", \"")));
        if (std::ranges::equal(order, std::span(names).first(order.size())))
            return;
    }
    else
    {
        model::SquadUserData squad;
        std::map<std::string, std::string> nameOf;
        for (const StoredCard& card : StoredSquad(&squad))
            for (const std::string& uid : card.uids)
                nameOf[uid] = card.initialName;
        for (const std::string& uid : isBatting ? squad.battingOrder : squad.bowlingOrder)
            order.push_back(nameOf.contains(uid) ? nameOf[uid] : uid);
        if (order == names)
            return;
    }
    Fail(fmt::format("the {} {} order is \"{}\"", isPlayed ? "played" : "stored", side, fmt::join(order, "\", \"")));
}

void Driver::ExpectStoredResult(const std::string& figure)
{
    if (figure != "score" && figure != "rate")
        Fail(fmt::format("\"{}\" is neither score nor rate", figure));
    // The league record that the backend has written, not the one that the game holds.
    mGame->backend.WaitUntilIdle();
    const app::App* app = mGame->runner.app();
    if (!app || app->GetPlayerID().empty())
        Fail("no one is logged in");
    const std::string playerID = app->GetPlayerID();
    std::optional<model::CareerLeagueData> season;
    mGame->backend.server().WithCareer(
        playerID, [&](backend::Career& career) { season = career.Read<model::LeagueUserData>().careerLeagueData; });
    const std::optional<model::MatchData> last =
        season ? season->GetPreviousMatch(playerID) : std::optional<model::MatchData>();
    if (!last || !last->h)
        Fail("the backend has stored no result of the club's");
    mGame->RunFrame();
    if (figure == "rate")
    {
        const auto table = season->leagueData->BuildStandingsData(playerID);
        const auto line = std::ranges::find(table, playerID, &model::LeagueStandingsEntry::playfabID);
        if (line == table.end())
            Fail("the stored table has no line of the club's");
        return Expect(fmt::format("{:.3f}", line->netRunRate));
    }
    // Each side's runs and wickets, however the screen words a side that is all out.
    const model::MatchHistory& result = *last->h;
    // 145 for 6 is looked for as 145-6. With one wicket fewer than the eleven has players the side
    // is all out, and only its runs are asked for.
    for (const auto& [runs, wickets] : {std::pair(result.x, result.xWT), std::pair(result.y, result.yWT)})
        Expect(wickets >= model::Team::startingElevenCount - 1 ? std::to_string(runs)
                                                               : fmt::format("{}-{}", runs, wickets));
}

// Keeps the digits and drops all else, so 1,250 gives 1250. Name an element that shows one plain
// number, as 3/10 would give 310. More digits than an int can hold make stoi throw.
int Driver::ShownNumber(const std::string& name)
{
    std::string digits;
    for (const char c : ShownText(name))
        if (std::isdigit(c))
            digits += c;
    if (digits.empty())
        Fail(fmt::format("{} shows no number", name));
    return std::stoi(digits);
}

void Driver::ExpectInStoredWallet(const std::string& currencyName, int amount)
{
    const auto currency = EnumFromName<model::Currency>(currencyName);
    if (!currency)
        Fail(fmt::format("\"{}\" is no currency", currencyName));
    // Lets the backend finish first, so that a payment under way is in the stored balance.
    mGame->backend.WaitUntilIdle();
    const app::App* app = mGame->runner.app();
    if (!app || app->GetPlayerID().empty())
        Fail("no one is logged in");
    int balance = 0;
    mGame->backend.server().WithCareer(app->GetPlayerID(),
                                       [&](backend::Career& career) { balance = career.wallet().Balance(*currency); });
    if (balance != amount)
        Fail(fmt::format("the stored wallet holds {} {}, not {}", balance, currencyName, amount));
}

void Driver::ExpectStoredLook(const std::string& part, int id)
{
    using Look = model::TeamCustomisationUserData;
    static const std::map<std::string, int Look::*> kParts = {{"home", &Look::selectedKitStyleID},
                                                              {"away", &Look::selectedAwayKitStyleID},
                                                              {"emblem", &Look::selectedEmblemID}};
    const auto field = kParts.find(part);
    if (field == kParts.end())
        Fail(fmt::format("\"{}\" is not home, away or emblem", part));
    mGame->backend.WaitUntilIdle();
    const app::App* app = mGame->runner.app();
    if (!app || app->GetPlayerID().empty())
        Fail("no one is logged in");
    int stored = -1;
    mGame->backend.server().WithCareer(app->GetPlayerID(),
                                       [&](backend::Career& career) { stored = career.Read<Look>().*field->second; });
    if (stored != id)
        Fail(fmt::format("the stored {} is {}, not {}", part, stored, id));
}

// Without a shot folder this does nothing and passes, so the same script runs with or without
// pictures.
void Driver::Screenshot(const std::string& name)
{
    if (mOptions.shotFolder.empty())
        return;
    std::filesystem::create_directories(mOptions.shotFolder);
    const std::filesystem::path file = mOptions.shotFolder / (name + ".png");
    if (!mGame->window.SaveScreenshot(file.string()))
        Fail("could not write " + file.string());
}

// Moves in twelve even parts, one per frame, about 0.2 seconds in all: a drag of 120 units goes 10
// at a time. The last part is 12 / 12, so the pointer stands at the end before it is lifted.
void Driver::DragAt(scene::Point from, scene::Point to)
{
    constexpr int kSteps = 12;
    mGame->window.PointerDown(from);
    for (int i = 1; i <= kSteps; ++i)
    {
        mGame->RunFrame();
        const float done = static_cast<float>(i) / kSteps;
        mGame->window.PointerMove({std::lerp(from.x, to.x, done), std::lerp(from.y, to.y, done)});
    }
    mGame->window.PointerUp(to);
}

// Throws count moves at the game and fails on the first that brings a logged error or a layout
// warning. With one seed the moves repeat, provided that the screens they meet do too, since some
// draws depend on the controls shown.
void Driver::RandomTaps(int count, uint32_t seed)
{
    std::mt19937 random(seed);
    // Whether a move leaves the game is drawn apart, so that the other moves come as they would without it.
    std::mt19937 leaving(seed + 1);
    int pressed = 0, drags = 0, backs = 0, restarts = 0, absences = 0;
    for (int i = 0; i < count; ++i)
    {
        mGame->RunFrame();
        const scene::Rect canvas = mGame->window.canvas().rect();
        // Of each twenty moves, two are the back key, three are drags and the rest are taps.
        const uint32_t kind = random() % 20;
        float x = static_cast<float>(random() % 10'000) / 10'000 * canvas.width;
        float y = static_cast<float>(random() % 10'000) / 10'000 * canvas.height;
        // Every other tap or drag begins on a control, somewhere within it, which may well be covered.
        std::vector<scene::Node> controls;
        ForEachShown(mGame->window.canvas(), [&](const scene::Node& node) {
            if (node.Has("looksInteractable"))
                controls.push_back(node);
        });
        if (i % 2 == 1 && !controls.empty())
        {
            const scene::Rect area = controls[random() % controls.size()].canvasRect();
            x = area.x + static_cast<float>(random() % 1'000) / 1'000 * area.width;
            y = area.y + static_cast<float>(random() % 1'000) / 1'000 * area.height;
        }
        const bool isBack = kind < 2, isDrag = !isBack && kind < 5;
        // 801 values less 400 give -400 to 400. The cast comes before the subtraction, because in
        // unsigned arithmetic a small draw would wrap round.
        const float dx = isDrag ? static_cast<float>(static_cast<int>(random() % 801) - 400) : 0;
        const float dy = isDrag ? static_cast<float>(static_cast<int>(random() % 801) - 400) : 0;
        // One move in 150 leaves the game for longer than it waits instead, as a player puts the phone down.
        const bool leaves = leaving() % 150 == 0;
        std::string move;
        {
            // Bound to this block, so that presses are counted during the move alone, not in the
            // frames or the restart after it.
            const Connection counting = mGame->window.OnControlPressed.Connect([&](const scene::Node&) { ++pressed; });
            if (leaves)
            {
                ++absences;
                move = "departure for two minutes";
                GoAway(kLongAbsence);
            }
            else if (isBack)
            {
                ++backs;
                move = "back press";
                mGame->window.PressBackKey();
            }
            else if (isDrag)
            {
                ++drags;
                move = fmt::format("drag from {:.0f},{:.0f} by {:.0f},{:.0f}", x, y, dx, dy);
                DragAt({x, y}, {x + dx, y + dy});
            }
            else
            {
                move = fmt::format("tap at {:.0f},{:.0f}", x, y);
                TapAt({x, y});
            }
        }
        mGame->RunFor(std::chrono::milliseconds(100 + random() % 400));
        // Tested here as well as in CheckHealth, so that the message can name the move.
        if (!mFailures.empty())
            Fail(fmt::format("move {} of {}, a {}, led to an error: {}", i + 1, count, move, mFailures.front()));
        if (!mGame->window.layoutWarnings().empty())
            Fail(fmt::format("move {} of {}, a {}, led to a layout warning: {}", i + 1, count, move,
                             mGame->window.layoutWarnings().front()));
        // A player who has quit starts the game again.
        if (mGame->hasQuit)
        {
            ++restarts;
            Restart();
        }
    }
    std::cout << fmt::format("line {}: {} random moves: {} taps and drags on controls, {} drags, {} back presses, {} "
                             "absences, {} restarts after quitting; the screen is {}\n",
                             mStep->line, count, pressed, drags, backs, absences, restarts,
                             EnumName(mGame->interface.currentScreen()));
}

// Takes one action a turn, chosen from the state of the screen at that moment, and then lets the
// game run a little before looking again. A logged error makes it return early, and CheckHealth
// reports it after the step; running out of time fails with the screen and the open dialogs.
void Driver::ReachHome(TimeSpan limit)
{
    ui::GameInterface& interface = mGame->interface;
    // The stand-in advert covers every screen while it runs, and for a moment after.
    const auto isAdvertShown = [&] {
        const scene::Node advert = Find("advert");
        return advert && advert.IsSeen();
    };
    // A screen just entered lets its bar swallow taps for a moment, so that a double tap does not pass through it.
    const auto isBarCoolingDown = [&] {
        const scene::Node blocker = Find("inputBlocker");
        return blocker && blocker.IsSeen();
    };
    // Being on the home screen is not enough: no change of screen, dialog, advert or blocked bar
    // may be left, so that the next step's tap lands.
    const auto isHome = [&] {
        const ui::UIManager* manager = interface.manager();
        return manager && interface.currentScreen() == game::Screen::HomeScreen && !manager->isChangingScreen() &&
               !manager->dialogBoxManager.IsShowingAnyDialog() && !isAdvertShown() && !isBarCoolingDown();
    };
    // Gives the quit question's closeButton, or an empty node. The title is compared because the
    // kind of dialog alone does not tell which question it asks.
    const auto quitQuestionsNo = [&] {
        const ui::UIManager* manager = interface.manager();
        const std::vector<std::string> open =
            manager ? manager->dialogBoxManager.GetOpenDialogs() : std::vector<std::string>{};
        const ui::UIDialogBox* top = open.empty() ? nullptr : manager->dialogBoxManager.GetDialogCached(open.back());
        if (!top || open.back() != "UIConfirmDialogBox")
            return scene::Node();
        const scene::Node title = top->node.FindDeep("titleText");
        if (!title || title.GetString("value") != Localisation::Localise(app::AppStateManager::kQuitTitle))
            return scene::Node();
        const scene::Node no = top->node.FindDeep("closeButton");
        return no && no.IsSeen() && no.IsInteractable() ? no : scene::Node();
    };
    // The exit is tapped once in a call: if it leads nowhere, later turns wait for the match to
    // end.
    bool hasTriedMatchExit = false;
    // As a player finds the way back: the way in on the title screen, and otherwise the back key.
    for (const TimeSpan end = mClock.RealTime() + limit; !isHome();)
    {
        if (mClock.RealTime() >= end)
        {
            const ui::UIManager* manager = interface.manager();
            Fail(fmt::format("home was not reached within {:.1f} seconds; the screen is {}, with the dialogs \"{}\"",
                             std::chrono::duration<double>(limit).count(), EnumName(interface.currentScreen()),
                             manager
                                 ? fmt::format("{}", fmt::join(manager->dialogBoxManager.GetOpenDialogs(), "\", \""))
                                 : std::string()));
        }
        if (mGame->hasQuit)
            Restart();
        // An advert is let run its time, as a player who wants its reward lets it.
        if (isAdvertShown())
        {
            mGame->RunUntil([&] { return !isAdvertShown(); }, std::chrono::milliseconds(1000));
            continue;
        }
        // So is the bar's moment after home is entered, as the player's next tap comes after it.
        if (interface.currentScreen() == game::Screen::HomeScreen && isBarCoolingDown())
        {
            mGame->RunUntil([&] { return !isBarCoolingDown(); }, std::chrono::milliseconds(1000));
            continue;
        }
        // A dialog over others takes the taps, so its own way on is looked for first, as a player closes what lies
        // on top before what lies under it.
        const auto shownControl = [&](std::initializer_list<const char*> names) {
            if (ui::UIManager* shown = interface.manager())
                if (const std::vector<std::string> open = shown->dialogBoxManager.GetOpenDialogs(); !open.empty())
                    if (const ui::UIDialogBox* top = shown->dialogBoxManager.GetDialogCached(open.back()))
                        for (const char* name : names)
                            for (const scene::Node& each : top->node.FindDeep(name).Each())
                                if (each.IsSeen() && each.IsInteractable())
                                    return each;
            for (const char* name : names)
                if (const scene::Node found = Find(name); found && found.IsSeen() && found.IsInteractable())
                    return found;
            return scene::Node();
        };
        // Where the back key leads nowhere it asks whether to quit. A player on the way home says no, and looks for
        // the screen's own way on.
        if (const scene::Node stay = quitQuestionsNo(); stay)
        {
            TapAt(stay.canvasRect().center());
            mGame->RunFor(std::chrono::milliseconds(300));
            // Answering no leaves the player where the back key led nowhere, so the next turn
            // looks for a control instead of pressing it again.
            mLastBackWasIgnored = true;
            continue;
        }
        const ui::UIManager* manager = interface.manager();
        const bool isDialogShown = manager && manager->dialogBoxManager.IsShowingAnyDialog();
        const game::Screen screenBefore = interface.currentScreen();

        // A match under way keeps the back key, and so does its way out, but for a live league match. The player goes
        // on from the toss, which covers every tab, goes back to the match's own panel, skips the match from there,
        // leaves it, or else waits for its end, whose result has a continue of its own.
        if (screenBefore == game::Screen::MatchScreen && !isDialogShown && manager && !manager->isChangingScreen())
        {
            const scene::Node matchTab = shownControl({"matchTab"});
            scene::Node wayOn = shownControl({"introContinueButton"});
            if (!wayOn)
                wayOn = matchTab && !matchTab.GetBool("isOn") ? matchTab
                                                              : shownControl({"skipButton", "continueOnTapButton"});
            if (!wayOn && !hasTriedMatchExit)
                if ((wayOn = shownControl({"matchExitButton"})))
                    hasTriedMatchExit = true;
            if (wayOn)
                TapAt(wayOn.canvasRect().center());
            mLastBackWasIgnored = false;
            mGame->RunUntil([&] { return isHome(); }, std::chrono::milliseconds(1000));
            if (!mFailures.empty())
                return;
            continue;
        }

        // A career begun again has no home until its club is founded: the player takes the names offered, watches
        // the squad come in and joins the league, and answers no to the question that the back key asks there.
        const bool isFounding =
            screenBefore == game::Screen::CreateTeamScreen || screenBefore == game::Screen::SquadScreen_Tutorial;
        if (isFounding && manager && !manager->isChangingScreen())
        {
            const scene::Node wayOn = isDialogShown
                                          ? shownControl({"closeButton", "closeButtons"})
                                          : shownControl({"joinLeagueButton", "continueButton", "continueButtons"});
            if (wayOn)
                TapAt(wayOn.canvasRect().center());
            mLastBackWasIgnored = false;
            mGame->RunUntil([&] { return isHome(); }, std::chrono::milliseconds(700));
            if (!mFailures.empty())
                return;
            continue;
        }

        // On home the back key asks to quit, and a dialog that it leaves open, as a waiting reward is, is closed or
        // taken as a player would.
        const bool isHomeScreen = screenBefore == game::Screen::HomeScreen;
        // Chosen in this order: the guest button on the title screen, closing before confirming
        // for a dialog on home, confirming before closing for a dialog that the back key left
        // elsewhere, a way on for a screen that ignored it, and otherwise nothing, which leads to
        // the back key below.
        const scene::Node wayOn =
            screenBefore == game::Screen::TitleScreen ? shownControl({"m_PlayAsGuestButton"})
            : isDialogShown && isHomeScreen
                ? shownControl({"closeButton", "claimButton", "collectButton", "closeButtons", "confirmButton"})
            : isDialogShown && mLastBackWasIgnored
                ? shownControl({"confirmButton", "claimButton", "collectButton", "closeButton", "closeButtons",
                                "resultContinue", "matchCompleteContinue"})
            : mLastBackWasIgnored ? shownControl({"introContinueButton", "skipButton", "continueOnTapButton",
                                                  "continueButton", "revealSequenceButtons"})
                                  : scene::Node();
        // Cleared before acting, so that one ignored press allows for one turn of looking for a
        // control and the back key is tried again after it.
        mLastBackWasIgnored = false;
        if (wayOn)
            TapAt(wayOn.canvasRect().center());
        else if (manager && !manager->isChangingScreen())
        {
            mGame->window.PressBackKey();
            // Leaves time for a change to start before the screen is compared. A press that closed
            // a dialog on the same screen counts as ignored too, which makes the next turn look
            // for a control first.
            mGame->RunFor(std::chrono::milliseconds(300));
            // A back press that leaves the screen as it was, or only says why, did nothing for the way home.
            mLastBackWasIgnored = interface.manager() == manager && interface.currentScreen() == screenBefore;
        }
        mGame->RunUntil([&] { return isHome(); }, std::chrono::milliseconds(700));
        if (!mFailures.empty())
            return;
    }
}

// Focus goes before the pause and comes back after it. The clock takes the whole span in one step,
// so the frame at the end meets it all at once.
void Driver::GoAway(TimeSpan span)
{
    // As the window reports a minimising: no frames run while the game is away.
    device::ApplicationEvents& window = mGame->device.device.application;
    window.Focused(false);
    window.Paused(true);
    mClock.Advance(span);
    window.Paused(false);
    window.Focused(true);
    mGame->RunFrame();
}

// The size goes into the launch options as well as the window, so Start uses it again after a
// restart. A size that is refused changes neither.
void Driver::Resize(const std::string& size)
{
    const auto parsed = ParseSize(size);
    if (!parsed)
        Fail("give the size as WxH, at least 640x360");
    mOptions.launch.width = parsed->first;
    mOptions.launch.height = parsed->second;
    mGame->window.Resize(parsed->first, parsed->second);
    mGame->RunFor(100ms);
}

}
