#!/usr/bin/env python3
# Makes elementary_reference.inc: inputs of correct_log and correct_exp with the double nearest
# to the exact result, from Python's decimal module at 60 digits (both functions are correctly
# rounded there, and no logarithm or exponential of a double lies within 10^-40 of a midpoint
# between doubles, so rounding the 60-digit value again gives the right double).
# Run once: python3 make_elementary_reference.py > elementary_reference.inc
import random
import struct
from decimal import Decimal, getcontext

getcontext().prec = 60
rng = random.Random(28)


def from_bits(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def bits(x):
    return struct.unpack('<Q', struct.pack('<d', x))[0]


def next_up(x):
    return from_bits(bits(x) + 1) if x >= 0 else -from_bits(bits(-x) - 1)


def next_down(x):
    return -next_up(-x)


def around(x, n):
    """x and its n neighbours on each side."""
    out, lo, hi = [x], x, x
    for _ in range(n):
        lo, hi = next_down(lo), next_up(hi)
        out += [lo, hi]
    return out


def uniform_positive():
    return from_bits(rng.randrange(1, 0x7ff0000000000000))


def uniform(a, b):
    return a + (b - a) * rng.random()


log_cases = {
    # hard cases for rounding: logarithms that lie near a double or a midpoint
    'hard': [float.fromhex(h) for h in ('0x1.62a88613629b6p+678', '0x1.ea71d85cee020p-509',
                                        # found by a search: within 2^-22 ulp of a midpoint
                                        '0x1.4374bf15616d9p-597', '0x1.cccde1222a428p+997', '0x1.3c9912d8c9ab9p-99', '0x1.736b6b9f897a8p+900', '0x1.c4733d309cd3bp-386', '0x1.2db8943207a47p-688')],
    # subnormals, the normal range's ends, 1 and its neighbours, the reduction's edge at sqrt 2
    'edges': [from_bits(1), from_bits(2), from_bits(3), from_bits(0x000fffffffffffff),
              from_bits(0x0010000000000000), from_bits(0x7fefffffffffffff)]
             + around(1.0, 8)[1:] + around(2 ** 0.5, 3) + around(2 ** -0.5, 3)
             + [2.718281828459045, 10.0, 0.1, 3.0, 1e-300, 1e300],
    'powers of two': [2.0 ** k for k in range(-1074, 1024) if k != 0],
    'uniform in the bits': [uniform_positive() for _ in range(3000)],
    'in [1/2, 2]': [uniform(0.5, 2.0) for _ in range(1000)],
    'pressures and temperatures': [10 ** uniform(-8, 8) for _ in range(1000)],
}
# Results where the rounded exponential changes: to infinity past the largest double, from
# normal to subnormal, from 2 to 1 and from 1 to 0 times the smallest subnormal.
threshold_results = [(2 - Decimal(2) ** -53) * Decimal(2) ** 1023, (1 - Decimal(2) ** -53) * Decimal(2) ** -1022,
                     Decimal(3) * Decimal(2) ** -1075, Decimal(2) ** -1075]
exp_cases = {
    # hard cases: exp of the known worst case, and of k 2^-53, whose results lie 2^-107 k^2
    # from a midpoint
    'hard': [float.fromhex(h) for h in ('0x1.9e9cbbfd6080bp-31',
                                        # found by a search: within 2^-22 ulp of a midpoint
                                        '-0x1.61baabe337068p+8', '-0x1.98ff49fd067d3p+8', '0x1.25c8ff22ceb1p+9', '0x1.c18e4daa2164p+4', '-0x1.0385920e275f4p+9', '0x1.5231d1501ce08p+8', '0x1.3b42e058d6f7p+9', '-0x1.303d435a293c1p+8')]
            + [k * 2.0 ** -53 for k in range(1, 16)] + [-k * 2.0 ** -54 for k in range(2, 16)]
            + around(2.0 ** -54, 2)[1:] + around(-2.0 ** -54, 2)[1:],
    # overflow: the largest input with a finite result and its neighbours; the results that
    # turn subnormal and the ones that round to the smallest subnormal or to zero
    'edges': [y for t in threshold_results for y in around(float(t.ln()), 3)]
             + [709.0, 710.0, -708.0, -745.0, -745.5, -746.0, 1.0, -1.0, 0.5, 2.0 ** -30, -2.0 ** -30]
             + [k * 0.6931471805599453 for k in range(-1070, 1024, 37)],
    'uniform over the finite results': [uniform(-746.0, 710.0) for _ in range(3000)],
    'in [-1, 1]': [uniform(-1.0, 1.0) for _ in range(500)],
    'small': [rng.choice((-1, 1)) * 2.0 ** uniform(-53.9, 0) for _ in range(500)],
}

print('// Made by make_elementary_reference.py; do not edit.')
print('// function, x, the double nearest to the exact result')
for name, groups in (('log', log_cases), ('exp', exp_cases)):
    for group, xs in groups.items():
        print(f'// {name}: {group}')
        for x in xs:
            d = Decimal(x)
            exact = d.ln() if name == 'log' else d.exp()
            y = float(exact)  # correctly rounded from the decimal string
            print(f'{{Elementary::{name}, {x.hex()}, {y.hex() if y != float("inf") else "INFINITY"}}},')
