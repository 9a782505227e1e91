#!/usr/bin/env python3
# Makes exp_hard_reference.inc: the inputs of tests/data/exp-hard-cases.txt (published worst cases
# of exp in binary64) and of tests/data/exp-fast-path-hard.txt (those hard for correct_exp's fast
# path), each with the double nearest to its exact exponential, from Python's decimal module at 70
# digits. The hardest of them lie some 2^-113 (relative, about 10^-34) from a rounding boundary,
# far above the 70-digit value's error, so rounding that value gives the right double.
# Run once: python3 make_exp_hard_reference.py > exp_hard_reference.inc
import os
from decimal import Decimal, getcontext

getcontext().prec = 70
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')


def inputs(name):
    with open(os.path.join(DATA, name), encoding='utf-8') as f:
        for line in f:
            if line.strip() and not line.startswith('#'):
                yield float.fromhex(line.split()[0])


print('// Made by make_exp_hard_reference.py; do not edit.')
print('// list, x, the double nearest to exp x')
for name, group in (('exp-hard-cases.txt', 'published'), ('exp-fast-path-hard.txt', 'fast_path')):
    print(f'// {name}')
    for x in inputs(name):
        y = float(Decimal(x).exp())  # float() of a Decimal rounds to the nearest double
        print(f'{{ExpList::{group}, {x.hex()}, {y.hex()}}},')
