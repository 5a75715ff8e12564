#include "RecordingMatchScreen.h"
#include "engine/delivery/InningState.h"
#include "engine/match/PracticeMatch.h"
#include "engine/match/SimConstants.h"
#include "headless/MemoryUse.h"
#include "model/save/TeamCustomisationUserData.h"
#include "platform/scene/Graphics3D.h"
#include "presentation/match/MatchPitchView.h"
#include "presentation/match/SimManager.h"
#include "support/TestWindow.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>

namespace presentation
{
namespace
{

using engine::Outcome;
using scene::Mesh3D;
using scene::Model3D;
using scene::Vec3;

/// A plain ground to see the play against, where the game has its stadium.
void BuildGround(const scene::Object3D& root)
{
    using namespace engine::SimConstants;
    const auto unlit = [](scene::Tint colour) { return scene::Material3D{.color = colour, .isLit = false}; };
    Model3D(root, Mesh3D::Ring(0, 175, 64), unlit({0.13f, 0.36f, 0.16f}), "outfield");
    Model3D(root, Mesh3D::Ring(0, 152, 64), unlit({0.17f, 0.45f, 0.2f}), "field").SetPosition({0, 0.01f, 0});
    Model3D(root, Mesh3D::Ring(150.5f, 152, 64), unlit({0.95f, 0.95f, 0.95f}), "rope").SetPosition({0, 0.02f, 0});
    Model3D(root, Mesh3D::Plane(58, 8), unlit({0.78f, 0.7f, 0.5f}), "pitch").SetPosition({0, 0.03f, 0});
    for (const float end : {-24.8f, 24.8f})
    {
        Model3D(root, Mesh3D::Plane(0.25f, 8), unlit({1, 1, 1}), "crease").SetPosition({end, 0.04f, 0});
        Model3D(root, Mesh3D::Box({0.4f, 2.4f, 2}), unlit({0.95f, 0.9f, 0.75f}), "stumps").SetPosition({end, 1.2f, 0});
    }
}

/// The part of a picture that a model shows, as rows of pixels from the top.
std::vector<scene::Tint> PartOf(const scene::Texture3D& picture, scene::TextureArea area)
{
    const int left = static_cast<int>(std::lround(area.u * static_cast<float>(picture.width())));
    const int top = static_cast<int>(std::lround((1 - area.v - area.height) * static_cast<float>(picture.height())));
    const int width = static_cast<int>(std::lround(area.width * static_cast<float>(picture.width())));
    const int height = static_cast<int>(std::lround(area.height * static_cast<float>(picture.height())));
    std::vector<scene::Tint> pixels;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            pixels.push_back(picture.PixelAt(x, y));
    return pixels;
}

/// How far a badge's picture is from showing a text: the mean, over its disc within the ring, of the difference between
/// its darkness and the ink of the text as large as fits, drawn over the middle two thirds.
float DistanceFromText(const std::vector<scene::Tint>& badge, int size, const std::string& text)
{
    const scene::Texture3D ink = scene::Texture3D::FromText({.text = text, .width = size, .height = size});
    const auto inkAt = [&](float offset, int pixels) {
        return std::clamp(static_cast<int>((offset / 1.45f + 0.5f) * static_cast<float>(pixels)), 0, pixels - 1);
    };
    float sum = 0;
    int count = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            if (dx * dx + dy * dy > 0.75f * 0.75f)
                continue;
            const scene::Tint pixel = badge[static_cast<size_t>(y * size + x)];
            const float darkness = 1 - (pixel.r + pixel.g + pixel.b) / 3;
            sum += std::abs(darkness - ink.PixelAt(inkAt(dx, ink.width()), inkAt(dy, ink.height())).a);
            ++count;
        }
    return sum / static_cast<float>(count);
}

/// The stadium's window. Only one with a display draws 3D, so it has one when pictures are asked for.
class PitchViewTest : public testing::Test, public Gestures
{
protected:
    static scene::Window::Mode WindowMode()
    {
        const bool wantsShots = !Settings::FromEnvironment().Get("SHOTS").empty();
        return wantsShots && scene::Window::HasDisplay() ? scene::Window::Mode::Driven : scene::Window::Mode::Offscreen;
    }

