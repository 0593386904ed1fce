# Sourced by scripts/test (and by its own test, tests/scripts): runs a build's tests once and
# gathers what the run's summary must show, so that no failure passes unseen and no skip reads as
# a pass. Needs env.sh (qv_jobs, QV_ROOT).
#   qv_ctest_once DIR [CTEST OPTIONS...]   runs the tests of the build DIR
#   qv_test_summary                        prints what every run of qv_ctest_once gathered

# The list of tests that may run a second time when they fail (tests/rerun-allowed.txt).
: "${QV_RERUN_ALLOWED:=$QV_ROOT/tests/rerun-allowed.txt}"
qv_failures=""
qv_second_starts=""
qv_skips=""

# Runs a build's tests once; a build that finds no test fails. A failed test fails the run, unless
# the rerun list names it: only those are run once more, and only a second failure fails the run
# then. Every test that failed the first time is kept for the summary with the last lines it
# printed, a rerun or not, and so is every skip with its reason and every test program that
# scripts/wine-test started a second time.
qv_ctest_once() {
  local dir="$1" log rc=0
  shift
  local options=(--no-tests=error "$@")
  local failed="$dir/Testing/Temporary/LastTestsFailed.log"
  log="$dir/Testing/first-run.log"
  mkdir -p "$dir/Testing"
  rm -f "$failed" "$dir/Testing/Temporary/LastTest.log"
  ctest --test-dir "$dir" --output-on-failure -j "$(qv_jobs)" "${options[@]}" 2>&1 | tee "$log" || rc=$?
  local output="$dir/Testing/first-run-output.log"
  cp "$dir/Testing/Temporary/LastTest.log" "$output" 2>/dev/null || : >"$output"
  qv_note_run "$output"
  [ -s "$failed" ] || return "$rc"
  local name allowed=() unlisted=0
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    qv_failures+="  $name $(grep -F -- " $name " "$log" | grep -o '\*\*\*.*' | head -n 1)"$'\n'
    qv_failures+="$(qv_test_output_tail "$output" "$name" | sed 's/^/      | /')"$'\n'
    if qv_rerun_reason "$name" >/dev/null; then
      allowed+=("$name")
      qv_failures+="    (a rerun is allowed: $(qv_rerun_reason "$name"))"$'\n'
    else
      unlisted=$((unlisted + 1))
    fi
  done < <(cut -d: -f2- "$failed")
  ((unlisted == 0)) || return 1
  # Only tests of the list failed: those once more, each named exactly.
  local pattern
  pattern="^($(printf '%s\n' "${allowed[@]}" | sed 's/[][\.^$*+?(){}|]/\\&/g' | paste -sd'|'))\$"
  echo "== running the $((${#allowed[@]})) failed test(s) of ${QV_RERUN_ALLOWED##*/} once more"
  rc=0
  ctest --test-dir "$dir" --output-on-failure -j "$(qv_jobs)" "${options[@]}" -R "$pattern" || rc=$?
  qv_note_run "$dir/Testing/Temporary/LastTest.log"
  return "$rc"
}

# The reason the rerun list gives for a test; fails when the list does not name it.
qv_rerun_reason() {
  awk -v name="$1" '!/^#/ && $1 == name { $1 = ""; sub(/^ +/, ""); print; found = 1; exit } END { exit !found }' \
    "$QV_RERUN_ALLOWED"
}

# The last lines a test printed, from a CTest log of the whole run (Testing/Temporary/LastTest.log).
qv_test_output_tail() {
  awk -v name="$2" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); current = ($0 == name); inside = 0; next }
    current && /^Output:/ { inside = 1; n = 0; next }
    current && inside && /^<end of output>/ { inside = 0; current = 0; next }
    current && inside && !/^-+$/ && NF > 0 { lines[n++ % 4] = $0 }
    END { if (n == 0) print "(no output)"; for (i = (n > 4 ? n - 4 : 0); i < n; i++) print lines[i % 4] }
  ' "$1"
}

# From a CTest log of a run: each skipped test with the reason GoogleTest printed (the lines
# between "Skipped" and its "[  SKIPPED ]"), and each second start that scripts/wine-test or the
# program harness of the end-to-end tests (tests/app/ProgramHarness.cpp) named.
qv_note_run() {
  [ -s "$1" ] || return 0
  local found
  found=$(awk '
    { sub(/\r$/, "") }
    /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); name = $0; reason = ""; within = 0; next }
    /^\[  SKIPPED \]/ { within = 0; next }
    within && NF > 0 { reason = reason (reason == "" ? "" : " ") $0; next }
    /: Skipped$/ { within = 1; next }
    /^Skip regular expression found in output/ { print "  " name ": " (reason == "" ? "(no reason given)" : reason) }
  ' "$1")
  [ -z "$found" ] || qv_skips+="$found"$'\n'
  found=$(awk '
    { sub(/\r$/, "") }
    /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); name = $0; next }
    /^(wine-test|program harness): second start of / { print "  " name ": " $0 }
  ' "$1")
  [ -z "$found" ] || qv_second_starts+="$found"$'\n'
}

# The run's summary: the failures, the second starts and the skips that qv_ctest_once gathered.
qv_test_summary() {
  echo "== tests that failed (a rerun only for those of ${QV_RERUN_ALLOWED##*/})"
  if [ -n "$qv_failures" ]; then printf '%s' "$qv_failures"; else echo "  (none)"; fi
  echo "== programs started a second time (Wine ended them before they started)"
  if [ -n "$qv_second_starts" ]; then printf '%s' "$qv_second_starts"; else echo "  (none)"; fi
  echo "== tests skipped, with their reason"
  if [ -n "$qv_skips" ]; then printf '%s' "$qv_skips"; else echo "  (none)"; fi
}
