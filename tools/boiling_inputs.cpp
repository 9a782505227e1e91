// Writes N lines "p A B C" of realistic vapour-pressure inputs for `boilcalc --full -`, the
// same lines on every machine: a fixed seed, std::mt19937_64 (whose sequence the standard
// fixes) and this program's own mapping onto the ranges. Each line's root lies near a
// boiling temperature drawn between 100 K and 10^7 K, at a pressure between 10^-6 and 10 atm.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

std::mt19937_64 generator(28);

double uniform(double low, double high)  // from the top 53 bits of one draw
{
    return low + (high - low) * std::ldexp(static_cast<double>(generator() >> 11), -53);
}

}  // namespace

int main(int argc, char** argv)
{
    long lines = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    for (long i = 0; i < lines; ++i) {
        double p = std::pow(10.0, uniform(-6, 1));
        double A = uniform(500, 20000);
        double B = uniform(-5, 5);
        double T = std::pow(10.0, uniform(2, 7));
        double C = std::log(p) + A / T - B * std::log(T);
        std::printf("%.17g %.17g %.17g %.17g\n", p, A, B, C);
    }
    return 0;
}
