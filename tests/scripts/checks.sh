# Shared by the tests in this folder: each condition checked counts, a failed one is named, and the test ends with
# "N passed, N failed" and fails if any did.

passed=0 failed=0

# check WHAT CONDITION...: runs the condition; names WHAT if it fails.
check() {
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)) && echo "FAILED: $what"; fi
}

# end_checks: the closing line and the test's status.
end_checks() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
