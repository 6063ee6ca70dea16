#!/usr/bin/env bash
# clang-tidy over the C++ sources the newest commit and the working tree change (a header counts through
# the source of the same name). TIDY_BASE names another commit to compare with.
set -euo pipefail
top=${1:?usage: tidy_check.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: tidy_check.sh SOURCE_DIR BUILD_DIR}
cd "$top"
command -v clang-tidy >/dev/null || { echo "tidy: clang-tidy not installed"; exit 1; }
base=${TIDY_BASE:-HEAD~1}
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "tidy: no commit $base here (a shallow clone?); checking the working tree's changes only"
  base=HEAD
fi
changed=$( (git diff --name-only "$base" -- 'src/*' 'tests/*' 'bench/*'; git ls-files --others --exclude-standard -- 'src/*' 'tests/*' 'bench/*') \
  | { grep -E '\.(cpp|h)$' || true; } | sed -E 's/\.h$/.cpp/' | sort -u)
files=()
for f in $changed; do
  [ -f "$f" ] && grep -q "\"file\": \"$top/$f\"" "$build/compile_commands.json" && files+=("$f")
done
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: no changed sources since $base"
  exit 0
fi
echo "tidy: ${#files[@]} changed sources since $base"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error 2>&1 \
  | grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' \
  | tee "$out" || true
if grep -qE '(warning|error):' "$out"; then echo "tidy: findings above"; exit 1; fi
echo "tidy: clean"
