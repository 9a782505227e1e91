#!/usr/bin/env bash
# The benchmark: builds the release programs with the benchmark's pieces (build/bench) and
# prints one table. Nothing is written into the repository outside build/bench; the work
# files go to a folder of their own there. Options: --runs N (wall-time runs per program, default
# 300); --check (only build, and check that the floors write the programs' bytes, as CI does: no timing).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
runs=300
check=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --check) check=1; shift ;;
    *) echo "usage: bench/run.sh [--runs N | --check]" >&2; exit 2 ;;
  esac
done

cd "$source_dir"
cmake --preset bench >/dev/null
cmake --build --preset bench -j 2 >/dev/null
build="$source_dir/build/bench"
boilcalc="$build/boilcalc/boilcalc"
compconv="$build/compconv/compconv"
work=$(mktemp -d "$build/run-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp examples/file1.txt examples/file2.txt "$work/"
cd "$work"

# Every program runs detached from any terminal (boilcalc then does not wait for a key),
# in the same plain environment.
run() { env -i LC_ALL=C.UTF-8 setsid -w "$@"; }

# Instructions of one run, counted by callgrind.
instructions() {
  local input=$1; shift
  run valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" <"$input" >/dev/null 2>"$work/callgrind.log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.log"
}

# Mean wall time of one run over $runs runs, in microseconds.
wall_us() {
  local input=$1; shift
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do run "$@" <"$input" >/dev/null; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}

# Wall time of one run, in microseconds: the best of $1 runs, the output into $3 (the last
# run's stays there). Started directly, without the detaching wrappers, whose own start-up
# would drown the smaller runs.
wall_best_into() {
  local tries=$1 input=$2 output=$3; shift 3
  local best=0 start end t
  for ((k = 0; k < tries; k++)); do
    start=$(date +%s%N)
    LC_ALL=C.UTF-8 "$@" <"$input" >"$output"
    end=$(date +%s%N)
    t=$(((end - start) / 1000))
    if [ "$best" = 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}
wall_best_us() {
  local tries=$1 input=$2; shift 2
  wall_best_into "$tries" "$input" /dev/null "$@"
}

# Peak resident memory of one run, in kB, with address-space randomisation off so that
# the pages the loader touches are the same from run to run.
# The least of three runs: now and then the kernel maps a few pages more around a fault.
peak_kb() {
  local input=$1; shift
  for _ in 1 2 3; do
    run setarch "$(uname -m)" -R "$build/tools/peak_rss" "$work/peak" "$@" <"$input" >/dev/null
    cat "$work/peak"
  done | sort -n | head -n 1
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '| %-58s | %14s | %14s | %8s |\n' "$@"; }

echo "1 4000 1.5 -8" >boilcalc.in
printf '1\n3\nNi 0.3\nC 0.05\nFe\n2\n2\nAl 30\nCu\n1\n2\nFe 0.5\nNi\n3\n' >compconv.in

# The floors write the same bytes, or the comparison means nothing.
cmp -s <(run "$boilcalc" <boilcalc.in) <(run "$build/bench/floor_boilcalc" <boilcalc.in) ||
  { echo "boilcalc and its floor differ" >&2; exit 1; }
cmp -s <(run "$compconv" <compconv.in) <(run "$build/bench/floor_compconv" <compconv.in) ||
  { echo "compconv and its floor differ" >&2; exit 1; }
awk 'BEGIN { srand(7); for (i = 0; i < 100000; i++) printf "%.6g 4000 1.5 -8\n", exp(log(0.01) + rand() * log(100)) }' >lines-boilcalc.in
awk 'BEGIN { srand(7); for (i = 0; i < 100000; i++) { x = rand() * 0.8; printf "Fe %.6g Cr %.6g Ni\n", x, rand() * (1 - x) * 0.9 } }' >lines-compconv.in
: >lines-none.in
cmp -s <(run "$boilcalc" - <lines-boilcalc.in) <(run "$build/bench/floor_boilcalc_lines" <lines-boilcalc.in) ||
  { echo "boilcalc - and its floor differ" >&2; exit 1; }
cmp -s <(run "$compconv" --to-wt - <lines-compconv.in) <(run "$build/bench/floor_compconv_lines" <lines-compconv.in) ||
  { echo "compconv --to-wt - and its floor differ" >&2; exit 1; }
# The dialogue's whole run on a table of the five elements its three conversions use, where
# the table's reading no longer hides the rest of the run.
mkdir -p five
paste file1.txt file2.txt | awk -F '\t' '$1 == "C" || $1 == "Al" || $1 == "Fe" || $1 == "Ni" || $1 == "Cu"' >five/table
cut -f 1 five/table >five/file1.txt
cut -f 2 five/table >five/file2.txt
(
  cd five
  cmp -s <(run "$compconv" <../compconv.in) <(run "$build/bench/floor_compconv" <../compconv.in) ||
    { echo "compconv and its floor differ on the five-element table" >&2; exit 1; }
)
if [ "$check" = 1 ]; then
  echo "bench: the benchmark builds, and its floors write the programs' bytes"
  exit 0
fi

echo "chemtools benchmark, $(date -u +%Y-%m-%d), $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)"
echo
row "measure" "ours" "floor" "ratio"
row "----------------------------------------------------------" "--------------" "--------------" "--------"

b_ours=$(instructions boilcalc.in "$boilcalc")
b_floor=$(instructions boilcalc.in "$build/bench/floor_boilcalc")
row "boilcalc, one run: instructions" "$b_ours" "$b_floor" "$(ratio "$b_ours" "$b_floor")"
c_ours=$(instructions compconv.in "$compconv")
c_floor=$(instructions compconv.in "$build/bench/floor_compconv")
row "compconv, sample table, 3 conversions: instructions" "$c_ours" "$c_floor" "$(ratio "$c_ours" "$c_floor")"
(
  cd five
  f_ours=$(instructions ../compconv.in "$compconv")
  f_floor=$(instructions ../compconv.in "$build/bench/floor_compconv")
  row "compconv, five-element table, 3 conversions: instructions" "$f_ours" "$f_floor" "$(ratio "$f_ours" "$f_floor")"
)
bw_ours=$(wall_us boilcalc.in "$boilcalc")
bw_floor=$(wall_us boilcalc.in "$build/bench/floor_boilcalc")
row "boilcalc, one run: wall time, us (mean of $runs)" "$bw_ours" "$bw_floor" "$(ratio "$bw_ours" "$bw_floor")"
cw_ours=$(wall_us compconv.in "$compconv")
cw_floor=$(wall_us compconv.in "$build/bench/floor_compconv")
row "compconv, 3 conversions: wall time, us (mean of $runs)" "$cw_ours" "$cw_floor" "$(ratio "$cw_ours" "$cw_floor")"

# Throughput from a redirected file: cost per conversion beyond a run that converts nothing.
printf '3\n' >conversions-0.in
for n in 1000 10000 100000; do
  awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) printf "1\n2\nFe 0.5\nNi\n"; printf "3\n" }' >"conversions-$n.in"
