#!/usr/bin/env bash
# run_target.sh keeps what a failing target found: a stand-in for a libFuzzer target that
# "crashes" writes its input where -artifact_prefix says and makes a folder in TMPDIR, as the
# compconv targets do. The finding must be kept in the build tree, named and shown in base64;
# the target's status must be the script's; and the folder in TMPDIR must not outlive the run.
# Then a real target with a planted fault (the second argument) whose report only
# UndefinedBehaviorSanitizer writes must fail its run, its finding kept, whether the run closes
# the target's descriptors (as CTest's runs do) or not.
#   run_target_test.sh work planted_fault_target
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(realpath -m "$1") planted=$2
rm -rf "$work"
mkdir -p "$work/seeds"
printf 'seed' > "$work/seeds/one"
cat > "$work/crashing_target" <<'TARGET'
#!/usr/bin/env bash
for argument; do
  case $argument in -artifact_prefix=*) prefix=${argument#-artifact_prefix=} ;; esac
done
mkdir "${TMPDIR:?run_target.sh sets TMPDIR}/chemtools-fuzz-stand-in"
printf 'Fe\0 0.5\n' > "${prefix}crash-0123"
echo "==1==ERROR: deadly signal"
exit 77
TARGET
chmod +x "$work/crashing_target"
status=0
bash "$here/run_target.sh" "$work/crashing_target" "$work/seeds" 1 "$work/run" > "$work/output" 2>&1 || status=$?
fail() { echo "FAIL: $*"; cat "$work/output"; exit 1; }
[ "$status" -eq 77 ] || fail "status $status, not the target's 77"
[ -f "$work/run/artifacts/crash-0123" ] || fail "the finding was not kept"
grep -qF "kept: $work/run/artifacts/crash-0123 (8 bytes)" "$work/output" || fail "the finding's path is not named"
grep -qxF "$(printf 'Fe\0 0.5\n' | base64 -w 76)" "$work/output" || fail "the finding's bytes are not shown in base64"
[ ! -e "$work/run/tmp" ] || fail "the target's temporary folder was left behind"

printf '1' > "$work/seeds/one"
printf '3' > "$work/seeds/three"
for mask in 3 0; do
  status=0
  bash "$here/run_target.sh" "$planted" "$work/seeds" 5 "$work/planted" "$mask" > "$work/output" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "the planted fault passed with -close_fd_mask=$mask"
  grep -q 'runtime error: index 4 out of bounds' "$work/output" || fail "no sanitizer report with -close_fd_mask=$mask"
  ls "$work/planted/artifacts/"crash-* > /dev/null 2>&1 || fail "no finding kept with -close_fd_mask=$mask"
done
rm -rf "$work"
echo "ok"
