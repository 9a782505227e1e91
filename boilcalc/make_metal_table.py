#!/usr/bin/env python3
# Makes metal_table.inc, the vapour-pressure lines of the metallic elements that boilcalc
# --element and --list-elements use, from tests/data/metal-vapour-pressures.csv (its header
# names the source and how each line was checked). Each line's numbers are written as the
# data file prints them; an element's lines stand together, in order of temperature.
# Run once: python3 make_metal_table.py > metal_table.inc
import csv
import os

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, '..', 'tests', 'data', 'metal-vapour-pressures.csv')

with open(data, encoding='utf-8') as f:
    rows = list(csv.DictReader(line for line in f if not line.startswith('#')))

print('// Made by make_metal_table.py from tests/data/metal-vapour-pressures.csv: do not edit.')
print('// symbol, liquid, {A, B, C, D}, T_low, T_high, T_melt (as numbers, then as printed)')
seen = []
for row in rows:
    symbol = row['element']
    assert symbol.isalpha() and symbol[0].isupper() and len(symbol) <= 2, symbol
    assert row['state'] in ('solid', 'liquid'), row['state']
    if seen and seen[-1] != symbol:
        assert symbol not in seen, symbol + "'s lines do not stand together"
    if not seen or seen[-1] != symbol:
        seen.append(symbol)
    numbers = [row[k] for k in ('A', 'B', 'C', 'D', 'T_low', 'T_high', 'T_melt')]
    for n in numbers:
        float(n)
    assert float(row['T_low']) < float(row['T_high']), symbol
    print('    {"%s", %s, {%s, %s, %s, %s}, %s, %s, %s, "%s", "%s", "%s"},' %
          (symbol, 'true' if row['state'] == 'liquid' else 'false', *numbers, *numbers[4:]))
print('// %d elements, %d lines' % (len(seen), len(rows)))