    PitchViewTest()
    {
        window.Resize(1280, 720);
        view.SetClearColor({0.027f, 0.063f, 0.12f});
        BuildGround(view.root());
        // Clubs in two emblems' colours that do not clash.
        for (const auto& [team, emblem] : {std::pair{&sides.home, 3}, std::pair{&sides.away, 1}})
        {
            team->data->teamCustomisationUserData = std::make_shared<model::TeamCustomisationUserData>();
            team->data->teamCustomisationUserData->selectedEmblemID = emblem;
        }
    }

    static constexpr int kFramesBetweenShots = 6;

    bool RunUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < 60 * 600; ++frame)
        {
            if (condition())
                return true;
            RunFrame();
        }
        return condition();
    }

    /// The playback in the view: every figure where the playback has it, and each trail's ball with it.
    void ExpectViewFollowsPlayback() const
    {
        for (size_t i = 0; i < playback.players().size(); ++i)
        {
            const PitchPlayer& figure = *playback.players()[i];
            const scene::Object3D& drawn = pitch.figureAt(i);
            ASSERT_EQ(drawn.visible(), figure.isShown() && figure.player() != nullptr) << i;
            if (!drawn.visible())
                continue;
            EXPECT_EQ(drawn.position(), (Vec3{figure.position().x, figure.position().y, figure.position().z})) << i;
        }
        ASSERT_EQ(pitch.trailCount(), playback.ballTrails.size());
        for (size_t spare = pitch.trailCount(); spare < pitch.trailsMade(); ++spare)
        {
            const auto& kept = pitch.trailAt(spare);
            EXPECT_FALSE(kept.ball.visible() || kept.line.visible() || kept.shadow.visible() || kept.shownMarker());
        }
        for (size_t i = 0; i < playback.ballTrails.size(); ++i)
        {
            const BallTrail& trail = *playback.ballTrails[i];
            const auto& drawn = pitch.trailAt(i);
            EXPECT_EQ(drawn.ball.visible(), trail.isGraphicsActive() && trail.isActive());
            EXPECT_EQ(drawn.shownMarker() != nullptr, trail.indicator.isShown() && trail.isActive());
            if (trail.colouredRenderer.points.size() > 1 && trail.isActive())
            {
                EXPECT_GT(drawn.line.triangleCount(), 0u);
            }
        }
    }

    /// The moment in both views.
    void ShootBoth(const std::string& name)
    {
        for (const auto mode : {SimCameraManager::CameraSimMode::Mode2D, SimCameraManager::CameraSimMode::Mode3D})
        {
            playback.cameraManager.SetCameraSimMode(mode);
            pitch.Update();
            Shoot(fmt::format("{}-{}", name, mode == SimCameraManager::CameraSimMode::Mode2D ? "2d" : "3d"));
        }
        playback.cameraManager.SetCameraSimMode(SimCameraManager::CameraSimMode::Mode2D);
        pitch.Update();
    }

    ~PitchViewTest() override
    {
        EXPECT_THAT(window.layoutWarnings(), testing::IsEmpty());
        EXPECT_THAT(machine.log.Errors(), testing::IsEmpty());
    }

    void RunFrame() override { machine.RunFrames(); }

    TestPlatform machine;
    device::LocalDevice phone;
    scene::Window window{{.mode = WindowMode()}};
    std::shared_ptr<scene::View3D> shownView = std::make_shared<scene::View3D>(window.canvas());
    scene::View3D& view = *shownView;
    RecordingMatchScreen screen;
    SimManager playback{&screen};
    MatchPitchView pitch{shownView, view.root(), playback};
    engine::PracticeSides sides;
};

