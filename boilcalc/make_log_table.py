#!/usr/bin/env python3
# Makes elementary_log_table.inc, the steps of correct_log's fast path (see fast_log in
# elementary.cpp), with Python's decimal module at 90 digits, and checks the bounds that the
# error argument there uses: |u| < 2^-9.41 (so that u = z c - 1 is a double), and in the steps
# where c != 1, |u| < 1.003 |log z|.
# Run once: python3 make_log_table.py > elementary_log_table.inc
import math
import struct
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 90
STEP_BITS = 9
C_BITS = STEP_BITS + 1
OFFSET = 0x3fe69c0000000000  # z's bits in step i run from OFFSET + i * 2^43; 1 is in step 300


def from_bits(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def rounded_to_bits(v, b):  # v > 0 to b significant bits
    e = 0
    while v >= 2:
        v /= 2
        e += 1
    while v < 1:
        v *= 2
        e -= 1
    return Fraction(round(v * (1 << (b - 1))), 1 << (b - 1)) * Fraction(2) ** e


worst_u = 0
worst_ratio = 0
for i in range(1 << STEP_BITS):
    lo = Fraction(from_bits(OFFSET + i * (1 << (52 - STEP_BITS))))
    hi = Fraction(from_bits(OFFSET + (i + 1) * (1 << (52 - STEP_BITS))))
    c = Fraction(1) if i in (299, 300) else rounded_to_bits(2 / (lo + hi), C_BITS)
    u = max(abs(lo * c - 1), abs(hi * c - 1))
    worst_u = max(worst_u, u)
    if c != 1:
        worst_ratio = max(worst_ratio, float(u) / min(abs(math.log(lo)), abs(math.log(hi))))
    minus_log = -(Decimal(c.numerator) / Decimal(c.denominator)).ln()
    high = (minus_log * 2**42).to_integral_value() / 2**42
    print('    {%s, %s, %s},  // %d' % (float(c).hex(), float(high).hex(), float(minus_log - high).hex(), i))
assert float(worst_u) < 2**-9.41
assert worst_ratio < 1.003
