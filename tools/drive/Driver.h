#pragma once

#include "drive/DrivenGame.h"
#include "drive/Script.h"

#include <map>
#include <optional>

namespace model
{
struct SquadUserData;
}

namespace drive
{

/// Whether a player can reach the point of the element: on the canvas and within every view that clips it.
bool IsInView(const scene::Node& element, const scene::Rect& canvas);

/// Plays a script on the game, as a player would with a mouse and a keyboard. The first step that fails ends the
/// run, and so does an error in the log or a warning about a layout.
class Driver
{
public:
    struct Options
    {
        Launch launch;
        /// Screenshots go nowhere without it.
        std::filesystem::path shotFolder;
        /// The day whose evening the script starts in; today without it.
        std::optional<std::chrono::year_month_day> day;
        /// Where the files that a script names are found.
        std::filesystem::path scriptFolder;
    };

    /// Longer than the game waits in the background before it loads again: a player has put the phone down.
    static constexpr TimeSpan kLongAbsence = std::chrono::minutes(2);

    explicit Driver(Options options);
    ~Driver();

    /// Throws `ScriptError`, naming the line, at the first failure.
    void Run(const std::vector<Step>& steps);

private:
    void Do(const Step& step);
    void Fail(const std::string& why) const;
    void CheckHealth() const;

    void Start();
    /// Ends the game as closing the window does, and starts it again on the same career.
    void Restart(const std::function<void()>& whileClosed = {});
    /// Ends the game at once, with no pause and no quit, as the system ends a process, and starts it again.
    void StartAgain(const std::function<void()>& whileClosed = {});
    /// Restarts the game with its folder damaged in the named way, once what the last damage did is put right.
    void Damage(const std::string& way);
    void DamageFolder(const Folder& folder, const std::string& way);
    scene::Node Find(const std::string& name) const;
    scene::Node FindShown(const std::string& name) const;
    /// Without running on, nothing that the tap asked of the backend has been answered when it returns.
    void Tap(const std::string& name, bool runsOn = true);
    void TapAt(scene::Point point);
    void Drag(const std::string& name, float dx, float dy);
    void Type(const std::string& name, const std::string& text);
    void Wait(const std::string& name, TimeSpan limit);
    void Expect(const std::string& text);
    /// The text that a shown label of that name holds.
    std::string ShownText(const std::string& name) const;
    /// A card that the backend has stored for the account: the uids of its copies and its names.
    struct StoredCard
    {
        std::vector<std::string> uids;
        std::string initialName;
        std::string fullName;
    };
    /// Every card that the backend has stored for the account, and the squad record as stored when one is asked for.
    std::vector<StoredCard> StoredSquad(model::SquadUserData* record = nullptr);
    void ExpectInStoredSquad(const std::string& name, bool held);
    void ExpectInStoredWallet(const std::string& currency, int amount);
    /// The club's home kit, away kit or emblem, as the backend has stored it.
    void ExpectStoredLook(const std::string& part, int id);
    void ExpectStoredFocus(const std::string& name, int focus);
    /// The captain that the backend has stored is the card of that name, as "K. Trivedi" or in full.
    void ExpectStoredCaptain(const std::string& name);
    /// The stored batting or bowling order, or that of the club's last match as far as it went, by initial names.
    void ExpectOrder(bool isPlayed, const std::string& side, const std::vector<std::string>& names);
    void ExpectStoredResult(const std::string& figure);
    /// Signs so many of the best base cards, as reserves. The game sees them once it starts again.
    void SignStoredReserves(int count);
    /// The stored trade challenges: how often one has been claimed, and how many cards its stored slots hold.
    void ExpectStoredTrade(int challengeId, int claims, std::optional<int> slotted);
    /// The digits of the label's text, as "4,700" shows 4700.
    int ShownNumber(const std::string& name);
    void Screenshot(const std::string& name);
    void DragAt(scene::Point from, scene::Point to);
    /// Taps, drags and back presses, as a seeded mix.
    void RandomTaps(int count, uint32_t seed);
    /// Fails when the player cannot find the way to the home screen, with no dialog over it, within the limit.
    void ReachHome(TimeSpan limit);
    void GoAway(TimeSpan span);
    /// Walks the rows of the map in the file, those whose place in it leaves `share` over when divided by `shares`:
    /// each is opened from home by its taps, each of its buttons is tapped in turn, and its back key is pressed. With
    /// `leavesEach` each is only opened, and there the game is left for longer than it waits before it loads again:
    /// it must load again, and find its way back home.
    void WalkMap(const std::filesystem::path& file, int share, int shares, bool inMadeCareer, bool leavesEach);
    /// Taps through the tutorial that is shown, if any.
    void PassTutorials();
    /// Runs until the interface has no change of screen or loading under way.
    void Settle(TimeSpan span);
    void Resize(const std::string& size);

    Options mOptions;
    VirtualClock mClock;
    std::optional<DrivenGame> mGame;
    const Step* mStep = nullptr;
    std::vector<std::string> mFailures;
    /// The last back press while finding the way home changed nothing.
    bool mLastBackWasIgnored = false;
    /// The texts that `remember` kept, by the name of their label.
    std::map<std::string, std::string> mRemembered;
    Connection mLogConnection;
    /// The lock of the second copy of the game that `damage locked` stands for.
    int mSecondCopy = -1;
};

}