TEST_F(PitchViewTest, EachKindOfBallIsShownAsItsOutcomeSays)
{
    const std::map<Outcome, std::string> wanted = {{Outcome::WicketBowled, "bowled"},
                                                   {Outcome::WicketCaught, "caught"},
                                                   {Outcome::WicketRunOut, "runout"},
                                                   {Outcome::DoubleRun, "two"},
                                                   {Outcome::SixRunsBoundary, "six"}};
    std::set<Outcome> seen;
    for (int32_t seed = 1; seed < 12 && seen.size() < wanted.size(); ++seed)
    {
        const auto match = sides.Create({.matchMode = model::MatchMode::Live,
                                         .matchFormatType = engine::MatchFormatType::T10,
                                         .seed = seed,
                                         .userSide = engine::UserSide::Home});
        const std::shared_ptr<engine::SimData> shared(match.get(), [](engine::SimData*) {});
        match->SetState(engine::MatchState::CoinFlip);
        playback.OnStart(shared);
        // As the match screen does: the badges prepared out of sight must leave every picture as it was.
        pitch.Prepare(*match);
        playback.timeManager.SetSpeed(engine::SimSpeed::ExtremeFast, engine::SimTimeManager::SpeedSource::Player);

        while (match->state() != engine::MatchState::Finished && seen.size() < wanted.size())
        {
            if (match->state() == engine::MatchState::InningFirstHalfFinished && !playback.HasActiveRoutines())
                match->SetState(engine::MatchState::InningSecondHalf);
            RunFrame();
            if (!playback.routineRunning())
                continue;
            const engine::BallState& ball = *match->GetCurrentBall();
            const auto kind = wanted.find(ball.outcome);
            if (kind == wanted.end() || seen.contains(ball.outcome))
            {
                ASSERT_TRUE(RunUntil([&] { return !playback.routineRunning(); }));
                continue;
            }

            // Slow enough to follow, and shot at each stage of the ball's flight and once it has counted.
            seen.insert(ball.outcome);
            playback.timeManager.SetSpeed(engine::SimSpeed::Slow, engine::SimTimeManager::SpeedSource::Player);
            ASSERT_TRUE(RunUntil([&] {
                const BallTrail* trail = playback.GetCurrentBallTrail();
                return trail && trail->currentFrameIndex() >= 0;
            }));
            const BallTrail& trail = *playback.GetCurrentBallTrail();
            // The bowler walks back to his mark first; the pictures start as he lets the ball go.
            ASSERT_TRUE(RunUntil([&] { return trail.colouredRenderer.emitting || trail.HasFinishedFrames(); }));
            for (int frame = 0, shot = 0; !trail.HasFinishedFrames() && trail.currentFrameIndex() >= 0; ++frame)
            {
                RunFrame();
                if (frame % kFramesBetweenShots == 0)
                {
                    ExpectViewFollowsPlayback();
                    ShootBoth(fmt::format("{}-{:02}", kind->second, shot++));
                }
            }
            ASSERT_TRUE(RunUntil([&] { return ball.outcomeApplied; }));
            machine.RunFrames(6);
            ExpectViewFollowsPlayback();
            ShootBoth(fmt::format("{}-end", kind->second));
            // The canvas holds from 4:3 to 21:9.
            for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2340, 1080}})
            {
                window.Resize(width, height);
                ShootBoth(fmt::format("{}-end-{}x{}", kind->second, width, height));
            }
            window.Resize(1280, 720);
            playback.timeManager.SetSpeed(engine::SimSpeed::ExtremeFast, engine::SimTimeManager::SpeedSource::Player);
        }
        playback.OnReload();
    }
    EXPECT_EQ(seen.size(), wanted.size());
}