done
base_i=$(instructions conversions-0.in "$compconv")
base_t=$(wall_best_us 100 conversions-0.in "$compconv")
min_per=0
max_per=0
min_t=0
max_t=0
peaks=""
for n in 1000 10000 100000; do
  i=$(instructions "conversions-$n.in" "$compconv")
  t=$(wall_best_us $((100000 / n + 4)) "conversions-$n.in" "$compconv")
  per_i=$(((i - base_i) / n))
  per_t=$(awk -v t="$t" -v b="$base_t" -v n="$n" 'BEGIN { printf "%.2f", (t - b) / n }')
  peak=$(peak_kb "conversions-$n.in" "$compconv")
  peaks="$peaks $peak"
  row "compconv, $n conversions: instructions per conversion" "$per_i" "" ""
  row "compconv, $n conversions: wall time per conversion, us" "$per_t" "" ""
  row "compconv, $n conversions: peak memory, kB" "$peak" "" ""
  if [ "$min_per" = 0 ] || [ "$per_i" -lt "$min_per" ]; then min_per=$per_i; fi
  if [ "$per_i" -gt "$max_per" ]; then max_per=$per_i; fi
  min_t=$(awk -v a="$per_t" -v b="$min_t" 'BEGIN { print (b == 0 || a < b) ? a : b }')
  max_t=$(awk -v a="$per_t" -v b="$max_t" 'BEGIN { print (a > b) ? a : b }')
