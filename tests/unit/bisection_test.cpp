// The one bisection to the nearest double: where a test of doubles changes, whatever the
// signs and sizes of the ends, in at most 64 tests and never at the ends themselves.
#include "bisection.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <ostream>
#include <vector>

using namespace boilcalc;

namespace {

constexpr double LARGEST = std::numeric_limits<double>::max();
constexpr double SMALLEST = std::numeric_limits<double>::denorm_min();

std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// A search for the first double at or above `first_not_below`, between lo and hi.
struct ThresholdCase {
    double lo;
    double hi;
    double first_not_below;
};

class BisectionToNeighbours : public testing::TestWithParam<ThresholdCase> {};

TEST_P(BisectionToNeighbours, EndsOnTheTwoDoublesAroundTheChange)
{
    const ThresholdCase& k = GetParam();
    std::vector<double> tested;
    Neighbours found = bisect_to_neighbours(k.lo, k.hi, [&](double x) {
        tested.push_back(x);
        return x < k.first_not_below;
    });
    // Bit for bit, so that -0 and +0 are told apart.
    EXPECT_EQ(bits(found.hi), bits(k.first_not_below)) << std::hexfloat << found.hi;
    EXPECT_EQ(found.lo, std::nextafter(k.first_not_below, -INFINITY)) << std::hexfloat << found.lo;
    EXPECT_LE(tested.size(), 64U);
    for (double x : tested) {
        EXPECT_TRUE(x > k.lo && x < k.hi) << "tested outside the open interval: " << std::hexfloat << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BisectionToNeighbours,
                         testing::Values(ThresholdCase{0.5, 2, 1}, ThresholdCase{1, 1e10, 373.15},
                                         // Across the signs: negative doubles count downwards in their patterns.
                                         ThresholdCase{-1000, 1000, -273.15}, ThresholdCase{-1, 1, 1e-300},
                                         // x < 0 first fails at -0, the neighbour below +0.
                                         ThresholdCase{-LARGEST, LARGEST, -0.0},
                                         // The whole range of positive doubles, subnormals and the largest among them.
                                         ThresholdCase{SMALLEST, LARGEST, 1e-310},
                                         ThresholdCase{SMALLEST, LARGEST, LARGEST},
                                         ThresholdCase{SMALLEST, LARGEST, std::nextafter(SMALLEST, 1.0)},
                                         // Already neighbours: nothing is tested.
                                         ThresholdCase{1, std::nextafter(1.0, 2.0), std::nextafter(1.0, 2.0)}));

TEST(BisectionToNeighbours, FindsWhereAnyMonotoneTestChanges)
{
    // The square root of 2 from its square: the last double whose square is below 2 and the next.
    Neighbours root = bisect_to_neighbours(1, 2, [](double x) { return x * x < 2; });
    EXPECT_LT(root.lo * root.lo, 2.0);
    EXPECT_GE(root.hi * root.hi, 2.0);
    EXPECT_EQ(root.hi, std::nextafter(root.lo, 2.0));
    EXPECT_LE(std::fabs(root.hi - std::sqrt(2.0)), std::nextafter(1.0, 2.0) - 1.0);
}

TEST(HalfwayBetween, CountsTheDoublesNotTheirValues)
{
    EXPECT_EQ(halfway_between(1, 4), 2.0);  // as many doubles in [1, 2) as in [2, 4)
    EXPECT_EQ(halfway_between(-1, 1), 0.0);
    EXPECT_EQ(halfway_between(3, 3), 3.0);
    double h = halfway_between(1e-300, 1);
    EXPECT_GT(h, 1e-152);
    EXPECT_LT(h, 1e-148);
    // Neighbours have no double between them: the lower one is the halfway point.
    EXPECT_EQ(halfway_between(-SMALLEST, SMALLEST), -0.0);
    EXPECT_EQ(bits(halfway_between(-0.0, 0.0)), bits(-0.0));
}

}  // namespace
