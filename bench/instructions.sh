#!/usr/bin/env bash
# instructions.sh PROGRAM SUBJECT FLOOR [MIN_TIME]
# Instructions per iteration of two benchmarks of one bench program under callgrind, and the
# subject's ratio to its floor: figures that a machine busy with other work leaves unchanged.
# Example: bench/instructions.sh build/release/bench/tower_bench BM_TowerBattle/60 BM_EnemiesOnly
set -euo pipefail
program=$1 subject=$2 floor=$3 min_time=${4:-0.2}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

per_iteration() {
  local name=$1 log=$out/log
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" \
    "$program" --benchmark_filter="^${name}\$" --benchmark_min_time="$min_time" \
    >"$out/stdout" 2>"$log"
  local collected iterations
  collected=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log")
  iterations=$(sed -n 's/.*measured iterations \([0-9]*\)$/\1/p' "$out/stdout")
  if [[ -z "$collected" || -z "$iterations" || "$iterations" == 0 ]]; then
    echo "instructions.sh: $name did not run under callgrind (see its output below)" >&2
    cat "$out/stdout" "$log" >&2
    exit 1
  fi
  echo $((collected / iterations))
}

s=$(per_iteration "$subject")
f=$(per_iteration "$floor")
awk -v s="$s" -v f="$f" -v sn="$subject" -v fn="$floor" \
  'BEGIN { printf "instructions %s = %d, %s = %d, ratio = %.2f\n", sn, s, fn, f, s / f }'
