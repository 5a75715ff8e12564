/*
 * Holds the fixed settings of the game's sounds and of its music, and hands them out uncopied
 * through two accessors. `Effect` and `Loop` build the rows of `kTable`, while `kMusic` stands
 * apart because the playlist has no `Sound` value. The initialisers run at program start from top
 * to bottom, so the shared clip lists must stay above the table that copies them. Static
 * initialisers in another source file can't count on the data being there yet.
 */
#include "presentation/audio/SoundTable.h"

#include <array>

namespace presentation
{

namespace
{

using enum Sound;

// Clips shared by several sounds.
const std::vector<std::string_view> kClicks = {"Click1", "Click2"};
const std::vector<std::string_view> kCoins = {"Coins1", "Coins2"};
// The lists fix the clips alone. Loudness belongs to the row, so this one clip serves at 0.4, 0.5,
// 0.6 and 1.
const std::vector<std::string_view> kWhoosh = {"Whoosh"};
const std::vector<std::string_view> kChime = {"Chime"};
const std::vector<std::string_view> kFanfare = {"Fanfare"};
const std::vector<std::string_view> kSparkle = {"Sparkle"};
const std::vector<std::string_view> kCheer = {"Cheer"};
const std::vector<std::string_view> kGroan = {"Groan"};
const std::vector<std::string_view> kWhistle = {"Whistle"};
const std::vector<std::string_view> kBat = {"BatHit"};
// AmbientLocation and the three Location rows share this list, so a new clip here changes all
// four.
const std::vector<std::string_view> kOutdoors = {"Outdoors"};

// `clips` comes by value: a shared list is copied into the parameter and then moved into the row,
// which leaves the list whole for the next row. The group stays at its Sfx default.
SoundSettings Effect(Sound sound, std::vector<std::string_view> clips, float volume = 1)
{
    return {.sound = sound, .clips = std::move(clips), .volume = volume};
}

// `volume` has no default here, unlike in `Effect`, so each loop states its own.
SoundSettings Loop(Sound sound, std::vector<std::string_view> clips, float volume, int sources = 1)
{
    return {.sound = sound, .clips = std::move(clips), .volume = volume, .loop = true, .sources = sources};
}

// Rows are matched to `Sound` by place, so a new sound needs its row at the same position as its
// enumerator. A row too many fails to compile, but one too few leaves a default row at the end,
// with `Count` as its sound and no clips, and the compiler doesn't notice a swapped pair.
const std::array<SoundSettings, static_cast<size_t>(Count)> kTable = {
    Effect(CameraTransition, kWhoosh, 0.6f),
    Effect(ScreenTransition, kWhoosh, 0.5f),
    Effect(ConfirmClick, kClicks, 0.7f),
    Effect(TutorialClick, kClicks, 0.7f),
    Effect(TutorialHighlight, kChime, 0.6f),
    Effect(ConfettiCannon, {"Confetti"}),
    Effect(Applause, {"Applause"}),
    Effect(MoneyGain, kCoins),
    // Goes on while the coins land.
    Loop(MoneyCashed, kCoins, 0.8f),
    Effect(MoneySpend, {"CoinsSpend"}),
    Effect(AchievementGained, kFanfare),
    Effect(Clacking, {"Clack"}, 0.8f),
    Effect(ScrollSwoosh, kWhoosh, 0.4f),
    Effect(TrainingGain, kSparkle),
    Effect(SignedFootballer, kSparkle),
    Effect(ScoutedFootballer, kSparkle),
    Effect(OpponentReveal, kWhoosh),
    Effect(ChatNotification, kChime, 0.7f),
    Effect(TacticsNotification, kChime, 0.7f),
    Loop(AmbientLocation, kOutdoors, 0.6f),
    Loop(Rain, {"Rain"}, 0.7f),
    // Heard from the stands on both sides of the ground.
    Loop(AmbientCrowd, {"CrowdHum"}, 0.5f, 2),
    Effect(RefWhistleFirstHalfStart, kWhistle, 0.6f),
    Effect(RefWhistleFirstHalfEnd, kWhistle, 0.6f),
    Effect(RefWhistleSecondHalfStart, kWhistle, 0.6f),
    Effect(RefWhistleSecondHalfEnd, kWhistle, 0.6f),
    Effect(CrowdExcited, kCheer, 0.8f),
    Effect(CrowdGoal, kCheer),
    Loop(CrowdGoalLoop, {"CheerLoop"}, 0.7f),
    Effect(CrowdMiss, kGroan, 0.8f),
    Effect(CrowdUpset, kGroan),
    Effect(GoalPostHit, {"Stumps"}),
    Effect(ShotBallKick, kBat),
    Effect(PenaltyBallKick, kBat),
    Effect(BallKick, kBat, 0.8f),
    Effect(BallBounce, {"BallBounce"}, 0.8f),
    Effect(CollectCareerRoad, kFanfare),
    Effect(CollectLegendaryPlayer, kFanfare),
    Effect(CollectPlayer, kSparkle),
    Effect(PlayerUpgrade, kSparkle),
    Effect(StadiumUpgrade, kSparkle),
    Effect(TutorialPositive, kChime),
    Effect(TutorialPositive2, kSparkle),
    // Goes on while the points land.
    Loop(BankXP, kSparkle, 0.6f),
    Loop(LocationCity, kOutdoors, 0.6f),
    Loop(LocationRural, kOutdoors, 0.6f),
    Loop(LocationTown, kOutdoors, 0.6f),
    Effect(MatchDrawLoss, kGroan),
    Effect(MatchWin, kFanfare),
    Effect(CupDrawLoss, kGroan),
    Effect(CupWin, kFanfare),
    Effect(PitchPatternChange, kClicks, 0.7f),
    Effect(ProPlayerCollect, kFanfare),
    Effect(ProPlayerUpgrade, kSparkle),
    Effect(StadiumUpgradeComplete, kFanfare),
    Effect(VerticalScroll, kWhoosh, 0.4f),
    Effect(VerticalScrollStadium, kWhoosh, 0.5f),
    Effect(SubPlayer, kClicks, 0.8f),
    Effect(TweetPopup, kChime, 0.7f),
    Effect(NewsPopup, kChime, 0.7f),
    Effect(Promotion, kFanfare),
    Effect(RushClock, {"RushClock"}),
    Effect(NewsAnim, kWhoosh, 0.6f),
    Effect(GoalScoredAnim, kCheer),
    Effect(LogoSting, kFanfare, 0.8f),
    Effect(MentalityAttack, kClicks, 0.8f),
    Effect(MentalityDefend, kClicks, 0.8f),
    Effect(BigPackReveal, {"PackTear"}),
    Effect(SmallPackReveal, {"PackTear"}, 0.8f),
    Effect(MissionComplete, kFanfare),
    Effect(RunsScored, kCheer, 0.7f),
};

// `sound` keeps its default of `Count`, and the group is set here because the default is Sfx.
const SoundSettings kMusic = {.clips = {"Music"}, .group = AudioType::Music, .volume = 0.5f};

}

std::span<const SoundSettings> SoundTable()
{
    return kTable;
}

const SoundSettings& MusicSettings()
{
    return kMusic;
}

}
