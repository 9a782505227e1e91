#!/usr/bin/env python3
# Makes elementary_exp_table.inc, the steps of correct_exp's fast path (see fast_exp in
# elementary.cpp): 2^(j/256) for j = 0 to 255 as two doubles, the first the double nearest to
# it and the second the double nearest to the rest, so that their sum is within 2^-106 of it
# (relative), from Python's decimal module at 90 digits.
# Run once: python3 make_exp_table.py > elementary_exp_table.inc
from decimal import Decimal, getcontext

getcontext().prec = 90
STEPS = 256
worst = Decimal(0)
for j in range(STEPS):
    v = (Decimal(2).ln() * j / STEPS).exp()
    hi = float(v)
    rest = v - Decimal(hi)
    lo = float(rest)
    worst = max(worst, abs(rest - Decimal(lo)) / v)
    print('    {%s, %s},  // %d' % (hi.hex(), lo.hex(), j))
assert worst < Decimal(2) ** -106
