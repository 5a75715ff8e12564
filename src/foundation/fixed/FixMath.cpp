#include "foundation/fixed/FixMath.h"

#include <algorithm>
#include <array>

inline namespace foundation
{
namespace FixMath
{
namespace
{

constexpr Fix kQuarterTurn = PI >> 1;
constexpr int kSineSteps = 360;

/// The sine of 0 to 90 degrees in quarter degrees, truncated. Stored, so that no device's own sine has a say.
constexpr std::array<int64_t, kSineSteps + 1> kQuarterSine = {
    0,          18740270,   37480184,   56219384,   74957514,   93694217,   112429136,  131161915,  149892196,
    168619624,  187343842,  206064492,  224781220,  243493668,  262201480,  280904301,  299601773,  318293541,
    336979250,  355658543,  374331064,  392996459,  411654372,  430304448,  448946331,  467579667,  486204100,
    504819278,  523424844,  542020445,  560605726,  579180335,  597743917,  616296118,  634836586,  653364968,
    671880911,  690384062,  708874069,  727350580,  745813244,  764261708,  782695622,  801114634,  819518394,
    837906552,  856278758,  874634661,  892973912,  911296162,  929601063,  947888265,  966157421,  984408183,
    1002640203, 1020853134, 1039046629, 1057220343, 1075373928, 1093507041, 1111619334, 1129710463, 1147780085,
    1165827854, 1183853428, 1201856463, 1219836617, 1237793546, 1255726910, 1273636366, 1291521574, 1309382194,
    1327217884, 1345028307, 1362813122, 1380571991, 1398304576, 1416010539, 1433689543, 1451341252, 1468965330,
    1486561440, 1504129249, 1521668421, 1539178623, 1556659521, 1574110782, 1591532075, 1608923067, 1626283428,
    1643612826, 1660910933, 1678177418, 1695411953, 1712614210, 1729783861, 1746920580, 1764024039, 1781093915,
    1798129880, 1815131612, 1832098787, 1849031081, 1865928172, 1882789738, 1899615459, 1916405014, 1933158084,
    1949874349, 1966553491, 1983195192, 1999799137, 2016365008, 2032892491, 2049381270, 2065831032, 2082241463,
    2098612252, 2114943086, 2131233655, 2147483647, 2163692755, 2179860670, 2195987083, 2212071687, 2228114177,
    2244114247, 2260071592, 2275985909, 2291856894, 2307684246, 2323467662, 2339206843, 2354901489, 2370551301,
    2386155981, 2401715232, 2417228758, 2432696263, 2448117454, 2463492035, 2478819716, 2494100203, 2509333206,
    2524518435, 2539655601, 2554744416, 2569784591, 2584775842, 2599717883, 2614610428, 2629453195, 2644245901,
    2658988265, 2673680005, 2688320842, 2702910498, 2717448694, 2731935153, 2746369601, 2760751761, 2775081361,
    2789358128, 2803581788, 2817752073, 2831868712, 2845931436, 2859939978, 2873894071, 2887793448, 2901637847,
    2915427002, 2929160652, 2942838535, 2956460390, 2970025959, 2983534983, 2996987204, 3010382367, 3023720217,
    3037000499, 3050222962, 3063387352, 3076493421, 3089540917, 3102529592, 3115459200, 3128329495, 3141140230,
    3153891162, 3166582049, 3179212649, 3191782721, 3204292026, 3216740326, 3229127384, 3241452965, 3253716832,
    3265918753, 3278058496, 3290135830, 3302150524, 3314102350, 3325991080, 3337816488, 3349578349, 3361276439,
    3372910535, 3384480415, 3395985860, 3407426650, 3418802568, 3430113397, 3441358921, 3452538927, 3463653201,
    3474701532, 3485683710, 3496599526, 3507448771, 3518231240, 3528946727, 3539595027, 3550175939, 3560689261,
    3571134792, 3581512334, 3591821689, 3602062661, 3612235055, 3622338677, 3632373335, 3642338838, 3652234996,
    3662061621, 3671818525, 3681505523, 3691122431, 3700669065, 3710145243, 3719550786, 3728885514, 3738149249,
    3747341816, 3756463038, 3765512743, 3774490758, 3783396911, 3792231035, 3800992960, 3809682519, 3818299548,
    3826843881, 3835315357, 3843713815, 3852039093, 3860291034, 3868469481, 3876574278, 3884605270, 3892562305,
    3900445231, 3908253899, 3915988158, 3923647863, 3931232868, 3938743027, 3946178199, 3953538241, 3960823013,
    3968032377, 3975166195, 3982224332, 3989206653, 3996113026, 4002943318, 4009697399, 4016375142, 4022976419,
    4029501105, 4035949074, 4042320205, 4048614376, 4054831467, 4060971359, 4067033937, 4073019085, 4078926688,
    4084756634, 4090508812, 4096183113, 4101779428, 4107297651, 4112737678, 4118099404, 4123382727, 4128587546,
    4133713764, 4138761281, 4143730003, 4148619834, 4153430681, 4158162453, 4162815059, 4167388411, 4171882423,
    4176297007, 4180632081, 4184887562, 4189063368, 4193159421, 4197175642, 4201111955, 4204968285, 4208744558,
    4212440703, 4216056649, 4219592328, 4223047671, 4226422614, 4229717092, 4232931042, 4236064403, 4239117115,
    4242089121, 4244980364, 4247790788, 4250520340, 4253168969, 4255736623, 4258223255, 4260628816, 4262953261,
    4265196545, 4267358626, 4269439463, 4271439015, 4273357246, 4275194118, 4276949597, 4278623648, 4280216241,
    4281727345, 4283156930, 4284504971, 4285771441, 4286956316, 4288059573, 4289081192, 4290021153, 4290879438,
    4291656031, 4292350917, 4292964083, 4293495517, 4293945210, 4294313151, 4294599335, 4294803756, 4294926411,
    4294967296};

/// The turns that `Atan2` steps by: near the arctangents of 1, 1/2, 1/4 and so on, but not equal to them.
constexpr std::array<int64_t, 24> kCordicAngles = {3373259426, 1992616712, 1054143571, 534038892, 268550621, 134184343,
                                                   67117556,   33560284,   16780187,   8390094,   4195043,   2097521,
                                                   1048761,    524380,     262190,     131095,    65548,     32774,
                                                   16387,      8194,       4097,       2048,      1024,      512};

Fix SinLookup(Fix angle)
{
    const Fix position = angle / kQuarterTurn * kSineSteps;
    const int index = static_cast<int>(position);
    if (index >= kSineSteps)
        return Fix::FromRaw(kQuarterSine.back());
    return Lerp(Fix::FromRaw(kQuarterSine[index]), Fix::FromRaw(kQuarterSine[index + 1]), position - index);
}

/// Below this size neither coordinate can overflow in the steps: each step makes the larger of the two at most
/// 1 + 2^-step times as large, and one raw unit more for the shift's rounding, and the product of those factors over
/// all the steps is below 4.77, so that both stay below 2^63.
constexpr uint64_t kUncheckedTurnLimit = uint64_t{1} << 60;

constexpr uint64_t MagnitudeOf(int64_t raw)
{
    return raw < 0 ? -static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
}

/// Turns (x, y) onto the x axis in ever smaller steps, and adds them to `angle`.
Fix AddAngleOf(Fix x, Fix y, Fix angle)
{
    // The same steps on the raw values, with each one's direction as a mask rather than a branch, where nothing can
    // overflow: the angle is at most a quarter turn and moves by less than two in all, the coordinates are bounded
    // above. Adding (v ^ m) - m adds v where m is 0 and takes v away where m is all ones.
    if (MagnitudeOf(x.Raw()) < kUncheckedTurnLimit && MagnitudeOf(y.Raw()) < kUncheckedTurnLimit)
    {
        int64_t rawX = x.Raw(), rawY = y.Raw(), rawAngle = angle.Raw();
        for (int step = 0; step < std::ssize(kCordicAngles); ++step)
        {
            const int64_t down = rawY > 0 ? 0 : -1;
            const int64_t shiftX = rawY >> step;
            const int64_t shiftY = rawX >> step;
            rawX += (shiftX ^ down) - down;
            rawY -= (shiftY ^ down) - down;
            rawAngle += (kCordicAngles[step] ^ down) - down;
        }
        return Fix::FromRaw(rawAngle);
    }

    for (int step = 0; step < std::ssize(kCordicAngles); ++step)
    {
        const Fix turn = Fix::FromRaw(kCordicAngles[step]);
        const Fix shiftX = y >> step;
        const Fix shiftY = x >> step;
        // Subtracting is not adding the negation: the lowest value is its own negation, and overflows only one way.
        if (y > 0)
        {
            x += shiftX;
            y -= shiftY;
            angle += turn;
        }
        else
        {
            x -= shiftX;
            y += shiftY;
            angle -= turn;
        }
    }
    return angle;
}

}

Fix Min(std::span<const Fix> values)
{
    return values.empty() ? Fix::zero : std::ranges::min(values);
}

Fix Max(std::span<const Fix> values)
{
    return values.empty() ? Fix::zero : std::ranges::max(values);
}

Fix Sin(Fix radians)
{
    Fix angle = radians % TWO_PI;
    if (angle < 0)
        angle += TWO_PI;

    if (angle <= kQuarterTurn)
        return SinLookup(angle);
    if (angle <= PI)
        return SinLookup(PI - angle);
    if (angle <= PI + kQuarterTurn)
        return -SinLookup(angle - PI);
    return -SinLookup(TWO_PI - angle);
}

Fix Cos(Fix radians)
{
    return Sin(radians + kQuarterTurn);
}

Fix Atan2(Fix y, Fix x)
{
    if (x == 0)
        return Sign(y) * kQuarterTurn;
    if (x > 0)
        return AddAngleOf(x, y, 0);
    return y < 0 ? AddAngleOf(-y, x, -kQuarterTurn) : AddAngleOf(y, -x, kQuarterTurn);
}

Fix Asin(Fix value)
{
    const Fix sine = Clamp(value, -1, 1);
    return Atan2(sine, Sqrt(1 - sine * sine));
}

Fix Acos(Fix value)
{
    const Fix cosine = Clamp(value, -1, 1);
    return Atan2(Sqrt(1 - cosine * cosine), cosine);
}

}
}
