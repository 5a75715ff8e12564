/*
 * Checks the 3D scene from its rotations and meshes up to the colours that reach the window. The
 * rotation and mesh tests are plain arithmetic and need no window. The others build a tree of
 * objects under the fixture's view, change it through handles, and run a frame so that the work
 * left to its end is done. Tests that read colours back or measure what the renderer keeps are
 * skipped where nothing is drawn. The memory tests first repeat their work until it settles, and
 * only then measure how much more the same work takes.
 */
#include "headless/MemoryUse.h"
#include "platform/scene/View3D.h"
#include "support/TestWindow.h"

#include <optional>

namespace
{

using namespace scene;

// Compares each component on its own, with room for the rounding of sines and cosines. A failure
// is reported at the lines in here and not at the caller's, so pass what wherever a test makes
// more than one comparison.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what = "")
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(Space, PositiveYawTurnsRightAndPositivePitchLooksDown)
{
    // Forward is +z, up is +y and right is +x. The last case fixes the order of the turns: a pitch
    // of 30 tips forward to (0, -0.5, 0.866), and the yaw of 90 then carries its z over to x. Were
    // the yaw done first, the pitch about x would leave forward at (1, 0, 0).
    const struct
    {
        float pitch, yaw, roll;
        Vec3 forward, up;
    } cases[] = {
        {0, 90, 0, {1, 0, 0}, {0, 1, 0}},
        {0, 180, 0, {0, 0, -1}, {0, 1, 0}},
        {90, 0, 0, {0, -1, 0}, {0, 0, 1}},
        {0, 0, 90, {0, 0, 1}, {-1, 0, 0}},
        {30, 90, 0, {0.8660254f, -0.5f, 0}, {0.5f, 0.8660254f, 0}},
    };
    for (const auto& c : cases)
    {
        const Quat q = Quat::Euler(c.pitch, c.yaw, c.roll);
        ExpectNear(q * Vec3::Forward(), c.forward, "forward");
        ExpectNear(q * Vec3::Up(), c.up, "up");
    }
}

TEST(Space, EulerAnglesGiveTheRotationBack)
{
    const Vec3 angles[] = {{10, 20, 30}, {-45, 170, -5}, {89, -120, 0}, {0, -179, 60}};
    for (const Vec3& a : angles)
    {
        const Quat q = Quat::Euler(a.x, a.y, a.z);
        const Vec3 back = q.EulerAngles();
        // The rotations are compared and not the angles, since different angles can describe the
        // same rotation, above all near a pitch of 90.
        EXPECT_LT(Quat::Angle(Quat::Euler(back.x, back.y, back.z), q), 0.05f) << a.x << " " << a.y << " " << a.z;
    }
    // Here the angles themselves must come back, so a yaw of -60 may not return as 300.
    ExpectNear(Quat::Euler(20, -60, 0).EulerAngles(), {20, -60, 0});
}

TEST(Space, LookRotationFacesTheTargetEvenStraightUp)
{
    // The directions need not have unit length: (3, -4, 12) is 13 long. The last two run along the
    // up axis, where up gives no hint of which way is right, and still a level right must be
    // found.
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {3, -4, 12}, {0, 1, 0}, {0, -5, 0}};
    for (const Vec3& d : directions)
    {
        const Quat q = Quat::LookRotation(d);
        ExpectNear(q * Vec3::Forward(), d.Normalized(), "forward");
        EXPECT_NEAR((q * Vec3::Right()).y, 0, 1e-4f) << "The horizon stays level";
    }
    // Without a direction there is nothing to face, and the result is the default rotation.
    EXPECT_EQ(Quat::LookRotation({}), Quat());
}

