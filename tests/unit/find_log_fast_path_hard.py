#!/usr/bin/env python3
# Finds inputs that are hard for the fast path of correct_log: doubles x whose exact logarithm lies
# within 2^-68 of the result (relative) from a midpoint between two doubles, where the fast path's
# rounding test must hand x to the slow path (`log_fast_error` in boilcalc/elementary.cpp). A fast
# path that answers such an x itself, from a value that errs by up to 2^-70.8, may give the wrong
# neighbour. Inputs are drawn three ways (any positive double, log-uniform over 10^-8 to 10^8, near
# 1), from a fixed seed; the nearer to a midpoint, the earlier a case is kept.
# Run once: python3 find_log_fast_path_hard.py > ../data/log-fast-path-hard.txt (some minutes)
import math
import random
import struct
import sys
from decimal import Decimal, getcontext
from multiprocessing import Pool

WANTED = 64
BATCH = 20000


def from_bits(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def draw(rng, way):
    if way == 0:
        while True:
            x = from_bits(rng.getrandbits(63))
            if x > 0 and math.isfinite(x):
                return x
    if way == 1:
        return math.exp(math.log(1e-8) + rng.random() * math.log(1e16))
    return 1 + (2 * rng.random() - 1) * 2.0 ** (-1 - rng.randrange(40))


def distance_to_midpoint(x):
    # |log x - the nearest midpoint| / |log x|, from 40 digits (far below 2^-68's 21 digits).
    getcontext().prec = 40
    y = Decimal(x).ln()
    m, e = math.frexp(abs(float(y)))  # |y| about m 2^e; the ulp is 2^(e - 53), or 2^-1074
    ulp = Decimal(2) ** max(e - 53, -1074)
    position = abs(y) / ulp
    fraction = position - int(position)
    return abs(fraction - Decimal('0.5')) * ulp / abs(y)


def search(seed):
    rng = random.Random(seed)
    found = []
    limit = Decimal(2) ** -68
    for i in range(BATCH):
        x = draw(rng, i % 3)
        if x == 1:
            continue
        d = distance_to_midpoint(x)
        if d < limit:
            found.append((d, x))
    return found


if __name__ == '__main__':
    found = []
    seed = 0
    with Pool(4) as pool:
        while len(found) < WANTED:
            for part in pool.map(search, range(seed, seed + 4)):
                found.extend(part)
            seed += 4
            print(f'{seed * BATCH} drawn, {len(found)} found', file=sys.stderr)
    first_fault = float.fromhex('0x1.b3c1f77a2d2eep-1')  # the input of a fault the suite once let pass
    found = sorted(found + [(distance_to_midpoint(first_fault), first_fault)])
    print('# Inputs of the natural logarithm that are hard for correct_log\'s fast path: the exact value of')
    print('# each lies within 2^-68 (relative) of a midpoint between two doubles, so that the fast path\'s')
    print('# rounding test must leave it to the slow path. Found by find_log_fast_path_hard.py in tests/unit/')
    print('# (a random search, fixed seeds); the distance to the midpoint, relative, after each input.')
    print('# 0x1.b3c1f77a2d2eep-1 is added to what the search finds: a fault once gave its neighbour.')
    for d, x in found:
        print(f'{x.hex()}\t2^{math.log2(d):.1f}')