TEST_F(PitchViewTest, AMarkerShowsItsTextsCellOfTheOneSheetInItsBallsColour)
{
    // At the game's own level textures are drawn at half their size, the letters' picture of a badge among them.
    struct HalfSizeTextures
    {
        int kept = std::exchange(scene::Graphics().textureMipLimit, 1);
        ~HalfSizeTextures() { scene::Graphics().textureMipLimit = kept; }
    } halfSize;
    const auto match = sides.Play({.matchFormatType = engine::MatchFormatType::T20, .seed = 21});
    const auto balls = [&](Outcome outcome) {
        return match->FindBallStates([&](const engine::BallState& ball) { return ball.outcome == outcome; });
    };
    ASSERT_GE(balls(Outcome::SingleRun).size(), 2u);
    // No ball makes so many, and the sheet has no cell for it: it is painted on its own.
    engine::BallState& many = *balls(Outcome::SingleRun)[1];
    many.runs = 12;
    const struct
    {
        const engine::BallState* ball;
        std::string text;
    } cases[] = {{balls(Outcome::SingleRun).front(), "1"},
                 {balls(Outcome::FourRunsBoundary).front(), "4"},
                 {balls(Outcome::SixRunsBoundary).front(), "6"},
                 {balls(Outcome::WicketCaught).front(), "W"},
                 {&many, "12"}};
    // Each ball's marker over a trail of its own, as an over's are once they have been bowled.
    const auto show = [&](size_t trail, const engine::BallState& ball) {
        while (playback.ballTrails.size() <= trail)
            playback.ballTrails.push_back(std::make_unique<BallTrail>([](auto) {}));
        BallTrail& shown = *playback.ballTrails[trail];
        shown.MoveToPosition({10 * static_cast<float>(trail), 0, 20});
        shown.UpdateRenderers(false);
        shown.UpdateColor(SimManager::GetOutcomeColor(ball.outcome), true);
        shown.indicator.Setup(&ball);
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        show(i, *cases[i].ball);
    RunFrame();

    const scene::Texture3D& sheet = pitch.MarkerSheet();
    const QObject* sheetTexture = pitch.trailAt(0).marker.drawnTexture();
    ASSERT_NE(sheetTexture, nullptr);
    std::vector<std::vector<scene::Tint>> cells;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Model3D* marker = pitch.trailAt(i).shownMarker();
        ASSERT_NE(marker, nullptr) << cases[i].text;
        ASSERT_EQ(playback.ballTrails[i]->indicator.text(), cases[i].text);
        const Color colour = SimManager::GetOutcomeColor(cases[i].ball->outcome);
        if (cases[i].text == "12")
        {
            EXPECT_NE(marker->material().texture.pixels(), sheet.pixels()) << "A text that the sheet lacks";
            EXPECT_EQ(marker->material().color, (scene::Tint{1, 1, 1})) << "Its badge is painted in its colour";
            continue;
        }
        EXPECT_EQ(marker->material().texture.pixels(), sheet.pixels()) << cases[i].text;
        EXPECT_EQ(marker->drawnTexture(), sheetTexture) << cases[i].text;
        EXPECT_EQ(marker->material().color, (scene::Tint{colour.r, colour.g, colour.b})) << cases[i].text;
        cells.push_back(PartOf(sheet, pitch.trailAt(i).marker.drawnTextureArea()));
    }
    // Each cell is a whole badge of its own: clear corners, the ring dark, the disc white to take the colour.
    const auto at = [](const std::vector<scene::Tint>& cell, int x, int y) {
        return cell[static_cast<size_t>(y * 96 + x)];
    };
    for (size_t i = 0; i < cells.size(); ++i)
    {
        ASSERT_EQ(cells[i].size(), 96u * 96) << cases[i].text;
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{95, 0}, std::pair{0, 95}, std::pair{95, 95}})
            EXPECT_EQ(at(cells[i], x, y).a, 0) << cases[i].text;
        for (const auto& [x, y] : {std::pair{48, 3}, std::pair{3, 48}, std::pair{92, 48}, std::pair{48, 92}})
        {
            EXPECT_LT(at(cells[i], x, y).b, 0.2f) << cases[i].text << " ring at " << x << "," << y;
            EXPECT_GT(at(cells[i], x, y).a, 0.9f) << cases[i].text;
        }
        EXPECT_GT(at(cells[i], 48, 11).r + at(cells[i], 48, 11).g + at(cells[i], 48, 11).b, 2.9f) << cases[i].text;
        // Its own text, and no other that a marker can say.
        const float own = DistanceFromText(cells[i], 96, cases[i].text);
        EXPECT_LT(own, 0.03f) << cases[i].text;
        for (const char* other : {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "W"})
            if (other != cases[i].text)
            {
                EXPECT_GT(DistanceFromText(cells[i], 96, other), own + 0.03f) << cases[i].text << " shows " << other;
            }
    }

    // A marker that takes another look, of the sheet or not, keeps the sheet's texture and shows the right cell.
    show(0, *cases[1].ball);
    show(1, many);
    show(4, *cases[0].ball);
    RunFrame();
    EXPECT_TRUE(PartOf(sheet, pitch.trailAt(0).marker.drawnTextureArea()) == cells[1]) << "The four's cell";
    EXPECT_EQ(pitch.trailAt(0).marker.drawnTexture(), sheetTexture);
    const Color four = SimManager::GetOutcomeColor(Outcome::FourRunsBoundary);
    EXPECT_EQ(pitch.trailAt(0).marker.material().color, (scene::Tint{four.r, four.g, four.b}));
    EXPECT_NE(pitch.trailAt(1).marker.drawnTexture(), sheetTexture);
    EXPECT_EQ(pitch.trailAt(1).marker.drawnTextureArea(), scene::TextureArea{}) << "A badge of its own shows whole";
    EXPECT_EQ(pitch.trailAt(4).marker.drawnTexture(), sheetTexture) << "Back from a badge of its own";
    EXPECT_TRUE(PartOf(sheet, pitch.trailAt(4).marker.drawnTextureArea()) == cells[0]) << "The single's cell";
    EXPECT_EQ(pitch.badgeCount(), 1u) << "Only the text that the sheet lacks has a badge";
}

