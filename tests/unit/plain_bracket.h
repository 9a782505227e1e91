// The plain bracketing search, kept here as the tests' reference for the programs' one search:
// the T on the lowest rising part at which ln p(T) - ln p changes sign, to the nearest double,
// by doubling and halving to a bracket and bisection alone, from the correctly rounded curve.
#pragma once

#include <cmath>
#include <limits>

#include "bisection.h"
#include "elementary.h"
#include "vapour_equation.h"

using namespace boilcalc;

// The root, or not a number where no rising part reaches p.
inline double plain_bracket_root(const VapourEquation& e, double p)
{
    double ln_p = correct_log(p);
    auto f = [&](double T) { return ln_pressure(e, T) - ln_p; };
    RisingParts parts = rising_parts(e);
    for (int i = 0; i < parts.count; ++i) {
        double low = parts.low[i];
        double high = parts.high[i];
        // lo with f(lo) < 0: the part's start, or halvings down from its end (or from 1).
        double lo = low;
        if (low != 0) {
            if (f(low) == 0) return low;
            if (!(f(low) < 0)) continue;
        } else {
            lo = std::isfinite(high) ? high / 2 : 1.0;
            while (lo > 0 && !(f(lo) < 0)) lo /= 2;
            if (!(lo > 0)) continue;
        }
        // hi with f(hi) >= 0: the part's end, or doublings up from lo, the largest double last.
        double hi = high;
        if (std::isfinite(high)) {
            if (!(f(high) >= 0)) continue;
        } else {
            hi = lo * 2;
            while (std::isfinite(hi) && !(f(hi) >= 0)) hi *= 2;
            if (!std::isfinite(hi)) hi = std::numeric_limits<double>::max();
            if (!(f(hi) >= 0)) continue;
        }
        Neighbours last = bisect_to_neighbours(lo, hi, [&](double T) { return f(T) < 0; });
        return std::fabs(f(last.hi)) <= std::fabs(f(last.lo)) ? last.hi : last.lo;
    }
    return std::numeric_limits<double>::quiet_NaN();
}