TEST(Mesh3D, EveryShapeDrawsTheSideItsNormalsFace)
{
    // The third and fourth points are the same. The four that differ make three stretches of two
    // triangles each, hence the 6 expected of the ribbon.
    const Vec3 points[] = {{0, 0, 0}, {0, 1, 5}, {3, 2, 10}, {3, 2, 10}, {6, 0, 12}};
    // The counts follow from the number of segments. A cylinder of 10 has 20 triangles round its
    // side and 10 in each cap; a cone of 10 has 10 on its side and 10 in its base. The sphere's 12
    // by 6 cells would give 144, less 24 because a cell that touches a pole needs one triangle and
    // not two.
    const struct
    {
        const char* name;
        Mesh3D mesh;
        size_t triangles;
    } shapes[] = {
        {"box", Mesh3D::Box({1, 2, 3}), 12},
        {"sphere", Mesh3D::Sphere(2, 12), 12 * 6 * 2 - 24},
        {"cylinder", Mesh3D::Cylinder(1, 3, 10), 40},
        {"cone", Mesh3D::Cone(1, 2, 10), 20},
        {"plane", Mesh3D::Plane(4, 2), 2},
        {"ring", Mesh3D::Ring(1, 2, 16), 32},
        {"quad", Mesh3D::Quad(1, 2), 2},
        {"ribbon, its repeated point dropped", Mesh3D::Ribbon(points, 0.5f), 6},
    };
    for (const auto& shape : shapes)
    {
        EXPECT_EQ(shape.mesh.triangleCount(), shape.triangles) << shape.name;
        for (size_t i = 0; i < shape.mesh.indices.size(); i += 3)
        {
            const Mesh3D::Vertex& a = shape.mesh.vertices[shape.mesh.indices[i]];
            const Mesh3D::Vertex& b = shape.mesh.vertices[shape.mesh.indices[i + 1]];
            const Mesh3D::Vertex& c = shape.mesh.vertices[shape.mesh.indices[i + 2]];
            // The order of a triangle's corners decides the side it is drawn from, and this
            // product points out of that side. It must agree with the normals, or the shape would
            // be lit on one side and seen from the other.
            const Vec3 facing = (b.position - a.position).Cross(c.position - a.position);
            // A triangle without area has no side to check, and its product would be only rounding
            // noise.
            if (facing.Length() < 1e-6f)
                continue;
            ASSERT_GT(facing.Dot(a.normal + b.normal + c.normal), 0) << shape.name << " triangle " << i / 3;
        }
    }
    EXPECT_TRUE(Mesh3D::Ribbon(std::span(points, 1), 1).empty()) << "One point makes no strip";
}

TEST(Mesh3D, AppendingMovesTurnsAndScalesAndAMirrorKeepsTheOutsideOut)
{
    Mesh3D mesh;
    // The scale comes first, then the turn, then the move. Turning after the move would carry the
    // quad to (0, 0, -10), and the check of x below would fail.
    mesh.Append(Mesh3D::Quad(2, 2), {10, 0, 0}, Quat::Euler(0, 90, 0), {1, 1, -1});
    ASSERT_EQ(mesh.triangleCount(), 2u);
    for (const Mesh3D::Vertex& vertex : mesh.vertices)
        EXPECT_NEAR(vertex.position.x, 10, 1e-4f) << "Turned to face along x";
    const Mesh3D::Vertex& a = mesh.vertices[mesh.indices[0]];
    const Vec3 facing = (mesh.vertices[mesh.indices[1]].position - a.position)
                            .Cross(mesh.vertices[mesh.indices[2]].position - a.position);
    // A z scale of -1 leaves the flat quad's corners where they are, so what counts is that
    // normals and corner order still agree. If just one of them were turned over, the product
    // would be negative.
    EXPECT_GT(facing.Dot(a.normal), 0);
}

// Gives each test a view of its own on the window's canvas. The window belongs to the base class,
// so it is made before the view and outlives it.
struct View : TestWindow
{
    void EndFrame() { machine.RunFrames(); }

    View3D view{window.canvas()};
};

TEST_F(View, ChildrenFollowTheirParentsThroughTheTree)
{
    const Object3D stand = Object3D::Create(view.root(), "stand");
    stand.SetPosition({10, 0, 0});
    stand.SetEulerAngles(0, 90, 0);
    stand.SetScale(2);
    const Model3D seat(stand, Mesh3D::Box({1, 1, 1}), {}, "seat");
    seat.SetPosition({0, 1, 3});

    EXPECT_EQ(seat.parent(), stand);
    EXPECT_FALSE(view.root().parent()) << "The view's own root is the top";
    ExpectNear(seat.position(), {0, 1, 3});
    // The parent's scale makes (0, 1, 3) into (0, 2, 6), its yaw of 90 turns that to (6, 2, 0),
    // and its position adds 10 to x.
    ExpectNear(seat.worldPosition(), {16, 2, 0});
    ExpectNear(seat.forward(), {1, 0, 0});

    // The world position has to be taken back through the parent's move, turn and scale before it
    // is stored, and LookAt likewise has to allow for the parent's yaw.
    seat.SetWorldPosition({10, 0, 4});
    ExpectNear(seat.worldPosition(), {10, 0, 4});
    seat.LookAt({10, 0, 0});
    ExpectNear(seat.forward(), {0, 0, -1});

    stand.SetVisible(false);
    // Hiding the parent leaves the child's own flag alone, so the child shows again when the
    // parent does.
    EXPECT_TRUE(seat.visible());
    EXPECT_FALSE(seat.visibleInHierarchy());
}