TEST_F(PitchViewTest, AStadiumUnloadedUnderAPlayingMatchIsDrawnNoMore)
{
    // A reload unloads the stadium's view a frame before the match's screen, and with it the pitch's drawing, goes.
    auto stadium = std::make_shared<scene::View3D>(window.canvas());
    MatchPitchView drawn(stadium, stadium->root(), playback);
    const auto match = sides.Create({.matchMode = model::MatchMode::Live,
                                     .matchFormatType = engine::MatchFormatType::T10,
                                     .seed = 5,
                                     .userSide = engine::UserSide::Home});
    const std::shared_ptr<engine::SimData> shared(match.get(), [](engine::SimData*) {});
    match->SetState(engine::MatchState::CoinFlip);
    playback.OnStart(shared);
    drawn.Prepare(*match);
    drawn.SetRoom(80, 640);
    ASSERT_TRUE(RunUntil([&] { return playback.routineRunning(); }));
    const scene::Object3D& firstFigure = drawn.figureAt(0);
    EXPECT_TRUE(firstFigure);

    stadium.reset();
    EXPECT_FALSE(firstFigure) << "What it drew went with the view";
    for (int frame = 0; frame < 120; ++frame)
    {
        drawn.SetRoom(80, 640);
        RunFrame();
    }
    playback.OnReload();
}

