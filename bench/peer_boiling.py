"""The benchmark's peer for boilcalc's lines: the same vapour-pressure equations solved for T
with scipy.optimize.brentq, as a chemist would script it.

    python3 bench/peer_boiling.py FORM [--full] < lines

Reads lines of "p coefficient..." (p in the equation's own unit, the temperature in the
equation's own scale) and writes one T per line: with six decimals, or with --full as repr()
(the shortest text that reads back as the same double), for comparing the roots themselves.
FORM is ln, log10, antoine or dippr101, with the coefficients in the order the tables print
them (those not given are 0):

    ln        ln p = -A/T + B ln T + C
    log10     log10 p = A + B/T + C log10 T + D·10⁻³·T (the metal tables' D multiplies T/1000)
    antoine   log10 p = A - B/(T + C)
    dippr101  ln p = A + B/T + C ln T + D T^E

The root is bracketed from just above the lowest temperature of the domain (0, or -C for
antoine) to a high end doubled until p(T) passes p: the benchmark's equations rise with T
over the whole domain. A line without a root is written as nan.
"""
import math
import sys

from scipy.optimize import brentq

LN10 = math.log(10.0)


def residual_function(form, p, c):
    """f(T) = ln p(T) - ln p for one line's equation."""
    ln_p = math.log(p)
    a, b, cc, d, e = (c + [0.0] * 5)[:5]
    if form == "ln":
        return lambda t: (-a / t + b * math.log(t) + cc) - ln_p
    if form == "log10":
        return lambda t: LN10 * (a + b / t + cc * math.log10(t) + d * t / 1000) - ln_p
    if form == "antoine":
        return lambda t: LN10 * (a - b / (t + cc)) - ln_p
    if form == "dippr101":
        return lambda t: (a + b / t + cc * math.log(t) + d * t**e) - ln_p
    raise SystemExit(f"peer_boiling.py: unknown form {form}")


def domain_lowest(form, c):
    return -c[2] if form == "antoine" else 0.0


def boiling_temperature(form, p, c):
    f = residual_function(form, p, c)
    lowest = domain_lowest(form, c)
    low = lowest + 1e-6
    high = lowest + 1000.0
    while f(high) < 0:
        high = lowest + 2 * (high - lowest)
        if high > 1e12:
            return math.nan
    if f(low) > 0:
        return math.nan
    return brentq(f, low, high)


def main():
    arguments = sys.argv[1:]
    full = "--full" in arguments
    forms = [a for a in arguments if a != "--full"]
    if len(forms) != 1:
        raise SystemExit("usage: peer_boiling.py FORM [--full] < lines")
    form = forms[0]
    out = []
    for line in sys.stdin:
        fields = line.split()
        if not fields:
            out.append("")
            continue
        p = float(fields[0])
        c = [float(x) for x in fields[1:]]
        t = boiling_temperature(form, p, c)
        out.append(repr(t) if full else f"{t:.6f}")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