TEST_F(View, ADestroyedObjectsHandlesAreSafe)
{
    const Object3D stand = Object3D::Create(view.root());
    const Model3D seat(stand, Mesh3D::Box({1, 1, 1}), {});
    stand.Destroy();
    EXPECT_FALSE(stand);
    EXPECT_FALSE(seat) << "Its children go with it";
    // Calls on a handle whose object is gone do nothing, a read gives the zero value, and creating
    // a child under such a parent gives an empty handle.
    seat.SetPosition({1, 2, 3});
    seat.SetMesh(Mesh3D::Sphere(1));
    EXPECT_EQ(seat.position(), Vec3{});
    EXPECT_FALSE(Object3D::Create(stand));
}

TEST_F(View, TheCanvasSeesThroughTheCamera)
{
    window.Resize(1280, 720);
    const Camera3D camera = Camera3D::Perspective(view.root(), 90);
    view.SetCamera(camera);
    camera.SetPosition({0, 0, -10});

    const auto centre = view.ToCanvas({0, 0, 0});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 640, 0.01f);
    EXPECT_NEAR(centre->y, 360, 0.01f);
    // With a field of 90 degrees, the top edge is as far up as the point is ahead.
    const auto top = view.ToCanvas({0, 10, 0});
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->y, 0, 0.01f);
    EXPECT_GT(view.ToCanvas({1, 0, 0})->x, 640) << "Right is to the right";
    EXPECT_FALSE(view.ToCanvas({0, 0, -20})) << "Behind the camera";

    // The way back from ToCanvas: the ray starts at the camera and passes through (0, 10, 0),
    // which lies 10 up and 10 ahead of it, so its direction is (0, 1, 1) made unit length.
    const auto [start, direction] = view.RayFromCanvas(*top);
    ExpectNear(start, {0, 0, -10});
    ExpectNear(direction, Vec3{0, 1, 1}.Normalized());

    // The shift is a fraction of the canvas: 0.25 of 1280 is 320, which moves the centre from 640
    // to 960.
    camera.SetLensShift(0.25f, 0);
    EXPECT_NEAR(view.ToCanvas({0, 0, 0})->x, 960, 0.01f) << "A quarter of the width";

    // The size of 20 is the full height seen, so a point 10 up is at the top edge whatever its
    // depth.
    const Camera3D flat = Camera3D::Orthographic(view.root(), 20);
    view.SetCamera(flat);
    flat.SetPosition({0, 0, -100});
    EXPECT_NEAR(view.ToCanvas({0, 10, 50})->y, 0, 0.01f) << "Distance does not shrink it";
}

TEST_F(View, BillboardsTurnToTheCameraAtTheEndOfTheFrame)
{
    const Camera3D camera = Camera3D::Perspective(view.root());
    view.SetCamera(camera);
    camera.SetPosition({0, 20, -20});
    camera.LookAt({0, 0, 0});
    const Object3D field = Object3D::Create(view.root());
    // The parent is turned so that the billboards must undo its yaw. Copying the camera's rotation
    // into the local one would leave them 45 degrees off.
    field.SetEulerAngles(0, 45, 0);
    const Model3D sign(field, Mesh3D::Quad(1, 1), {.isLit = false}, "sign");
    const Model3D figure(field, Mesh3D::Quad(1, 2), {.isLit = false}, "figure");
    sign.SetBillboard(Model3D::Billboard::Facing);
    figure.SetBillboard(Model3D::Billboard::Upright);
    EndFrame();

    EXPECT_LT(Quat::Angle(sign.worldRotation(), camera.worldRotation()), 0.01f);
    ExpectNear(figure.worldRotation() * Vec3::Up(), Vec3::Up(), "upright");
    // The camera looks down at 45 degrees, along (0, -1, 1). An upright billboard takes only the
    // level part of that, so it faces (0, 0, 1) and does not lean.
    ExpectNear(figure.forward(), {0, 0, 1}, "facing away from the camera, as the camera does");
}

