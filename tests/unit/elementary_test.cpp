// boilcalc's logarithm and exponential against reference values computed in higher precision
// (make_elementary_reference.py): every result is the double nearest to the exact value.
#include "elementary.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>

using namespace boilcalc;

namespace {

enum class Elementary {
    log,
    exp
};

struct Reference {
    Elementary function;
    double x;
    double nearest;
};

const Reference references[] = {
#include "elementary_reference.inc"
};

// The published worst cases of log in binary64, and inputs hard for the fast path's rounding
// test, with the nearest double to each logarithm (make_log_hard_reference.py).
enum class LogList {
    published,
    fast_path
};

struct LogReference {
    LogList list;
    double x;
    double nearest;
};

const LogReference log_hard_references[] = {
#include "log_hard_reference.inc"
};

// The same for exp: its published worst cases and the inputs hard for its fast path
// (make_exp_hard_reference.py).
enum class ExpList {
    published,
    fast_path
};

struct ExpReference {
    ExpList list;
    double x;
    double nearest;
};

const ExpReference exp_hard_references[] = {
#include "exp_hard_reference.inc"
};

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The same double, bit for bit (a zero's sign and a NaN included).
bool same_double(double a, double b)
{
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The logarithm's fast path against its slow path on inputs drawn three ways, and on both ends of
// every step of the fast path's table (x = 2^e z with z's bits from 0x3fe69c0000000000 on, steps
// of 2^43): wherever the fast path answers, it answers the nearest double.
TEST(CorrectRounding, LogFastPathAgreesWithTheSlowPath)
{
    std::mt19937_64 random(28);
    auto check = [](double x) {
        EXPECT_TRUE(same_double(correct_log(x), correct_log_exact(x))) << "log(" << std::hexfloat << x << ")";
    };
    for (int i = 0; i < 2000; ++i) {
        double bits;
        do {
            bits = std::bit_cast<double>(random() >> 1);
        } while (!(bits > 0) || std::isinf(bits));
        check(bits);
        double uniform = static_cast<double>(random() >> 11) * 0x1p-53;
        check(std::exp(std::log(1e-8) + uniform * std::log(1e16)));
        check(1 + (2 * uniform - 1) * std::ldexp(1.0, -1 - static_cast<int>(random() % 40)));
    }
    for (std::uint64_t step = 0; step <= 512; ++step) {
        for (std::uint64_t exponent : {std::uint64_t{0}, std::uint64_t{7} << 52, std::uint64_t{0x3f0} << 52}) {
            std::uint64_t start = 0x3fe69c0000000000 + (step << 43) - exponent;
            check(std::bit_cast<double>(start));
            check(std::bit_cast<double>(start - 1));
        }
    }
}

// The exponential's fast path against its slow path on inputs drawn over the whole range, in
// [-1, 1] and small, and on both sides of the edges between the fast path's steps (x at
// (n + 1/2) log 2 / 256, where the step's index changes and |r| is largest).
TEST(CorrectRounding, ExpFastPathAgreesWithTheSlowPath)
{
    std::mt19937_64 random(29);
    auto check = [](double x) {
        EXPECT_TRUE(same_double(correct_exp(x), correct_exp_exact(x))) << "exp(" << std::hexfloat << x << ")";
    };
    for (int i = 0; i < 3000; ++i) {
        double uniform = static_cast<double>(random() >> 11) * 0x1p-53;
        check(-745 + uniform * 1455);
        check(2 * uniform - 1);
        check((random() & 1 ? -1 : 1) * std::ldexp(1 + uniform, -1 - static_cast<int>(random() % 53)));
    }
    for (int n = -275000; n <= 262000; n += 997) {
        double edge = (n + 0.5) * (std::numbers::ln2 / 256);
        check(edge);
        check(std::nextafter(edge, -INFINITY));
        check(std::nextafter(edge, INFINITY));
    }
}

// Doubles between a and b, both finite and of one sign.
std::uint64_t doubles_apart(double a, double b)
{
    std::uint64_t x = std::bit_cast<std::uint64_t>(std::fabs(a));
    std::uint64_t y = std::bit_cast<std::uint64_t>(std::fabs(b));
    return x > y ? x - y : y - x;
}

// The search's estimates lie within two doubles of the correctly rounded values (one is the
// most seen), over the whole range, near 1 for the logarithm and near 0 for the exponential,
// subnormal arguments and results included; outside what they estimate they are the correct ones.
TEST(Estimates, LieWithinTwoDoublesOfTheCorrectlyRoundedValues)
{
    std::mt19937_64 random(30);
    for (int i = 0; i < 20000; ++i) {
        double uniform = static_cast<double>(random() >> 11) * 0x1p-53;
        double bits;
        do {
            bits = std::bit_cast<double>(random() >> 1);
        } while (!(bits > 0) || std::isinf(bits));
        for (double x : {bits, std::exp(-10 + 30 * uniform),
                         1 + (2 * uniform - 1) * std::ldexp(1.0, -1 - static_cast<int>(random() % 40))}) {
            EXPECT_LE(doubles_apart(estimated_log(x), correct_log(x)), 2u) << "log(" << std::hexfloat << x << ")";
        }
        for (double x :
             {-745 + uniform * 1455, (2 * uniform - 1) * std::ldexp(1.0, -static_cast<int>(random() % 60))}) {
            EXPECT_LE(doubles_apart(estimated_exp(x), correct_exp(x)), 2u) << "exp(" << std::hexfloat << x << ")";
        }
    }
    for (double x : {0.0, -1.0, inf, -inf, nan}) {
        EXPECT_TRUE(same_double(estimated_log(x), correct_log(x))) << "log(" << x << ")";
    }
    for (double x : {700.0, 709.7, 1000.0, -700.0, -745.2, -1000.0, inf, -inf, nan}) {
        EXPECT_TRUE(same_double(estimated_exp(x), correct_exp(x))) << "exp(" << x << ")";
    }
}

TEST(CorrectRounding, EveryReferenceValueIsTheNearestDouble)
{
    int log_cases = 0;
    int exp_cases = 0;
    for (const Reference& r : references) {
        bool is_log = r.function == Elementary::log;
        double fast = is_log ? correct_log(r.x) : correct_exp(r.x);
        double exact = is_log ? correct_log_exact(r.x) : correct_exp_exact(r.x);
        EXPECT_TRUE(same_double(fast, r.nearest))
            << (is_log ? "log(" : "exp(") << std::hexfloat << r.x << ") gave " << fast << ", not " << r.nearest;
        EXPECT_TRUE(same_double(exact, r.nearest))
            << "slow path: " << (is_log ? "log(" : "exp(") << std::hexfloat << r.x << ") gave " << exact;
        ++(is_log ? log_cases : exp_cases);
    }
    EXPECT_GT(log_cases, 5000);
    EXPECT_GT(exp_cases, 3000);
}

// The hardest inputs there are: each exact logarithm lies very near a midpoint between two doubles,
// where a fast path that trusts itself too far, or a slow path that is not exact enough, gives the
// neighbour. Every one through the whole function and through the slow path alone; each list
// must hold by itself.
void expect_nearest_logarithms(LogList list, std::size_t least)
{
    std::size_t cases = 0;
    int wrong = 0;
    for (const LogReference& r : log_hard_references) {
        if (r.list != list) continue;
        ++cases;
        double got = correct_log(r.x);
        double exact = correct_log_exact(r.x);
        bool right = same_double(got, r.nearest) && same_double(exact, r.nearest);
        if (!right && ++wrong <= 10) {
            ADD_FAILURE() << "log(" << std::hexfloat << r.x << ") gave " << got << " (slow path " << exact << "), not "
                          << r.nearest;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(cases, least);
}

// The worst cases of Lefèvre and Muller's search (tests/data/log-hard-cases.txt), all 6,748.
TEST(CorrectRounding, PublishedWorstCasesOfLogAreTheNearestDouble)
{
    expect_nearest_logarithms(LogList::published, 6748);
}

// Inputs whose logarithm lies within the fast path's error allowance of a midpoint
// (tests/data/log-fast-path-hard.txt, from find_log_fast_path_hard.py).
TEST(CorrectRounding, LogsHardForTheFastPathAreTheNearestDouble)
{
    expect_nearest_logarithms(LogList::fast_path, 60);
}

// The exponential's: every one through the whole function and through the slow path alone, each
// list by itself.
void expect_nearest_exponentials(ExpList list, std::size_t least)
{
    std::size_t cases = 0;
    int wrong = 0;
    for (const ExpReference& r : exp_hard_references) {
        if (r.list != list) continue;
        ++cases;
        double got = correct_exp(r.x);
        double exact = correct_exp_exact(r.x);
        bool right = same_double(got, r.nearest) && same_double(exact, r.nearest);
        if (!right && ++wrong <= 10) {
            ADD_FAILURE() << "exp(" << std::hexfloat << r.x << ") gave " << got << " (slow path " << exact << "), not "
                          << r.nearest;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(cases, least);
}

// The published worst cases of exp (tests/data/exp-hard-cases.txt), all 318.
TEST(CorrectRounding, PublishedWorstCasesOfExpAreTheNearestDouble)
{
    expect_nearest_exponentials(ExpList::published, 318);
}

// Inputs whose exponential lies within the fast path's error allowance of a midpoint, over the
// whole range, near zero and at the subnormal edge (tests/data/exp-fast-path-hard.txt, from
// find_exp_fast_path_hard.c).
TEST(CorrectRounding, ExpsHardForTheFastPathAreTheNearestDouble)
{
    expect_nearest_exponentials(ExpList::fast_path, 48);
}

struct Special {
    const char* name;
    Elementary function;
    double x;
    double result;
};

class SpecialValues : public testing::TestWithParam<Special> {};

TEST_P(SpecialValues, AreTheOnesTheHeaderNames)
{
    const Special& s = GetParam();
    double got = s.function == Elementary::log ? correct_log(s.x) : correct_exp(s.x);
    EXPECT_TRUE(same_double(got, s.result)) << std::hexfloat << got;
    double exact = s.function == Elementary::log ? correct_log_exact(s.x) : correct_exp_exact(s.x);
    EXPECT_TRUE(same_double(exact, s.result)) << std::hexfloat << exact;
}

INSTANTIATE_TEST_SUITE_P(Table, SpecialValues,
                         testing::Values(Special{"log_of_one", Elementary::log, 1.0, 0.0},
                                         Special{"log_of_zero", Elementary::log, 0.0, -inf},
                                         Special{"log_of_negative_zero", Elementary::log, -0.0, -inf},
                                         Special{"log_of_infinity", Elementary::log, inf, inf},
                                         Special{"log_of_negative", Elementary::log, -2.0, nan},
                                         Special{"log_of_negative_infinity", Elementary::log, -inf, nan},
                                         Special{"log_of_nan", Elementary::log, nan, nan},
                                         Special{"exp_of_zero", Elementary::exp, 0.0, 1.0},
                                         Special{"exp_of_negative_zero", Elementary::exp, -0.0, 1.0},
                                         Special{"exp_of_infinity", Elementary::exp, inf, inf},
                                         Special{"exp_of_negative_infinity", Elementary::exp, -inf, 0.0},
                                         Special{"exp_past_the_largest_double", Elementary::exp, 1000.0, inf},
                                         Special{"exp_below_the_smallest_double", Elementary::exp, -1000.0, 0.0},
                                         Special{"exp_of_nan", Elementary::exp, nan, nan},
                                         // The fast path's edge at the subnormals: a quarter of x in [-708.3978,
                                         // -708.3964] round wrong where its bound is off by one.
                                         Special{"exp_at_the_fast_paths_edge_to_the_subnormals", Elementary::exp,
                                                 -708.39777231504399, 0x0.ffa756a936495p-1022}),
                         [](const testing::TestParamInfo<Special>& p) { return std::string(p.param.name); });

}  // namespace
