#include "engine/delivery/physics/BallCollisions.h"

#include <algorithm>
#include <cmath>

namespace engine::BallCollisions
{
namespace
{

using SimConstants::playerSize;
using SimConstants::Point;
using SimConstants::stumpsSize;

constexpr Fix stumpsVerticalRadius = stumpsSize.z / 2;
constexpr Fix stumpsHeight = stumpsSize.y;
constexpr Fix stumpBreakSpeedThreshold = 25;

constexpr int stumpsTableMask = 7;
constexpr std::array stumpsBreakThresholdModsTable = {0.5f, 3.5f, 1.0f, 5.0f, 1.5f, 2.5f, 2.0f, 3.0f};
constexpr std::array stumpsPenetrationRetentionsTable = {0.55f, 0.23f, 0.4f, 0.32f, 0.17f, 0.46f, 0.2f, 0.27f};
constexpr std::array stumpsReflectionTable = {0.59f, 0.37f, 0.62f, 0.42f, 0.48f, 0.33f, 0.51f, 0.56f};
constexpr std::array stumpsPenetrationScatterDirOffsetsTable = {
    Point(0, 0, 0.5f),     Point(0, 0, -0.5f), Point(0, 0, 0),        Point(0.5f, 0, 0.5f),
    Point(-0.5f, 0, 0.5f), Point(0, 0, 0),     Point(0.5f, 0, -0.5f), Point(-0.5f, 0, -0.5f)};

constexpr Fix playerWidthRadius = playerSize.x / 2;
constexpr Fix playerLengthRadius = playerSize.z / 2;
constexpr Fix playerHeight = playerSize.y;
constexpr Fix minPlayerDimension = std::min({playerWidthRadius, playerLengthRadius, playerHeight});
constexpr Fix maxPlayerDimension = std::max({playerWidthRadius, playerLengthRadius, playerHeight});
constexpr Fix playerCollisionReflection{0.25f};
constexpr Fix kSamplesPerPlayerDimension = 4;

/// Settles most steps cheaply, by the distance along the pitch alone. No rounding of the full tests spans the margin.
bool StaysWellClear(const FixVector3& origin, Fix radiusX, const FixVector3& previous, const FixVector3& position)
{
    constexpr Fix kMargin = 1;
    return FixMath::Abs(previous.x - origin.x) > FixMath::Abs(position.x - previous.x) + radiusX + kMargin;
}
static_assert(stumpsClearance == stumpsVerticalRadius + 1 && playerClearance >= playerLengthRadius + 1 &&
              playerClearance >= playerWidthRadius + 1);

/// The same test, in doubles.
bool StaysWellClear(Fix originX, Fix radiusX, double previousX, double positionX)
{
    constexpr double kMargin = 1;
    return std::abs(previousX - static_cast<double>(originX)) >
           std::abs(positionX - previousX) + static_cast<double>(radiusX) + kMargin;
}

/// True when every value is below 2^10 in size, where none of the player test's sums, squares and quotients comes near
/// the limits of `Fix`, and doubles hold every difference exactly.
bool AreNear(const FixVector3& a, const FixVector3& b, const FixVector3& c)
{
    constexpr double kMost = 0x1p10;
    const auto fits = [](const FixVector3& v) {
        return std::max({std::abs(static_cast<double>(v.x)), std::abs(static_cast<double>(v.y)),
                         std::abs(static_cast<double>(v.z))}) < kMost;
    };
    return fits(a) && fits(b) && fits(c);
}

/// Settles the player test when the step passes by: across the pitch, or over the ground further from his axis than
/// his larger half-axis and a sixteenth. Each point that the full test takes lies within a raw unit, on each axis, of
/// a point of the step: it is the start plus the step times a share of at most one. The nearest point of the step is
/// found in doubles: the step's share at it is a rounded quotient, off by far less than a millionth of a unit, and the
/// squared distance there is off by less still, so a squared distance above that bound leaves every point of the step
/// more than his larger half-axis and a sixteenth less a millionth from his axis. There its square over either half-
/// axis's square is above one, and the point is outside him, whatever its height.
bool PassesWellClearOfPlayer(const FixVector3& player, const FixVector3& previous, const FixVector3& position)
{
    const auto at = [](Fix value) { return static_cast<double>(value); };
    const double stepX = at(position.x) - at(previous.x), stepZ = at(position.z) - at(previous.z);
    const double awayX = at(player.x) - at(previous.x), awayZ = at(player.z) - at(previous.z);
    if (std::abs(awayZ) > std::abs(stepZ) + at(playerClearance))
        return true;

    const double squaredStep = stepX * stepX + stepZ * stepZ;
    const double share = squaredStep > 0 ? std::clamp((awayX * stepX + awayZ * stepZ) / squaredStep, 0.0, 1.0) : 0.0;
    const double offX = awayX - share * stepX, offZ = awayZ - share * stepZ;
    constexpr double kClear = static_cast<double>(std::max(playerWidthRadius, playerLengthRadius)) + 0x1p-4;
    return offX * offX + offZ * offZ > kClear * kClear;
}

/// True when the step starts further from the stumps across the pitch than its own length across and
/// `stumpsAcrossClearance`, with its ends and the stumps within 2^11 of the middle and the step shorter than 2^3 along
/// each axis of the ground: the whole test then finds no contact. In the scale that makes the stumps a unit circle,
/// with a, b and c the test's coefficients worked out exactly from the same values, every point of the step lies more
/// than 2.25 from the axis across the pitch, so c = |offset|^2 - 1 > 4.06. The test meets the stumps only where its
/// discriminant is not negative and its share lies from 0 to 1: then b^2 >= 4ac and |b| <= 2a, give or take the
/// roundings of the quotient, the root and the products, so c <= a, and a step whose a is below 4 finds nothing. For
/// a of 4 or more, the roundings of a, b and c (each below 2^-25) leave the share within 10^-5 of the exact -b / 2a,
/// so the line's nearest point to the axis lies beside the step, more than 2.2 from the axis, and
/// b^2 - 4ac = 4a (1 - its squared distance) is below -15a; the roundings of b^2 - 4ac are far less than that, so the
/// discriminant is negative. Within those sizes nothing in the test comes near the limits of `Fix` (a is 0 or at
/// least two raw units, since each of its terms is), so it cannot throw either; and doubles hold every difference.
bool PassesAcrossClearOfStumps(const FixVector3& stumpsOrigin, const FixVector3& previous, const FixVector3& position)
{
    constexpr double kMostPlace = 0x1p11, kMostStep = 0x1p3;
    const auto at = [](Fix value) { return static_cast<double>(value); };
    const double stepX = at(position.x) - at(previous.x), stepZ = at(position.z) - at(previous.z);
    if (!(std::max({std::abs(at(previous.x)), std::abs(at(previous.z)), std::abs(at(position.x)),
                    std::abs(at(position.z)), std::abs(at(stumpsOrigin.x)), std::abs(at(stumpsOrigin.z))}) <
              kMostPlace &&
          std::max(std::abs(stepX), std::abs(stepZ)) < kMostStep))
        return false;
    return std::abs(at(previous.z) - at(stumpsOrigin.z)) > std::abs(stepZ) + at(stumpsAcrossClearance);
}

FixVector3 EllipseNormal(const FixVector3& offset, Fix radiusX, Fix radiusZ)
{
    return FixVector3::Normalize({2 * offset.x / (radiusX * radiusX), 0, 2 * offset.z / (radiusZ * radiusZ)});
}

FixVector3 CalculateStumpsNormal(const FixVector3& stumpsOrigin, const FixVector3& contact)
{
    return EllipseNormal(contact - stumpsOrigin, stumpsVerticalRadius, stumpsHorizontalRadius);
}

FixVector3 CalculatePlayerCollisionNormal(const FixVector3& playerOrigin, const FixVector3& contact)
{
    return EllipseNormal(contact - playerOrigin, playerLengthRadius, playerWidthRadius);
}

FixVector3 Reflect(const FixVector3& velocity, const FixVector3& normal)
{
    return velocity - normal * (2 * FixVector3::Dot(velocity, normal));
}

/// Puts the ball back at the contact and sends it on with its new velocity, for a part of the step.
void Rebound(BallMotion& ball, const FixVector3& previous, const FixVector3& contact, const FixVector3& velocity,
             Fix deltaTime)
{
    const Fix stepLength = FixVector3::DistanceStraightLine(ball.position, previous);
    const Fix overshoot = FixVector3::DistanceStraightLine(ball.position, contact);
    const Fix fraction = stepLength <= 0 ? Fix::one : FixMath::Clamp01(overshoot / stepLength);
    ball.velocity = velocity;
    ball.position = contact + velocity * (deltaTime * (1 - fraction));
}

bool TryHitStumps(const FixVector3& stumps, const FixVector3& previous, Fix deltaTime, BallMotion& ball)
{
    const auto contact = TryGetCollisionPosWithStumps(stumps, previous, ball.position);
    if (contact)
        Rebound(ball, previous, *contact, ReflectOrBreak(ball.velocity, CalculateStumpsNormal(stumps, *contact)),
                deltaTime);
    return contact.has_value();
}

/// The first t in 0..1 that solves at² + bt + c = 0, after a fashion: the root of the discriminant is taken as a raw
/// value, which makes it tiny, so both solutions lie next to -b / 2a.
std::optional<Fix> SolveWithinStep(Fix a, Fix b, Fix c)
{
    const auto raw = [](Fix value) { return static_cast<double>(value.Raw()); };
    const double discriminant = raw(b) * raw(b) - 4 * raw(a) * raw(c);
    if (a == 0 || discriminant < 0)
        return std::nullopt;

    const Fix root = Fix::FromRaw(RoundHalfEven(std::sqrt(discriminant) * 0x1p-32));
    const Fix inverse = 1 / (a * 2);
    for (const Fix numerator : {-b - root, root - b})
        if (const Fix t = numerator * inverse; t >= 0 && t <= 1)
            return t;
    return std::nullopt;
}

}

bool ApplyStumpCollisions(const BallCollisionOptions& options, const FixVector3& previous, Fix deltaTime,
                          BallMotion& ball)
{
    using enum BallCollisionOptions::StumpCollision;
    // Nearly every step of a flight passes well clear of both sets of stumps. The full test gives the same early
    // answer, but only after a call.
    const auto hits = [&](const FixVector3& stumps) {
        return !StaysWellClear(stumps, stumpsVerticalRadius, previous, ball.position) &&
               TryHitStumps(stumps, previous, deltaTime, ball);
    };
    const bool hitBowlersEnd = options.stumpCollision == Enabled && hits(SimConstants::bowlerEndStumps);
    const bool hitStrikersEnd = options.stumpCollision != Disabled && hits(SimConstants::strikerEndStumps);
    return hitBowlersEnd || hitStrikersEnd;
}

bool PassesWellClearOfStumps(const BallCollisionOptions& options, double previousX, double positionX)
{
    using enum BallCollisionOptions::StumpCollision;
    const auto clear = [&](const FixVector3& stumps) {
        return StaysWellClear(stumps.x, stumpsVerticalRadius, previousX, positionX);
    };
    return (options.stumpCollision != Enabled || clear(SimConstants::bowlerEndStumps)) &&
           (options.stumpCollision == Disabled || clear(SimConstants::strikerEndStumps));
}

bool ApplyPlayerCollisions(const BallCollisionOptions& options, const FixVector3& previous, Fix deltaTime,
                           BallMotion& ball)
{
    bool collided = false;
    for (const FixVector3& player : options.playerCollisionPositions)
    {
        const auto contact = TryGetCollisionPosWithPlayer(player, previous, ball.position);
        if (!contact)
            continue;

        collided = true;
        if (options.playerCollisionsEnabled)
        {
            const FixVector3 reflected = Reflect(ball.velocity, CalculatePlayerCollisionNormal(player, *contact));
            Rebound(ball, previous, *contact, reflected * playerCollisionReflection, deltaTime);
        }
    }
    return collided;
}

std::optional<FixVector3> TryGetCollisionPosWithStumps(const FixVector3& stumpsOrigin, const FixVector3& previous,
                                                       const FixVector3& position)
{
    if (StaysWellClear(stumpsOrigin, stumpsVerticalRadius, previous, position) ||
        PassesAcrossClearOfStumps(stumpsOrigin, previous, position))
        return std::nullopt;
    return SolveContactWithStumps(stumpsOrigin, previous, position);
}

std::optional<FixVector3> SolveContactWithStumps(const FixVector3& stumpsOrigin, const FixVector3& previous,
                                                 const FixVector3& position)
{
    // A dot product in the scale that makes the stumps a unit circle.
    const auto scaledDot = [](const FixVector3& u, const FixVector3& v) {
        constexpr Fix kScaleX = 1 / (stumpsVerticalRadius * stumpsVerticalRadius);
        constexpr Fix kScaleZ = 1 / (stumpsHorizontalRadius * stumpsHorizontalRadius);
        return u.x * v.x * kScaleX + u.z * v.z * kScaleZ;
    };
    const FixVector3 step = position - previous;
    const FixVector3 offset = previous - stumpsOrigin;
    const auto t = SolveWithinStep(scaledDot(step, step), 2 * scaledDot(step, offset), scaledDot(offset, offset) - 1);
    if (!t)
        return std::nullopt;

    const FixVector3 contact = previous + step * *t;
    if (contact.y < stumpsOrigin.y || contact.y > stumpsOrigin.y + stumpsHeight)
        return std::nullopt;
    return contact;
}

std::optional<FixVector3> TryGetCollisionPosWithPlayer(const FixVector3& playerOrigin, const FixVector3& previous,
                                                       const FixVector3& position)
{
    // A step above him misses him: every point that the test takes lies between the step's ends.
    if (StaysWellClear(playerOrigin, playerLengthRadius, previous, position) ||
        (AreNear(playerOrigin, previous, position) &&
         (FixMath::Min(previous.y, position.y) > playerOrigin.y + playerHeight ||
          PassesWellClearOfPlayer(playerOrigin, previous, position))))
        return std::nullopt;
    return SampleContactWithPlayer(playerOrigin, previous, position);
}

std::optional<FixVector3> SampleContactWithPlayer(const FixVector3& playerOrigin, const FixVector3& previous,
                                                  const FixVector3& position)
{
    // A step that starts far from the player is tested at its two ends only.
    int steps = 1;
    if (const Fix distance = FixVector3::Distance(previous, playerOrigin); distance <= maxPlayerDimension * 2)
        steps =
            std::max(1, static_cast<int>(FixMath::Ceiling(distance / minPlayerDimension * kSamplesPerPlayerDimension)));

    for (int i = 0; i <= steps; ++i)
    {
        const FixVector3 sample =
            FixVector3::Lerp(previous, position, Fix(static_cast<float>(i) / static_cast<float>(steps)));
        const FixVector3 offset = sample - playerOrigin;
        const Fix ellipse = offset.z * offset.z / (playerWidthRadius * playerWidthRadius) +
                            offset.x * offset.x / (playerLengthRadius * playerLengthRadius);
        if (sample.y > playerOrigin.y + playerHeight || ellipse > 1)
            continue;

        // On the player's axis there is no direction in which to push the ball out.
        if (ellipse == 0)
            return sample;
        const Fix toEdge = 1 / FixMath::Sqrt(ellipse);
        return playerOrigin + FixVector3(offset.x * toEdge, sample.y, offset.z * toEdge);
    }
    return std::nullopt;
}

FixVector3 ReflectOrBreak(const FixVector3& velocity, const FixVector3& normal)
{
    const Fix speed = velocity.magnitude();
    const auto pick = [speed](const auto& table, int firstBit) {
        return table[(speed.Raw() >> firstBit) & stumpsTableMask];
    };

    if (speed <= stumpBreakSpeedThreshold * Fix(pick(stumpsBreakThresholdModsTable, 0)))
        return Reflect(velocity, normal) * Fix(pick(stumpsReflectionTable, 9));

    const FixVector3 direction =
        FixVector3::Normalize(velocity / speed + pick(stumpsPenetrationScatterDirOffsetsTable, 6));
    return direction * (speed * Fix(pick(stumpsPenetrationRetentionsTable, 3)));
}

}
