#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on a copy of its seed corpus, in a folder of the build
# tree (the fourth argument), so that nothing is written into the repository or left in /tmp.
# Fails on any crash, leak, sanitizer report or timeout. The input that caused it is kept in the
# folder's artifacts/, whose path the log names, and shown in base64, so that CI's log alone is
# enough to reproduce it: base64 -d > crash, then run the target on that file.
set -eu
target=$(realpath "$1") seeds=$(realpath "$2") seconds=$3 work=$4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts" "$work/tmp"
cp "$seeds"/* "$work/corpus/"
cd "$work"
echo "fuzz findings of this run go to $work/artifacts/"
status=0
TMPDIR="$work/tmp" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
  > "$work/log" 2>&1 || status=$?
tail -n 40 "$work/log"
rm -rf "$work/tmp" "$work/corpus"
for finding in "$work"/artifacts/*; do
  [ -f "$finding" ] || continue
  echo "kept: $finding ($(wc -c < "$finding") bytes), in base64:"
  base64 -w 76 "$finding"
done
if [ "$status" -ne 0 ]; then
  echo "the fuzz target failed (status $status); its log: $work/log"
fi
exit "$status"