/// Resident memory in megabytes.
double ResidentMegabytes()
{
    return static_cast<double>(ResidentKilobytes()) / 1024;
}

TEST_F(View, AModelThatChangesEveryFrameKeepsItsMemory)
{
    const Texture3D spot = Texture3D::FromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 200));
    const Model3D trail(view.root(), Mesh3D::Ribbon(std::vector<Vec3>{{0, 0, 0}, {0, 1, 5}}, 1), {});
    const auto churn = [&](int frames) {
        for (int i = 0; i < frames; ++i)
        {
            std::vector<Vec3> points;
            // The ribbon grows from 1 point to 50 and starts over, so the meshes keep changing
            // size; a single point gives an empty mesh.
            for (int k = 0; k <= i % 50; ++k)
                points.push_back({0, static_cast<float>(k % 7), static_cast<float>(k)});
            trail.SetMesh(Mesh3D::Ribbon(points, 0.5f));
            trail.SetMaterial({.color = {1, 1, 1, 0.5f}, .texture = spot});
            EndFrame();
        }
    };
    // Six rounds of the 50 sizes let the memory settle before it is measured. A copy of the 16 kB
    // texture kept in each of the 1500 frames that follow would add over 23 MB, well past the
    // limit.
    churn(300);
    const double before = ResidentMegabytes();
    churn(1500);
    EXPECT_LT(ResidentMegabytes() - before, 10) << "Each frame's mesh and material replace the last";
}

TEST_F(View, DrawsAMarkerThatChangesItsPictureInTheSameMemory)
{
    if (!IsDrawn())
        GTEST_SKIP() << "The renderer keeps nothing of a model until it draws it";
    window.Resize(640, 360);
    view.SetCamera(Camera3D::Perspective(view.root(), 60));
    std::vector<Texture3D> looks;
    for (const uint8_t shade : {40, 120, 200})
        looks.push_back(Texture3D::FromPixels(32, 32, std::vector<uint8_t>(32 * 32 * 4, shade)));
    const Model3D marker(view.root(), Mesh3D::Quad(2, 2), {.isLit = false, .texture = looks[0]});
    marker.SetPosition({0, -1, 8});
    // Each step needs both calls: EndFrame finishes the scene's frame, and DrawFrame has the
    // renderer draw it, without which there would be nothing for it to keep.
    const auto draw = [&](int frames) {
        for (int i = 0; i < frames; ++i)
        {
            marker.SetMaterial({.isLit = false, .texture = looks[static_cast<size_t>(i) % looks.size()]});
            EndFrame();
            window.DrawFrame();
        }
    };
    draw(60);
    const long before = HeapKilobytes();
    draw(600);
    EXPECT_LT(HeapKilobytes() - before, 100) << "A change of picture leaves nothing behind in the renderer";

    // A picture painted for the one time, as each ball's marker is, is written into the texture that the marker has, so
    // the renderer binds nothing new; with a texture for each picture it kept more than 4 kB a picture. The first
    // pictures painted so may make what any later one uses as well, so only those after them are counted.
    constexpr int kFresh = 300;
    const auto drawFresh = [&] {
        for (int i = 0; i < kFresh; ++i)
        {
            // The shade wraps round after 255, but each pass still makes a new texture. No
            // variable holds it, so the marker's material alone can keep it alive.
            const auto shade = static_cast<uint8_t>(i);
            marker.SetMaterial(
                {.isLit = false, .texture = Texture3D::FromPixels(32, 32, std::vector<uint8_t>(32 * 32 * 4, shade))});
            EndFrame();
            window.DrawFrame();
        }
    };
    drawFresh();
    const long beforeFresh = HeapKilobytes();
    drawFresh();
    // The limit is 1 kB for each picture, while the pixels of one alone take 32 * 32 * 4 bytes, or
    // 4 kB.
    EXPECT_LT(HeapKilobytes() - beforeFresh, kFresh) << "A picture that nothing holds takes its texture with it";
}