TEST_F(PitchViewTest, AWholeMatchDrawnMakesNoMoreAsItGoesOn)
{
    const auto match =
        sides.Create({.matchMode = model::MatchMode::Live, .seed = 32, .userSide = engine::UserSide::Home});
    const std::shared_ptr<engine::SimData> shared(match.get(), [](engine::SimData*) {});
    match->SetState(engine::MatchState::CoinFlip);
    playback.OnStart(shared);
    pitch.Prepare(*match);
    EXPECT_EQ(pitch.figureLookCount(), 2 * 11u) << "Every player of both elevens has his badge before the first ball";
    playback.timeManager.SetSpeed(engine::SimSpeed::ExtremeFast, engine::SimTimeManager::SpeedSource::Player);

    std::vector<long> memoryAtOvers;
    std::vector<long> heapAtOvers;
    // Of the second innings, by when every figure's badge has been made: the heap and the balls bowled so far.
    std::vector<std::pair<long, size_t>> heapInSecondInnings;
    size_t badgesAfterFirstInnings = 0;
    size_t longestOver = 0;
    // What the first marker binds, which every marker binds all match long.
    const QObject* markersTexture = nullptr;
    const auto expectMarkersBindTheirFirstTexture = [&] {
        for (size_t i = 0; i < pitch.trailsMade(); ++i)
            if (const Model3D& marker = pitch.trailAt(i).marker)
            {
                if (!markersTexture)
                    markersTexture = marker.drawnTexture();
                EXPECT_NE(marker.drawnTexture(), nullptr);
                EXPECT_EQ(marker.drawnTexture(), markersTexture) << "the marker of trail " << i;
            }
    };
    // Drawn, each over's end is a picture, and its time is what a frame of the stadium costs to draw.
    std::vector<double> drawMilliseconds;
    const auto overs = match->OnOverCompleted.Connect([&](int) {
        if (WindowMode() == scene::Window::Mode::Driven)
        {
            const auto started = std::chrono::steady_clock::now();
            Shoot(fmt::format("match-over-{:02}", memoryAtOvers.size()));
            drawMilliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        }
        memoryAtOvers.push_back(ResidentKilobytes());
        heapAtOvers.push_back(HeapKilobytes());
        if (match->currentInningIndex() == 1)
            heapInSecondInnings.emplace_back(
                heapAtOvers.back(), match->FindBallStates([](const engine::BallState&) { return true; }).size());
        EXPECT_LE(pitch.trailCount(), std::max<size_t>(6, match->GetCurrentOver()->balls.size()));
        expectMarkersBindTheirFirstTexture();
    });
    for (int frame = 0; frame < 60 * 60 * 60 && match->state() != engine::MatchState::Finished; ++frame)
    {
        if (match->state() == engine::MatchState::InningFirstHalfFinished && !playback.HasActiveRoutines())
        {
            badgesAfterFirstInnings = pitch.badgeCount();
            match->SetState(engine::MatchState::InningSecondHalf);
        }
        RunFrame();
        longestOver = std::max(longestOver, playback.ballTrails.size());
    }
    ASSERT_EQ(match->state(), engine::MatchState::Finished);
    ExpectViewFollowsPlayback();
    // The trails that an over with wides needed are made once, and taken up again by the next such over.
    ASSERT_GT(longestOver, 6u);
    EXPECT_EQ(pitch.trailsMade(), longestOver);
    // Both sides' numbers in their colours, and at most a few looks that the markers' sheet lacks: nothing grows with
    // the balls played.
    EXPECT_LE(pitch.badgeCount(), 2 * 11 * 2 + 8 * 5u);
    EXPECT_LE(pitch.badgeCount(), badgesAfterFirstInnings + 8u) << "The second innings painted few badges, if any";
    EXPECT_EQ(pitch.figureLookCount(), 2 * 11u) << "No player who came on made a badge of his own";
    EXPECT_EQ(pitch.badgeCount(), pitch.figureLookCount()) << "Every marker's look is on the markers' sheet";
    expectMarkersBindTheirFirstTexture();
    EXPECT_NE(markersTexture, nullptr);
    ASSERT_GE(memoryAtOvers.size(), 30u);
    fmt::print("Resident memory at each over, kB: {}\n", fmt::join(memoryAtOvers, " "));
    fmt::print("Heap in use at each over, kB: {}\n", fmt::join(heapAtOvers, " "));
    // The match keeps its record of every ball, a little over 2 kB with its flight, and nothing else should grow: a
    // marker, a trail or a badge made a ball would. A ball's playback is let go by the next, so the least of four
    // overs' ends is taken at each end of the stretch.
    ASSERT_GE(heapInSecondInnings.size(), 18u);
    const auto leastOf = [&](size_t from) {
        return std::ranges::min(std::span(heapInSecondInnings).subspan(from, 4), {}, &std::pair<long, size_t>::first);
    };
    const auto [early, ballsEarly] = leastOf(1);
    const auto [late, ballsLate] = leastOf(14);
    constexpr long kKilobytesABall = 3;
    fmt::print("Heap in the second innings from {} kB to {} kB over {} balls\n", early, late, ballsLate - ballsEarly);
    EXPECT_LE(late - early, kKilobytesABall * static_cast<long>(ballsLate - ballsEarly));
    fmt::print("Resident memory after the first over {} kB, the 20th {} kB, the last {} kB; {} badges\n",
               memoryAtOvers.front(), memoryAtOvers[19], memoryAtOvers.back(), pitch.badgeCount());
    if (!drawMilliseconds.empty())
    {
        std::ranges::sort(drawMilliseconds);
        fmt::print("{} pictures drawn and saved as PNG at 1280x720, median {:.1f} ms, slowest {:.1f} ms\n",
                   drawMilliseconds.size(), drawMilliseconds[drawMilliseconds.size() / 2], drawMilliseconds.back());
    }
}

}
}
