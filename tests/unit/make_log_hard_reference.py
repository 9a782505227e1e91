#!/usr/bin/env python3
# Makes log_hard_reference.inc: the inputs of tests/data/log-hard-cases.txt (the published worst
# cases of log in binary64) and of tests/data/log-fast-path-hard.txt (those hard for correct_log's
# fast path), each with the double nearest to its exact logarithm, from Python's decimal module at
# 70 digits. The hardest of them lie some 2^-113 (relative, about 10^-34) from a midpoint between
# two doubles, far above the 70-digit value's error, so rounding that value gives the right double.
# Run once: python3 make_log_hard_reference.py > log_hard_reference.inc
import os
from decimal import Decimal, getcontext

getcontext().prec = 70
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')


def inputs(name):
    with open(os.path.join(DATA, name), encoding='utf-8') as f:
        for line in f:
            if line.strip() and not line.startswith('#'):
                yield float.fromhex(line.split()[0])


print('// Made by make_log_hard_reference.py; do not edit.')
print('// list, x, the double nearest to log x')
for name, group in (('log-hard-cases.txt', 'published'), ('log-fast-path-hard.txt', 'fast_path')):
    print(f'// {name}')
    for x in inputs(name):
        if x == float('inf'):  # the published list ends with log(+inf) = +inf
            print(f'{{LogList::{group}, INFINITY, INFINITY}},')
            continue
        y = float(Decimal(x).ln())  # float() of a Decimal rounds to the nearest double
        print(f'{{LogList::{group}, {x.hex()}, {y.hex()}}},')