TEST_F(View, DrawsMarkersThatGoBackAndForthAmongTheirPicturesInTheSameMemory)
{
    if (!IsDrawn())
        GTEST_SKIP() << "The renderer keeps nothing of a model until it draws it";
    window.Resize(640, 360);
    view.SetCamera(Camera3D::Perspective(view.root(), 60));
    // As an over's markers do: each takes one of a few badges that last the match, a new one each ball, while a
    // trail grows beside them.
    std::vector<Texture3D> looks;
    for (int i = 0; i < 8; ++i)
        looks.push_back(Texture3D::FromPixels(32, 32, std::vector<uint8_t>(32 * 32 * 4, static_cast<uint8_t>(30 * i))));
    std::vector<Model3D> markers;
    for (int i = 0; i < 6; ++i)
    {
        markers.emplace_back(view.root(), Mesh3D::Quad(1, 1), Material3D{.isLit = false, .texture = looks[0]});
        markers.back().SetPosition({static_cast<float>(i) - 2.5f, 1, 8});
    }
    const Model3D trail(view.root(), {}, {.color = {1, 1, 1, 0.9f}, .isLit = false});
    const auto bowl = [&](int balls) {
        for (int ball = 0; ball < balls; ++ball)
            for (int frame = 0; frame < 4; ++frame)
            {
                // The step of 3 gives the six markers different badges at any one time: on ball 0
                // they take 0, 3, 6, 1, 4 and 7. Each marker moves on by one badge a ball and so
                // has shown all eight after eight balls.
                for (size_t i = 0; i < markers.size(); ++i)
                    markers[i].SetMaterial(
                        {.isLit = false, .texture = looks[(static_cast<size_t>(ball) + i * 3) % looks.size()]});
                std::vector<Vec3> points;
                for (int k = 0; k <= frame + ball % 5; ++k)
                    points.push_back({0, static_cast<float>(k % 3), 6 + static_cast<float>(k)});
                trail.SetMesh(Mesh3D::Ribbon(points, 0.3f));
                EndFrame();
                window.DrawFrame();
            }
    };
    // Two full rounds of the badges. These 16 balls also cover each length of the trail, which
    // depends on the ball only through its remainder by 5.
    bowl(2 * static_cast<int>(looks.size()));
    const long before = HeapKilobytes();
    bowl(200);
    EXPECT_LT(HeapKilobytes() - before, 150) << "Once each marker has shown each badge, the renderer binds nothing new";
}

TEST_F(View, DrawsTheLatestPictureOfAModel)
{
    window.Resize(1280, 720);
    view.SetCamera(Camera3D::Perspective(view.root(), 60));
    const auto opaque = [](uint8_t green, int size = 16) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < size * size; ++i)
            rgba.insert(rgba.end(), {0, green, 0, 255});
        return Texture3D::FromPixels(size, size, std::move(rgba));
    };
    const Texture3D first = opaque(40);
    const Model3D marker(view.root(), Mesh3D::Box({2, 2, 2}), {.isLit = false, .texture = first});
    const Model3D other(view.root(), Mesh3D::Box({2, 2, 2}), {.isLit = false, .texture = first});
    marker.SetPosition({-2, 0, 10});
    other.SetPosition({2, 0, 10});
    // The first picture, then pictures that the marker takes in place, a same one again and one of another size.
    const Texture3D later = opaque(200);
    // The array holds its pictures to the end of the test, so going back to an earlier one means
    // taking up a texture that still exists.
    const struct
    {
        Texture3D picture;
        float green;
    } steps[] = {{first, 40}, {opaque(120), 120}, {later, 200}, {first, 40}, {later, 200}, {opaque(80, 8), 80}};
    for (const auto& step : steps)
    {
        marker.SetMaterial({.isLit = false, .texture = step.picture});
        EndFrame();
        // The check comes after the first change and frame, so that much is run even without a
        // display.
        if (!IsDrawn())
            GTEST_SKIP() << "Nothing is drawn without a display";
        // The boxes are 2 deep and centred at z 10, so the points are taken on their near faces,
        // at z 9.
        const std::vector<Tint> seen =
            window.ColorsAt({view.ToCanvas({-2, 0, 9}).value_or(Point{}), view.ToCanvas({2, 0, 9}).value_or(Point{})});
        EXPECT_NEAR(seen[0].g, step.green / 255, 0.05f) << step.green;
        EXPECT_NEAR(seen[1].g, 40.0f / 255, 0.05f) << "A model that shares the first picture keeps it";
    }
}

