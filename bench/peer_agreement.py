"""Whether a peer's answers agree with ours, for the benchmark's report.

    python3 bench/peer_agreement.py LABEL TOLERANCE INPUT OURS PEER [--header] \
        --ours PROGRAM ARGUMENT... --peer PROGRAM ARGUMENT...

OURS and PEER hold the answers to INPUT's lines with six decimals, field by field (tabs,
commas or spaces between them; a field that is no number must be the same text). A line
agrees where its six-decimal texts are the same. The lines that differ are given again to
both programs with --full (with INPUT's first line before them where --header says it is a
sheet's header), and their full values must lie within TOLERANCE of each other and on the
two sides of a rounding boundary of the sixth decimal: the two answers are the same within
the tolerance, and only the last digit's rounding tells them apart.

Prints one line: the lines compared, those one apart in the sixth decimal at a rounding
boundary, and the largest difference of their full values. Exits 1 where an answer differs
by more than that, or the outputs do not have the same lines.
"""
import re
import subprocess
import sys

SEPARATORS = re.compile(r"[\t, ]+")


def fields(line):
    return [f for f in SEPARATORS.split(line.rstrip("\n")) if f != ""]


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def run_full(command, text):
    return subprocess.run(command, input=text, capture_output=True, text=True).stdout.splitlines()


def main():
    arguments = sys.argv[1:]
    try:
        label, tolerance, input_path, ours_path, peer_path = arguments[:5]
        rest = arguments[5:]
        header = "--header" in rest
        rest = [a for a in rest if a != "--header"]
        ours_command = rest[rest.index("--ours") + 1:rest.index("--peer")]
        peer_command = rest[rest.index("--peer") + 1:]
    except ValueError:
        raise SystemExit(__doc__)
    tolerance = float(tolerance)
    inputs = open(input_path, encoding="utf-8").read().splitlines()
    ours = open(ours_path, encoding="utf-8").read().splitlines()
    peer = open(peer_path, encoding="utf-8").read().splitlines()
    if len(ours) != len(peer) or len(ours) != len(inputs):
        print(f"{label}: the peer wrote {len(peer)} lines, ours {len(ours)}, for {len(inputs)}")
        return 1
    faults = []
    differing = []
    unlike = 0
    for index, (a, b) in enumerate(zip(ours, peer)):
        fa, fb = fields(a), fields(b)
        if len(fa) != len(fb) or any(number(x) is None and x != y for x, y in zip(fa, fb)):
            faults.append(f"line {index + 1}: {a!r} against {b!r}")
            unlike += 1
        elif a != b:
            differing.append(index)

    boundary = 0
    largest = 0.0
    if differing:
        start = 1 if header else 0
        rows = [i for i in differing if i >= start]
        text = "\n".join(([inputs[0]] if header else []) + [inputs[i] for i in rows]) + "\n"
        ours_full = run_full([ours_command[0], "--full"] + ours_command[1:], text)[start:]
        peer_full = run_full(peer_command + ["--full"], text)[start:]
        if len(ours_full) != len(rows) or len(peer_full) != len(rows):
            faults.append("the full values of the lines that differ could not be had")
            rows = []
        for i, x_line, y_line in zip(rows, ours_full, peer_full):
            line_faults = len(faults)
            for a, b, x_text, y_text in zip(fields(ours[i]), fields(peer[i]), fields(x_line), fields(y_line)):
                x, y = number(x_text), number(y_text)
                if x is None or y is None or a == b:
                    continue
                largest = max(largest, abs(x - y))
                if abs(x - y) > tolerance or f"{x:.6f}" != a or f"{y:.6f}" != b:
                    faults.append(f"line {i + 1}: {a} against {b} ({x_text} against {y_text})")
            if len(faults) == line_faults:
                boundary += 1
    within = f" (their full values within {largest:.2g})" if boundary else ""
    print(f"{label}: {len(ours)} lines, {len(ours) - len(differing) - unlike} the same to 6 decimals, "
          f"{boundary} one apart in the sixth at a rounding boundary{within}")
    for fault in faults[:5]:
        print(f"  {label}: differs (tolerance {tolerance:g}): {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
