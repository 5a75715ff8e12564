#pragma once

#include "foundation/util/Enum.h"

#include <span>
#include <string_view>
#include <vector>

namespace presentation
{

/// Every sound that the game asks for by name. `Count` names none.
ENUM(Sound, CameraTransition, ScreenTransition, ConfirmClick, TutorialClick, TutorialHighlight, ConfettiCannon,
     Applause, MoneyGain, MoneyCashed, MoneySpend, AchievementGained, Clacking, ScrollSwoosh, TrainingGain,
     SignedFootballer, ScoutedFootballer, OpponentReveal, ChatNotification, TacticsNotification, AmbientLocation, Rain,
     AmbientCrowd, RefWhistleFirstHalfStart, RefWhistleFirstHalfEnd, RefWhistleSecondHalfStart, RefWhistleSecondHalfEnd,
     CrowdExcited, CrowdGoal, CrowdGoalLoop, CrowdMiss, CrowdUpset, GoalPostHit, ShotBallKick, PenaltyBallKick,
     BallKick, BallBounce, CollectCareerRoad, CollectLegendaryPlayer, CollectPlayer, PlayerUpgrade, StadiumUpgrade,
     TutorialPositive, TutorialPositive2, BankXP, LocationCity, LocationRural, LocationTown, MatchDrawLoss, MatchWin,
     CupDrawLoss, CupWin, PitchPatternChange, ProPlayerCollect, ProPlayerUpgrade, StadiumUpgradeComplete,
     VerticalScroll, VerticalScrollStadium, SubPlayer, TweetPopup, NewsPopup, Promotion, RushClock, NewsAnim,
     GoalScoredAnim, LogoSting, MentalityAttack, MentalityDefend, BigPackReveal, SmallPackReveal, MissionComplete,
     RunsScored, Count);

/// The mute group of a sound.
enum class AudioType
{
    Sfx = 0,
    Music = 1,
};

/// How one sound is played.
struct SoundSettings
{
    Sound sound = Sound::Count;
    /// The names of its interchangeable clips in content/Audio.
    std::vector<std::string_view> clips;
    AudioType group = AudioType::Sfx;
    /// Against the game's base volume.
    float volume = 1;
    bool loop = false;
    /// More than one plays the clip through that many sources together, one for each part of the ground.
    int sources = 1;
};

/// One row for every sound, in the order of `Sound`.
std::span<const SoundSettings> SoundTable();
/// The playlist, whose clips are its tracks.
const SoundSettings& MusicSettings();

}