TEST_F(View, DrawsThePartOfAPictureThatAQuadShows)
{
    window.Resize(1280, 720);
    view.SetCamera(Camera3D::Perspective(view.root(), 60));
    // Two cells by two of eight pixels each, in rows from the top: red and green, then blue and white.
    const Tint cells[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    constexpr int kCell = 8;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 2 * kCell; ++y)
        for (int x = 0; x < 2 * kCell; ++x)
        {
            // Whole division finds the cell: pixel (9, 3) gives 0 * 2 + 1, the green one, and
            // pixel (3, 9) gives 1 * 2 + 0, the blue one.
            const Tint& cell = cells[y / kCell * 2 + x / kCell];
            rgba.insert(rgba.end(), {static_cast<uint8_t>(cell.r * 255), static_cast<uint8_t>(cell.g * 255),
                                     static_cast<uint8_t>(cell.b * 255), 255});
        }
    const Texture3D sheet = Texture3D::FromPixels(2 * kCell, 2 * kCell, std::move(rgba));
    std::vector<Point> centres;
    for (int i = 0; i < 4; ++i)
    {
        // The pixels run down from the top but v runs up from the bottom, so the upper two cells
        // have v 0.5 and the lower two 0.
        const TextureArea area{
            .u = 0.5f * static_cast<float>(i % 2), .v = i < 2 ? 0.5f : 0, .width = 0.5f, .height = 0.5f};
        const float x = 2.5f * static_cast<float>(i) - 3.75f;
        // The handle goes at the end of each pass, but the model stays in the view's tree and is
        // drawn below.
        const Model3D quad(view.root(), Mesh3D::Quad(2, 2, area), {.isLit = false, .texture = sheet});
        // A quad stands on its position: 2 high and placed at y -1, it has its middle at y 0,
        // where the colour is read.
        quad.SetPosition({x, -1, 10});
        EXPECT_EQ(quad.drawnTextureArea(), area) << i;
        centres.push_back(view.ToCanvas({x, 0, 10}).value_or(Point{}));
    }
    // The white cell once more, given a colour once made, as a marker takes its ball's: the colour tints the picture.
    std::vector<Tint> wanted(std::begin(cells), std::end(cells));
    wanted.push_back({1, 0.5f, 0});
    const Model3D tinted(view.root(), Mesh3D::Quad(2, 2, {.u = 0.5f, .v = 0, .width = 0.5f, .height = 0.5f}),
                         {.isLit = false, .texture = sheet});
    tinted.SetPosition({6.25f, -1, 10});
    tinted.SetColor(wanted.back());
    centres.push_back(view.ToCanvas({6.25f, 0, 10}).value_or(Point{}));
    EndFrame();
    if (!IsDrawn())
        GTEST_SKIP() << "Nothing is drawn without a display";
    const std::vector<Tint> seen = window.ColorsAt(centres);
    ASSERT_EQ(seen.size(), wanted.size());
    for (size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_NEAR(seen[i].r, wanted[i].r, 0.05f) << i;
        EXPECT_NEAR(seen[i].g, wanted[i].g, 0.05f) << i;
        EXPECT_NEAR(seen[i].b, wanted[i].b, 0.05f) << i;
    }
}

TEST_F(View, PicturesModelsAndViewsGoInAnyOrder)
{
    const auto picture = [](uint8_t shade) {
        return Texture3D::FromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, shade));
    };
    auto other = std::make_unique<View3D>(window.canvas());
    // Held as optionals so that each can be let go at a chosen moment, before or after the models
    // and the view that used it.
    std::optional<Texture3D> badge = picture(10), flag = picture(20);
    const Model3D marker(other->root(), Mesh3D::Quad(1, 1), {.texture = *badge});
    const Model3D board(other->root(), Mesh3D::Quad(1, 1), {.texture = *badge});
    EXPECT_EQ(other->statistics().draws, 2) << "The pictures' keepers are not the game's to count";
    EndFrame();
    // Shared, then one of its own shown once, then shared again.
    marker.SetMaterial({.texture = *flag});
    marker.SetMaterial({.texture = picture(30)});
    marker.SetMaterial({.texture = picture(40)});
    marker.SetMaterial({.texture = *badge});
    EndFrame();
    marker.Destroy();
    flag.reset();
    board.SetMaterial({.texture = picture(50)});
    EndFrame();
    board.SetMaterial({.texture = *badge});
    EndFrame();
    // The view goes while the badge is still held and the board still has a handle. The badge is
    // let go only afterwards, when no view is left that used it. The frames run in between give
    // any work put off until then its chance to fail.
    other.reset();
    EndFrame();
    badge.reset();
    EXPECT_FALSE(board);
    EndFrame();
}

