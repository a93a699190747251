# What a ctest run's output (saved in a file) says of its tests, for the closing lines that
# count only what ran.

# ctest_passed LOG: how many tests ended "Passed".
ctest_passed() {
    grep -Ec '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec' "$1" || true
}

# ctest_skipped LOG: the names of the tests that ended skipped, one a line.
ctest_skipped() {
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\*\*\*Skipped.*/\1/p' "$1"
}
