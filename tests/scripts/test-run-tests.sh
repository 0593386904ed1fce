#!/usr/bin/env bash
# Runs the pieces of scripts/test that run the Windows tests (scripts/wine-test as the emulator,
# scripts/test-run.sh around CTest) on a fixture build whose programs are scripts, started by a
# "wine" that runs them as they are. Each fixture program behaves as a test program can:
#   fails-once           fails with GoogleTest's output the first time, then passes
#   fails-once-silently  starts (its start mark) and fails without a word, then passes: its
#                        output lost, as when a program ends before it flushes
#   no-start-once        ends with exit code 1, no word and no start mark, as Wine now and then
#                        does before the program starts; then passes
#   skips                skips with a reason
# The run must fail, name both failures and start neither twice, start only no-start-once a
# second time and list it, and list the skip with its reason. A build without tests fails too.
#   test-run-tests.sh SKIP_PATTERN
set -euo pipefail
skip_pattern="$1"
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/qv-test-run.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/build" "$work/empty" "$work/starts"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/wine"
cat >"$work/program" <<'PROGRAM'
#!/usr/bin/env bash
mode="$1" starts="$2/$1"
echo x >>"$starts"
first=$([ "$(wc -l <"$starts")" -eq 1 ] && echo 1 || echo 0)
mark() { local file="${QV_TEST_START_MARK#Z:}"; : >"${file//\\//}"; }
case "$mode" in
  no-start-once) [ "$first" = 0 ] || exit 1 ;;
  fails-once-silently) mark; [ "$first" = 0 ] || exit 1 ;;
  fails-once)
    mark
    if [ "$first" = 1 ]; then
      printf '[ RUN      ] Fixture.FailsOnce\nFixture.cpp:12: Failure\nExpected equality of these values\n'
      printf '[  FAILED  ] Fixture.FailsOnce (3 ms)\n'
      exit 1
    fi ;;
  skips)
    mark
    printf '[ RUN      ] Fixture.Skips\nFixture.cpp:20: Skipped\nno printer on this machine\n\n'
    printf '[  SKIPPED ] Fixture.Skips (0 ms)\n'
    exit 0 ;;
esac
printf '[ RUN      ] Fixture\n[       OK ] Fixture (1 ms)\n'
PROGRAM
chmod +x "$work/bin/wine" "$work/program"
cmake_pattern=${skip_pattern//\\/\\\\}
for test in FailsOnce:fails-once FailsOnceSilently:fails-once-silently NoStartOnce:no-start-once Skips:skips; do
  name="Fixture.${test%%:*}"
  printf 'add_test(%s "%s" "%s" %s "%s")\n' "$name" "$root/scripts/wine-test" "$work/program" "${test#*:}" "$work/starts"
  printf 'set_tests_properties(%s PROPERTIES SKIP_REGULAR_EXPRESSION "%s")\n' "$name" "$cmake_pattern"
done >"$work/build/CTestTestfile.cmake"
: >"$work/empty/CTestTestfile.cmake"
: >"$work/rerun-allowed.txt"

unset QV_WINE_SLOTS CTEST_RESOURCE_GROUP_0_WINE QV_WINDOW_TEST
export PATH="$work/bin:$PATH" QV_ROOT="$root" BUILD_ROOT="$work" QV_JOBS=1 QV_RERUN_ALLOWED="$work/rerun-allowed.txt"
source "$root/scripts/env.sh"
source "$root/scripts/test-run.sh"

problems=0
problem() { echo "FAULT: $*"; problems=$((problems + 1)); }
starts() { wc -l <"$work/starts/$1" | tr -d ' '; }
# The lines of the summary's section that starts with the heading HEADING.
section() { awk -v heading="$1" 'index($0, "== ") == 1 { inside = index($0, heading) > 0; next } inside' <<<"$summary"; }

rc=0
qv_ctest_once "$work/build" >"$work/run.log" 2>&1 || rc=$?
summary=$(qv_test_summary)
printf '%s\n' "$summary"
[ "$rc" -ne 0 ] || problem "the run passed although two tests failed"
failed=$(section "tests that failed")
for name in Fixture.FailsOnce Fixture.FailsOnceSilently; do
  grep -q "^  $name " <<<"$failed" || problem "$name is not listed as failed"
done
! grep -q "NoStartOnce\|Skips" <<<"$failed" || problem "a test that passed is listed as failed"
grep -q "Expected equality of these values" <<<"$failed" || problem "the failure's last lines are not shown"
[ "$(starts fails-once)" = 1 ] || problem "fails-once was started $(starts fails-once) times"
[ "$(starts fails-once-silently)" = 1 ] || problem "fails-once-silently was started $(starts fails-once-silently) times"
[ "$(starts no-start-once)" = 2 ] || problem "no-start-once was started $(starts no-start-once) times, not twice"
second=$(section "started a second time")
grep -q "^  Fixture.NoStartOnce: wine-test: second start of program" <<<"$second" || problem "the second start is not listed"
[ "$(grep -c '^  Fixture' <<<"$second")" = 1 ] || problem "other tests are listed as started a second time"
skipped=$(section "tests skipped")
[ "$skipped" = "  Fixture.Skips: no printer on this machine" ] || problem "the skip is not listed with its reason: $skipped"
grep -q "Fixture.Skips .*Skipped" "$work/run.log" || problem "CTest did not report the skip as skipped"

rc=0
qv_ctest_once "$work/empty" >"$work/empty.log" 2>&1 || rc=$?
[ "$rc" -ne 0 ] || problem "a build without tests passed"

if ((problems)); then
  echo "== the run's output"
  cat "$work/run.log"
  exit 1
fi
echo "the runner hid nothing"