done
row "compconv: largest / smallest instructions per conversion" "$(ratio "$max_per" "$min_per")" "" ""
row "compconv: largest / smallest wall time per conversion" "$(ratio "$max_t" "$min_t")" "" ""
spread=$(echo "$peaks" | tr ' ' '\n' | sed '/^$/d' | sort -n | sed -n '1p;$p' | paste -sd' ' | awk '{ print $2 - $1 }')
row "compconv: peak memory, largest - smallest of the three, kB" "$spread" "" ""

# The command forms: 100,000 generated lines each (made above), against a plain C program
# that reads the same lines and prints the same bytes. Cost per line beyond a run of no lines.
per_line() {
  local input=$1; shift
  local none all
  none=$(instructions lines-none.in "$@")
  all=$(instructions "$input" "$@")
  echo $(((all - none) / 100000))
}
bl_ours=$(per_line lines-boilcalc.in "$boilcalc" -)
bl_floor=$(per_line lines-boilcalc.in "$build/bench/floor_boilcalc_lines")
row "boilcalc -, 100000 lines: instructions per line" "$bl_ours" "$bl_floor" "$(ratio "$bl_ours" "$bl_floor")"
# Each published form's lines beside the ln form's, all through the same safeguarded search;
# dippr101 with E = 2 (T·T) and with a fractional E (one exponential an evaluation).
awk 'BEGIN { srand(7); for (i = 0; i < 100000; i++) printf "%.6g 4.911 -9701\n", exp(log(1e-4) + rand() * log(1e4)) }' >lines-log10.in
awk 'BEGIN { srand(7); for (i = 0; i < 100000; i++) printf "%.6g 8.07131 1730.63 233.426\n", exp(log(10) + rand() * log(76)) }' >lines-antoine.in
awk 'BEGIN { srand(7); for (i = 0; i < 100000; i++) printf "%.6g 73.649 -7258.2 -7.3037 4.1653e-6 2\n", exp(log(1e3) + rand() * log(100)) }' >lines-dippr101.in
awk 'BEGIN { srand(7); for (i = 0; i < 100000; i++) printf "%.6g 70 -7000 -7 1e-3 0.7\n", exp(log(1e3) + rand() * log(100)) }' >lines-dippr101-e07.in
# 1-butanol as the handbook prints it: E = 6, as for many of its organic liquids.
awk 'BEGIN { srand(7); for (i = 0; i < 100000; i++) printf "%.6g 106.29 -9866.4 -11.655 1.0832e-17 6\n", exp(log(1e3) + rand() * log(100)) }' >lines-dippr101-e6.in
forms="log10 antoine dippr101 dippr101-e07 dippr101-e6"
# The options and the report's label of a form's lines.
form_options() {
  label="--form $1"
  case $1 in
    log10) options=(--form log10) ;;
    antoine) options=(--form antoine --unit mmHg --celsius) ;;
    dippr101) options=(--form dippr101 --unit Pa) ;;
    dippr101-e07) options=(--form dippr101 --unit Pa) label="--form dippr101 (E = 0.7)" ;;
    dippr101-e6) options=(--form dippr101 --unit Pa) label="--form dippr101 (E = 6)" ;;
  esac
}
for form in $forms; do
  form_options "$form"
  f_ours=$(per_line "lines-$form.in" "$boilcalc" "${options[@]}" -)
  row "boilcalc $label -, 100000 lines: instructions per line" "$f_ours" "ln: $bl_ours" "$(ratio "$f_ours" "$bl_ours")"
