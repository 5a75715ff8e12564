#pragma once

#include "platform/scene/View3D.h"

#include <map>
#include <memory>
#include <vector>

namespace engine
{
class SimData;
}

namespace presentation
{

class BallTrail;
class PitchPlayer;
class SimManager;

/// Draws what the playback shows on the stadium's pitch: the thirteen figures in their sides' colours with their
/// numbers, the ball, each ball's trail with its shadow on the grass, and the markers over them; and looks at it
/// through the camera of the view in use, top-down or 3D. It follows the playback at the end of every frame and
/// makes nothing new while nothing changes.
class MatchPitchView
{
public:
    /// The playback must outlive the view, which is made before the playback starts: it gives the cameras their scene
    /// values. Everything is drawn below `parent`, which is placed on the pitch's centre. The 3D view may go first, as
    /// a reload unloads the stadium under the match's screen: nothing is drawn then.
    MatchPitchView(std::weak_ptr<scene::View3D> view, const scene::Object3D& parent, SimManager& playback);
    ~MatchPitchView();
    MatchPitchView(const MatchPitchView&) = delete;
    MatchPitchView& operator=(const MatchPitchView&) = delete;

    /// Once a frame, after the playback's update.
    void Update();
    /// Before the first ball: paints the badge of every player of both elevens, as his figure will show it, and has
    /// the view draw each of them and the markers' sheet once, out of sight, so that no player who comes on in the
    /// match and no first marker makes anything new.
    void Prepare(const engine::SimData& match);

    /// The room between the bars over and under the pitch, in canvas units: the top-down view fits the ground's rope
    /// into it, however wide the window. Until it is given the view shows the whole window.
    void SetRoom(float top, float bottom);

    const scene::Camera3D& camera2D() const { return mCamera2D; }
    const scene::Camera3D& camera3D() const { return mCamera3D; }
    /// The figure drawn for one of the playback's figures, in the order of its list, once the view has been updated.
    const scene::Object3D& figureAt(size_t index) const;
    /// The badge drawn for the figure, or none while it shows none.
    const scene::Model3D* badgeAt(size_t index) const;
    /// The trails drawn now: as many as the playback has.
    size_t trailCount() const { return mTrailsInUse; }
    /// The trails whose models have been made: as many as the longest over so far has needed. Those beyond the ones
    /// drawn now are hidden, kept for the next over that needs them.
    size_t trailsMade() const { return mTrails.size(); }
    /// The ball, its trail, its shadow and its marker, for one of the playback's trails.
    struct TrailModels
    {
        scene::Model3D ball, line, shadow;
        /// One marker, which shows the text of its ball's result in the ball's colour.
        scene::Model3D marker;
        size_t drawnPoints = 0;
        scene::Tint drawnColor;
        std::string markerKey;
        /// The part of its picture that the marker shows.
        scene::TextureArea markerArea;
        /// The marker in view, if any.
        const scene::Model3D* shownMarker() const { return marker && marker.visible() ? &marker : nullptr; }
    };
    const TrailModels& trailAt(size_t index) const { return *mTrails[index]; }
    /// The badges made so far: one for each look of a figure, however long the match, and one for each look of a
    /// marker whose text the markers' sheet lacks.
    size_t badgeCount() const { return mBadges.size(); }
    /// The one picture of every marker's text, in a cell each, white where the marker's colour goes. Painted once.
    const scene::Texture3D& MarkerSheet();
    /// The players' looks that have a badge: after `Prepare`, every player's of the match.
    size_t figureLookCount() const { return mFigureBadges.size(); }

private:
    struct FigureModels;

    void EnsureFigures(size_t count);
    void UpdateFigure(FigureModels& models, const PitchPlayer& figure);
    void UpdateTrail(TrailModels& models, const BallTrail& trail);
    void UpdateCameras(scene::View3D& view);
    /// In 3D, a figure whose badge would stand off the view's sides or behind the bars over and under the pitch is
    /// drawn at the edge of the room instead, where the player still sees who is there. Top-down, the lens fits the
    /// whole ground.
    void KeepBadgesInRoom(const scene::View3D& view, bool is2D);
    void FitTopDownLens(const scene::View3D& view);
    /// The model of a player's badge, made hidden the first time his look is asked for.
    scene::Model3D& FigureBadge(const std::string& key, const std::string& label, scene::Tint backing,
                                scene::Tint ring);
    /// A round badge: a disc in the fill with a ring round it and the text on it. Made once for each look.
    const scene::Texture3D& Badge(const std::string& text, scene::Tint fill, scene::Tint ring, scene::Tint ink);
    /// The scene's values of the two camera rigs.
    static void SetUpCameraRigs(class SimCameraManager& cameras);

    std::weak_ptr<scene::View3D> mView;
    SimManager& mPlayback;
    scene::Object3D mRoot;
    scene::Mesh3D mBadgeQuad;
    scene::Mesh3D mMarkerQuad;
    std::vector<std::unique_ptr<FigureModels>> mFigures;
    std::vector<std::unique_ptr<TrailModels>> mTrails;
    size_t mTrailsInUse = 0;
    scene::Object3D mPivot3D;
    scene::Camera3D mCamera3D;
    scene::Camera3D mCamera2D;
    scene::Vec3 mLookAt;
    float mBadgeScale = 1;
    float mRoomTop = 0, mRoomBottom = 0;
    std::map<std::string, scene::Texture3D> mBadges;
    scene::Texture3D mMarkerSheet;
    /// The round badges of the sketches, backing, outline and number in one picture turned to the camera: one for
    /// each player's look, moved from figure to figure, so that a change of player never paints anew.
    std::map<std::string, scene::Model3D> mFigureBadges;
    /// Holds the badges prepared for the match at no size until the view has drawn them, in the frames it counts down.
    scene::Object3D mPrepared;
    /// Draws the markers' sheet out of sight with the prepared badges, so that the first marker uploads nothing.
    scene::Model3D mPreparedSheet;
    int mPreparedFrames = 0;
    Connection mLateUpdate;
};

}
