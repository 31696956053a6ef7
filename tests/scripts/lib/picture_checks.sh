# Sourced by the window scripts, with $work and $build set.
# check_pictures <variable> <gtest filter> [value]: runs the in-process checks of the pictures
# named by the variable (the folder $work unless a value is given); fails when a check fails
# or was skipped, since a skipped check would hide a missing picture.
check_pictures() {
  env "$1=${3:-$work}" "$build/wr_tests" --gtest_filter="$2" | tee "$work/check.log"
  if grep -q '\[  SKIPPED \]' "$work/check.log" || ! grep -q '\[  PASSED  \]' "$work/check.log"; then
    echo "$(basename "$0" .sh): the picture checks did not all run" >&2
    exit 1
  fi
}
