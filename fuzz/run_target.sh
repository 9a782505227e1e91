#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on a copy of its seed corpus, so that nothing is
# written into the repository. Fails on any crash, leak, sanitizer report or timeout.
set -eu
target=$(realpath "$1") seeds=$(realpath "$2") seconds=$3
work=$(mktemp -d /tmp/chemtools-fuzz-run-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -close_fd_mask=3 -print_final_stats=1 "$work/corpus" 2>&1 | tail -n 40
exit "${PIPESTATUS[0]}"
