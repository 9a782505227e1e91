#!/usr/bin/env python3
# A generated source is what its generator makes today: runs GENERATOR (a Python script) and
# compares its output, byte for byte, with the committed file.
# Usage: check_generated.py GENERATOR COMMITTED
import difflib
import subprocess
import sys

generator, committed = sys.argv[1], sys.argv[2]
made = subprocess.run([sys.executable, generator], check=True, capture_output=True).stdout
with open(committed, 'rb') as f:
    kept = f.read()
if made != kept:
    diff = difflib.unified_diff(kept.decode('utf-8', 'replace').splitlines(),
                                made.decode('utf-8', 'replace').splitlines(),
                                committed, generator + "'s output", lineterm='', n=1)
    for i, line in enumerate(diff):
        if i == 40:
            print('...')
            break
        print(line)
    print(f'{committed} is not what {generator} makes: run it again and commit its output')
    sys.exit(1)
print(f'{committed}: as {generator} makes it')
