// Finds inputs that are hard for the fast path of correct_exp: doubles x whose exact exponential
// lies within 2^-78 of the result (relative) from a midpoint between two doubles, where the fast
// path's rounding test must hand x to the slow path (`fast_error` in boilcalc/elementary.cpp). A
// fast path that answers such an x itself, from a value that errs by up to 2^-80.3, may give the
// wrong neighbour. About one input in 2^24 is that hard, too few for a decimal library to find, so
// the search filters with __float128's expq (within 2^-112) and keeps the nearest; the reference
// values are then made with Python's decimal module (make_exp_hard_reference.py). Inputs are drawn
// four ways from fixed seeds: over the whole range, log-uniform in magnitude, in the window at the
// subnormal edge (results from 2^-1022 to 2^-1020, where the fast path's scaling starts), and
// x = ±(2m+1)·2^-k near zero, whose exponential 1 + x + x²/2 lies just off a midpoint.
// Build and run once, the four ways at once (some minutes):
//   cc -O2 find_exp_fast_path_hard.c -lquadmath -lm -o find
//   (./find header; for w in 0 1 2 3; do ./find $w > way-$w & done; wait; cat way-?) > ../data/exp-fast-path-hard.txt
#include <math.h>
#include <quadmath.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum {
    WANTED_PER_WAY = 12
};

static uint64_t state;
static uint64_t next_random(void)  // splitmix64
{
    uint64_t z = (state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}
static double uniform(void)
{
    return (next_random() >> 11) * 0x1p-53;
}

static double draw(int way)
{
    switch (way) {
    case 0: return -745.0 + uniform() * (709.7 + 745.0);
    case 1: {
        double x = ldexp(1.0, -50) * exp(uniform() * log(ldexp(1.0, 59)));
        return (next_random() & 1) ? -x : x;
    }
    case 2: return -708.4 + uniform() * 1.4;
    default: {
        double m = (double)(2 * (next_random() % 4096) + 1);
        double x = ldexp(m, -53 - (int)(next_random() % 8));
        return (next_random() & 1) ? -x : x;
    }
    }
}

// |exp x - the nearest midpoint| / exp x, for a normal result.
static double distance_to_midpoint(double x)
{
    __float128 y = expq((__float128)x);
    int e;
    frexpq(y, &e);  // y = f 2^e, 1/2 <= f < 1: the ulp is 2^(e - 53)
    __float128 position = ldexpq(y, 53 - e);
    __float128 fraction = position - floorq(position);
    return (double)(fabsq(fraction - 0.5Q) * ldexpq(1.0Q, e - 53) / y);
}

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const char* names[] = {"whole range", "log-uniform", "subnormal edge", "near zero"};
    if (strcmp(argv[1], "header") == 0) {
        printf("# Inputs of the exponential that are hard for correct_exp's fast path: the exact value of each\n"
               "# lies within 2^-78 (relative) of a midpoint between two doubles, so that the fast path's\n"
               "# rounding test must leave it to the slow path. Found by find_exp_fast_path_hard.c in tests/unit/\n"
               "# (a random search, fixed seeds, four ways of drawing); the distance to the midpoint, relative,\n"
               "# after each input, then the way it was drawn.\n");
        return 0;
    }
    {
        int way = atoi(argv[1]);
        state = 40 + (uint64_t)way;
        int found = 0;
        while (found < WANTED_PER_WAY) {
            double x = draw(way);
            if (x < -708.39) continue;  // results below 2^-1022: the slow path's alone
            double d = distance_to_midpoint(x);
            if (d < 0x1p-78) {
                printf("%a\t2^%.1f\t%s\n", x, log2(d), names[way]);
                ++found;
            }
        }
    }
    return 0;
}