done
# A new equation on every line, as a table of substances is fed: 10,000 lines drawn over
# handbook-like coefficient ranges, each with its root at a drawn T0 for a drawn p (the draws
# are seeded: srand(21) for ln, 22 for dippr101 with a fractional E in (0.3, 1.9), 23 with a
# negative E in (-2.5, -0.5), 24 for the four-term log10). Cost per line: callgrind's count
# for the 10,000 lines less its count for the first line alone, over 9,999.
awk 'BEGIN { srand(21); for (i = 0; i < 10000; i++) { T = 300 + rand() * 1200; A = 3000 + rand() * 5000; B = -3 + rand() * 5; lp = log(0.01) + rand() * log(1e4); printf "%.6g %.6g %.4g %.8g\n", exp(lp), A, B, lp + A / T - B * log(T) } }' >new-ln.in
awk 'BEGIN { srand(22); for (i = 0; i < 10000; i++) { T = 250 + rand() * 400; B = -9000 + rand() * 5000; C = -10 + rand() * 5; E = 0.3 + rand() * 1.6; D = (0.1 + rand()) / exp(E * log(T)); A = log(1e5) - B / T - C * log(T) - D * exp(E * log(T)); printf "%.6g %.8g %.6g %.6g %.6g %.6g\n", exp(log(1e3) + rand() * log(100)), A, B, C, D, E } }' >new-dippr101-fractional.in
awk 'BEGIN { srand(23); for (i = 0; i < 10000; i++) { T = 250 + rand() * 400; B = -9000 + rand() * 5000; C = -10 + rand() * 5; E = -2.5 + rand() * 2; D = (0.05 + rand() * 0.45) / exp(E * log(T)); A = log(1e5) - B / T - C * log(T) - D * exp(E * log(T)); printf "%.6g %.8g %.6g %.6g %.6g %.6g\n", exp(log(1e3) + rand() * log(100)), A, B, C, D, E } }' >new-dippr101-negative.in
awk 'BEGIN { srand(24); for (i = 0; i < 10000; i++) { T = 500 + rand() * 2500; B = -40000 + rand() * 35000; C = -3 + rand() * 3; D = -1 + rand() * 2; A = -B / T - C * log(T) / log(10) - D * T / 1000; printf "%.6g %.8g %.6g %.4g %.4g\n", exp(log(1e-3) + rand() * log(1e3)), A, B, C, D } }' >new-log10.in
per_new_line() {
  local input=$1; shift
  local one all
  head -n 1 "$input" >"$work/first.in"
  one=$(instructions "$work/first.in" "$@")
  all=$(instructions "$input" "$@")
  echo $(((all - one) / 9999))
}
nl_ours=$(per_new_line new-ln.in "$boilcalc" -)
row "boilcalc -, 10000 new equations (srand 21): instructions per line" "$nl_ours" "" ""
for new in dippr101-fractional:22 dippr101-negative:23 log10:24; do
  name=${new%:*}
  case $name in
    log10) options=(--form log10) label="--form log10, four terms" ;;
    dippr101-fractional) options=(--form dippr101 --unit Pa) label="--form dippr101, fractional E" ;;
    dippr101-negative) options=(--form dippr101 --unit Pa) label="--form dippr101, negative E" ;;
  esac
  n_ours=$(per_new_line "new-$name.in" "$boilcalc" "${options[@]}" -)
  row "boilcalc $label, 10000 new equations (srand ${new#*:}): per line" "$n_ours" "ln: $nl_ours" "$(ratio "$n_ours" "$nl_ours")"
done
# The ln form at a high pressure against p = 1: the same line 100,000 times each.
awk 'BEGIN { for (i = 0; i < 100000; i++) print "1 4000 1.5 -8" }' >lines-p1.in
awk 'BEGIN { for (i = 0; i < 100000; i++) print "1000 4000 1.5 -8" }' >lines-p1000.in
p1_ours=$(per_line lines-p1.in "$boilcalc" -)
p1000_ours=$(per_line lines-p1000.in "$boilcalc" -)
row "boilcalc -, 100000 lines at p = 1000: instructions per line" "$p1000_ours" "p=1: $p1_ours" "$(ratio "$p1000_ours" "$p1_ours")"
cl_ours=$(per_line lines-compconv.in "$compconv" --to-wt -)
cl_floor=$(per_line lines-compconv.in "$build/bench/floor_compconv_lines")
row "compconv --to-wt -, 100000 lines: instructions per line" "$cl_ours" "$cl_floor" "$(ratio "$cl_ours" "$cl_floor")"
bt_ours=$(wall_best_us 5 lines-boilcalc.in "$boilcalc" -)
bt_floor=$(wall_best_us 5 lines-boilcalc.in "$build/bench/floor_boilcalc_lines")
row "boilcalc -, 100000 lines: wall time, us (best of 5)" "$bt_ours" "$bt_floor" "$(ratio "$bt_ours" "$bt_floor")"
ct_ours=$(wall_best_us 5 lines-compconv.in "$compconv" --to-wt -)
ct_floor=$(wall_best_us 5 lines-compconv.in "$build/bench/floor_compconv_lines")
row "compconv --to-wt -, 100000 lines: wall time, us (best of 5)" "$ct_ours" "$ct_floor" "$(ratio "$ct_ours" "$ct_floor")"

