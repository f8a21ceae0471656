#!/usr/bin/env bash
# Runs scripts/check-format on small trees made for each case, so the check is seen to fail on a
# misformatted file wherever it sits and to pass on a clean tree: a check that lists no files
# would pass everything unseen.
# Usage: check_format_cases.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

clean='int Answer() { return 42; }'
messy='int  Answer( ){return 42;}'

commit() { git -c user.name=check -c user.email=check@localhost commit -qm "$1"; }

# A fresh tree with the style, the check and one clean file committed; SETUP runs inside it.
make_tree() {
  local dir=$1 setup=$2
  mkdir -p "$dir/scripts" "$dir/src"
  cp "$source_dir/.clang-format" "$dir/"
  cp "$source_dir/scripts/check-format" "$dir/scripts/"
  (cd "$dir" && git init -q -b main && echo "$clean" >src/Clean.cpp && git add -A &&
    commit start && eval "$setup")
}

failures=0
# name | expected exit status | file the message must name ("" for none) | setup
while IFS='|' read -r name expected named setup; do
  dir="$work/$name"
  make_tree "$dir" "$setup"
  status=0
  output=$("$dir/scripts/check-format" 2>&1) || status=$?
  if [ "$status" != "$expected" ]; then
    echo "FAIL $name: exit status $status, expected $expected; output: $output"
    failures=$((failures + 1))
  elif [ -n "$named" ] && ! grep -qF -- "$named" <<<"$output"; then
    echo "FAIL $name: the message does not name $named; output: $output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done <<CASES
clean_tree|0||true
tracked_header_deep_down|1|src/deep/Messy.h|mkdir -p src/deep && echo '$messy' >src/deep/Messy.h && git add -A
tracked_and_committed|1|src/Messy.cpp|echo '$messy' >src/Messy.cpp && git add -A && commit messy
new_untracked_file|1|src/New.cpp|echo '$messy' >src/New.cpp
ignored_file_skipped|0||echo 'gen/' >.gitignore && mkdir gen && echo '$messy' >gen/Made.cpp
deleted_file_skipped|0||echo '$messy' >src/Gone.cpp && git add -A && rm src/Gone.cpp
other_extensions_skipped|0||echo '$messy' >src/notes.txt && git add -A
outside_git|1|Messy.cpp|rm -rf .git && echo '$messy' >src/Messy.cpp
no_cpp_file_at_all|1|found no C++ file|git rm -q --cached src/Clean.cpp && rm src/Clean.cpp
CASES
[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
