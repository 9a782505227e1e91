#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on a copy of its seed corpus, in a folder of the build
# tree (the fourth argument), so that nothing is written into the repository or left in /tmp.
# Fails on any crash, leak, sanitizer report or timeout. The input that caused it is kept in the
# folder's artifacts/, whose path the log names, and shown in base64, so that CI's log alone is
# enough to reproduce it: base64 -d > crash, then run the target on that file. Last it says the
# coverage the run reached.
#   run_target.sh target seeds seconds work [close_fd_mask]
# The targets' own output goes to /dev/null (close_fd_mask 3, the default); libFuzzer and the
# sanitizers still write their reports to the log, and a report there fails the run whatever
# the target's status.
set -eu
target=$(realpath "$1") seeds=$(realpath "$2") seconds=$3 work=$4 mask=${5:-3}
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts" "$work/tmp"
cp "$seeds"/* "$work/corpus/"
cd "$work"
echo "fuzz findings of this run go to $work/artifacts/"
status=0
TMPDIR="$work/tmp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=abort_on_error=0 \
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -close_fd_mask="$mask" -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
  > "$work/log" 2>&1 || status=$?
tail -n 40 "$work/log"
rm -rf "$work/tmp" "$work/corpus"
for finding in "$work"/artifacts/*; do
  [ -f "$finding" ] || continue
  echo "kept: $finding ($(wc -c < "$finding") bytes), in base64:"
  base64 -w 76 "$finding"
  [ "$status" -ne 0 ] || status=1
done
if [ "$status" -eq 0 ] && grep -qE 'runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer' "$work/log"; then
  echo "a sanitizer report is in the log, though the target ended with status 0"
  status=1
fi
if [ "$status" -ne 0 ]; then
  echo "the fuzz target failed (status $status); its log: $work/log"
fi
coverage=$(grep -oE '(DONE|INITED) +cov: [0-9]+ ft: [0-9]+' "$work/log" | tail -n 1 | sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+)/\1 edges, \2 features/' || true)
echo "coverage after ${seconds} s: ${coverage:-not reported}"
exit "$status"