# The root finder alone.
"$build/bench/root_finder_benchmark" --benchmark_format=csv 2>/dev/null | tail -n +2 |
  while IFS=, read -r name _ real _ unit _; do
    name=${name//\"/}
    row "root finder ${name#solve/}: time per solve, $unit" "$(printf '%.1f' "$real")" "" ""
  done

# ---------------------------------------------------------------- compconv: formulas and sheets
# Compound compositions as chemists hold them: --to-mole - on 100,000 generated oxide
# compositions (5 to 10 components, wt% that leave a balance), and --sheet on 100,000 rows
# of a table with names, empty cells and bal. Cost per line beside the element lines mode
# above (the ratio column is to compconv --to-wt -'s instructions per line); every line must
# convert.
awk 'BEGIN {
  srand(11); split("SiO2 Al2O3 Na2O K2O CaO MgO Fe2O3 TiO2 B2O3 P2O5 ZnO BaO", oxide, " ")
  for (i = 0; i < 100000; i++) {
    n = 5 + int(rand() * 6); left = 100; line = ""
    for (k = 1; k < n; k++) { share = rand() * left / (n - k + 1); left -= share; line = line sprintf("%s %.4f ", oxide[k], share) }
    print line oxide[n]
  }
}' >oxides.in
awk 'BEGIN {
  srand(13); print "sample,SiO2,Al2O3,Na2O,K2O,CaO,MgO,Fe2O3,TiO2"
  for (i = 0; i < 100000; i++) {
    line = "g" i; left = 100
    for (k = 1; k <= 8; k++) {
      if (k == 1) { line = line ",bal"; continue }
      if (rand() < 0.2) { line = line ","; continue }
      share = rand() * 8; left -= share; line = line sprintf(",%.3f", share)
    }
    print line
  }
}' >sheet.in
printf 'sample,SiO2\n' >sheet-none.in
run "$compconv" --to-mole - <oxides.in >/dev/null || { echo "compconv --to-mole - left oxide lines unconverted" >&2; exit 1; }
run "$compconv" --to-mole --sheet <sheet.in >/dev/null || { echo "compconv --sheet left rows unconverted" >&2; exit 1; }
ox_ours=$(per_line oxides.in "$compconv" --to-mole -)
row "compconv --to-mole -, 100000 oxide lines: instructions per line" "$ox_ours" "" "$(ratio "$ox_ours" "$cl_ours")"
sh_none=$(instructions sheet-none.in "$compconv" --to-mole --sheet)
sh_all=$(instructions sheet.in "$compconv" --to-mole --sheet)
sh_ours=$(((sh_all - sh_none) / 100000))
row "compconv --to-mole --sheet, 100000 rows: instructions per row" "$sh_ours" "" "$(ratio "$sh_ours" "$cl_ours")"
ot_ours=$(wall_best_us 5 oxides.in "$compconv" --to-mole -)
row "compconv --to-mole -, 100000 oxide lines: wall time, us (best of 5)" "$ot_ours" "" ""
st_ours=$(wall_best_us 5 sheet.in "$compconv" --to-mole --sheet)
row "compconv --to-mole --sheet, 100000 rows: wall time, us (best of 5)" "$st_ours" "" ""