TEST_F(View, StatisticsCountWhatIsShown)
{
    const Model3D crowd(view.root(), Mesh3D::Box({1, 1, 1}), {.color = {0.5f, 0.5f, 0.5f}}, "crowd");
    const Model3D ball(view.root(), Mesh3D::Sphere(0.1f, 8), {.isLit = false, .emissive = {1, 1, 1, 1}});
    crowd.SetInstances(std::vector<Instance3D>(100, Instance3D{.color = {1, 0, 0}}));
    EXPECT_EQ(crowd.instanceCount(), 100u);
    // All 100 instances are counted in the triangles but go out as one draw, which with the ball's
    // makes two.
    EXPECT_EQ(view.statistics().triangles, 12 * 100 + static_cast<int64_t>(ball.triangleCount()));
    EXPECT_EQ(view.statistics().draws, 2);

    // With no instances the model is drawn once, as itself, and does not vanish.
    crowd.SetInstances({});
    ball.SetVisible(false);
    EXPECT_EQ(view.statistics().triangles, 12);
    EXPECT_EQ(view.statistics().draws, 1);
}

TEST_F(View, TextFillsItsTextureAndPixelsAreReadFromTheTop)
{
    const Texture3D number = Texture3D::FromText({.text = "10", .width = 64, .height = 64, .color = {1, 1, 1}});
    ASSERT_TRUE(number);
    int inked = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            inked += number.PixelAt(x, y).a > 0.5f;
    // No size is given for the text, so it has to be fitted to the 64 by 64 texture; more than 409
    // of the 4096 pixels must be covered.
    EXPECT_GT(inked, 64 * 64 / 10) << "As large as fits";

    const Texture3D pixels = Texture3D::FromPixels(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    EXPECT_EQ(pixels.PixelAt(0, 0), Tint(1, 0, 0, 1));
    EXPECT_EQ(pixels.PixelAt(0, 1), Tint(0, 0, 1, 1));
    // Four pixels need 16 bytes, and with only 3 no texture is made.
    EXPECT_FALSE(Texture3D::FromPixels(2, 2, {1, 2, 3}));
}

}

namespace
{

TEST_F(View, DrawsTheGamesSpaceTheRightWayRound)
{
    window.Resize(1280, 720);
    const Camera3D camera = Camera3D::Perspective(view.root(), 60);
    view.SetCamera(camera);
    view.SetClearColor({0.5f, 0.5f, 0.5f});
    const Mesh3D box = Mesh3D::Box({2, 2, 2});
    // Each side has its own colour: red right, blue left, green above, and cyan below from the
    // instance. A picture mirrored sideways would swap red and blue, and one upside down would
    // swap green and cyan.
    const struct
    {
        Vec3 at;
        Tint color;
    } boxes[] = {{{4, 0, 10}, {1, 0, 0}}, {{-4, 0, 10}, {0, 0, 1}}, {{0, 3, 10}, {0, 1, 0}}};
    std::vector<Point> points;
    for (const auto& b : boxes)
    {
        Model3D(view.root(), box, {.color = b.color, .isLit = false}).SetPosition(b.at);
        points.push_back(view.ToCanvas(b.at).value_or(Point{}));
    }
    const Model3D crowd(view.root(), box, {.isLit = false});
    // The model stays at the origin with its default colour; the place and the cyan come from the
    // instance alone.
    crowd.SetInstances({{.position = {0, -3, 10}, .color = {0, 1, 1}}});
    points.push_back(view.ToCanvas({0, -3, 10}).value_or(Point{}));
    const Model3D number(view.root(), Mesh3D::Quad(2, 2),
                         {.isLit = false, .texture = Texture3D::FromText({.text = "7"})});
    number.SetPosition({0, -1, 8});
    EndFrame();
    Shoot("view3d");
    if (!IsDrawn())
        GTEST_SKIP() << "Nothing is drawn without a display";

    const std::vector<Tint> seen = window.ColorsAt(points);
    for (size_t i = 0; i < seen.size(); ++i)
    {
        // The points follow the order in which they were added: the three boxes, then the
        // instance.
        const Tint wanted = i < std::size(boxes) ? boxes[i].color : Tint(0, 1, 1);
        EXPECT_NEAR(seen[i].r, wanted.r, 0.1f) << i;
        EXPECT_NEAR(seen[i].g, wanted.g, 0.1f) << i;
        EXPECT_NEAR(seen[i].b, wanted.b, 0.1f) << i;
    }
}

}