# ---------------------------------------------------------------- peers
# The same generated lines through what a chemist would otherwise script: boilcalc's forms
# against scipy.optimize.brentq on the same equations (bench/peer_boiling.py), compconv's
# lines and sheet against the same conversions with the periodictable library and the same
# atomic weights (bench/peer_composition.py). Wall time, the best of 3, ours and the peer
# writing to a file alike; the ratio is ours / the peer's. Each peer's answers must agree
# with ours (bench/peer_agreement.py). The composition lines' peers parse every formula of
# every line, as compconv does, and at about a millisecond a line they get the first 10,000
# lines (ours is timed on the same).
notes="$work/notes"
: >"$notes"
python_with() {
  local candidate
  for candidate in $(command -v -a python3 2>/dev/null) /usr/bin/python3 /usr/local/bin/python3; do
    if [ -x "$candidate" ] && "$candidate" -c "import $1" >/dev/null 2>&1; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}
peer_faults=0
# peer_row PEER LABEL TOLERANCE INPUT [--header] --ours COMMAND... --peer COMMAND...
peer_row() {
  local peer_name=$1 label=$2 tolerance=$3 input=$4; shift 4
  local header=()
  if [ "$1" = --header ]; then header=(--header); shift; fi
  local ours=() peer=()
  shift  # --ours
  while [ "$1" != --peer ]; do ours+=("$1"); shift; done
  shift
  peer=("$@")
  local t_ours t_peer
  t_ours=$(wall_best_into 3 "$input" "$work/ours.out" "${ours[@]}")
  t_peer=$(wall_best_into 3 "$input" "$work/peer.out" "${peer[@]}")
  row "vs $peer_name: $label: wall, us" "$t_ours" "$t_peer" "$(awk -v a="$t_ours" -v b="$t_peer" 'BEGIN { printf "%.3g", a / b }')"
  "$agreement_python" "$source_dir/bench/peer_agreement.py" "$label against $peer_name" "$tolerance" "$input" \
    "$work/ours.out" "$work/peer.out" "${header[@]}" --ours "${ours[@]}" --peer "${peer[@]}" >>"$notes" ||
    peer_faults=1
}

row "peers, best of 3 (floor column: the peer; ratio: ours/it)" "" "" ""
scipy_python=$(python_with scipy.optimize) || scipy_python=""
periodictable_python=$(python_with periodictable) || periodictable_python=""
if [ -n "$scipy_python" ]; then
  agreement_python=$scipy_python
  # Every form's root, the ln form's too, is closed to neighbouring doubles.
  peer_row brentq "boilcalc -, 100000 lines" 1e-9 lines-boilcalc.in \
    --ours "$boilcalc" - --peer "$scipy_python" "$source_dir/bench/peer_boiling.py" ln
  for form in $forms; do
    form_options "$form"
    peer_row brentq "boilcalc $label -, 100000 lines" 1e-9 "lines-$form.in" \
      --ours "$boilcalc" "${options[@]}" - --peer "$scipy_python" "$source_dir/bench/peer_boiling.py" "${form%-e*}"
  done
else
  echo "peers: boilcalc against scipy brentq skipped: no python3 here imports scipy (Debian: python3-scipy)" >>"$notes"
fi
if [ -n "$periodictable_python" ]; then
  agreement_python=$periodictable_python
  head -n 10000 lines-compconv.in >peer-compconv.in
  head -n 10000 oxides.in >peer-oxides.in
  peer_row periodictable "compconv --to-wt -, 10000 lines" 1e-9 peer-compconv.in \
    --ours "$compconv" --to-wt - --peer "$periodictable_python" "$source_dir/bench/peer_composition.py" --to-wt -
  peer_row periodictable "compconv --to-mole -, 10000 oxides" 1e-9 peer-oxides.in \
    --ours "$compconv" --to-mole - --peer "$periodictable_python" "$source_dir/bench/peer_composition.py" --to-mole -
  peer_row periodictable "compconv --sheet, 100000 rows" 1e-9 sheet.in --header \
    --ours "$compconv" --to-mole --sheet --peer "$periodictable_python" "$source_dir/bench/peer_composition.py" --to-mole --sheet
else
  echo "peers: compconv against periodictable skipped: no python3 here imports periodictable (Debian: python3-periodictable)" >>"$notes"
fi
echo
cat "$notes"
if [ "$peer_faults" != 0 ]; then
  echo "a peer's answers differ from ours beyond the tolerance" >&2
  exit 1
fi
