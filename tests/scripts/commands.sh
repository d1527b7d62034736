#!/usr/bin/env bash
# Every script in scripts/ and every program in the build folder answers --help and -h at once with a usage that names
# it, and refuses a wrong argument with status 2 and a line that names what was wrong, before it sets anything up,
# builds or runs anything; no file in the tree changes.
#   tests/scripts/commands.sh PROJECT_FOLDER BUILD_FOLDER
set -uo pipefail
root=$1 programs=$2

# command         wrong arguments        what the first line of the complaint names
cases=$(
    cat <<'TABLE'
scripts/bench        --nope                 --nope
scripts/bench        --zone                 --zone
scripts/bench        --zone 9               9
scripts/campaign     not-a-seed             not-a-seed
scripts/campaign     --nope                 --nope
scripts/campaign     1 2                    1 2
scripts/cast         --nope                 --nope
scripts/format       --nope                 --nope
scripts/newcomer     -3                     -3
scripts/newcomer     5 clumsy fast          fast
scripts/newcomer     5 slow                 slow
scripts/newcomer     5 autoplay 0.25        0.25
scripts/screenshots  --nope                 --nope
scripts/soak         --nope                 --nope
scripts/tidy         --nope                 --nope
scripts/window-play  --nope                 --nope
scripts/window-play  --pace                 --pace
scripts/window-play  --size big             big
bake                 --nope                 --nope
bake                 content                required
benchmark            --nope                 --nope
benchmark            frames --zone 9        9
bake_tests           --nope                 --nope
engine_tests         --nope                 --nope
gallery              --nope                 --nope
game_tests           --nope                 --nope
playtest             --nope                 --nope
playtest             --seed x               x
preview              --nope                 --nope
quillmoor            --nope                 --nope
quillmoor            --size 0x0             --size
sound_tests          --nope                 --nope
stress               --nope                 --nope
stress               sneeze                 sneeze
TABLE
)

. "$(dirname "$0")/checks.sh"

# What a file in the tree holds, one line each, tracked or not; the build folders are not the tree's.
tree() {
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files -z --cached --others --exclude-standard
    else
        (cd "$root" && find . \( -name '.git' -o -name 'build*' -o -name node_modules -o -name .cache \) -prune -o \
            -type f -print0)
    fi | (cd "$root" && xargs -0 sha1sum 2>&1) | sort
}

out=$(mktemp) err=$(mktemp) before=$(mktemp) after=$(mktemp)
trap 'rm -f "$out" "$err" "$before" "$after"' EXIT

# run COMMAND [ARGUMENT...]: runs it as a newcomer would, with nothing on standard input; leaves $status, $out, $err.
run() {
    local path=$root/$1
    [[ $1 == scripts/* ]] || path=$programs/$1
    tree >"$before"
    timeout 20 "$path" "${@:2}" </dev/null >"$out" 2>"$err"
    status=$?
    tree >"$after"
    check "$* left the tree as it was" diff "$before" "$after"
}

first_line_of() { head -n 1 "$1"; }

helped=" "
while read -r command rest; do
    if [[ $helped != *" $command "* ]]; then
        helped+="$command "
        for asked in --help -h; do
            start=$SECONDS
            run "$command" "$asked"
            check "$command $asked exits 0 (got $status)" [ "$status" -eq 0 ]
            check "$command $asked answers at once" [ $((SECONDS - start)) -le 5 ]
            check "$command $asked names it at the head of its usage" grep -q -- "\b$command\b" <(head -n 2 "$out")
            check "$command $asked writes no complaint" [ ! -s "$err" ]
        done
    fi
    read -r -a arguments <<<"${rest%%   *}"
    named=$(sed 's/^ *//' <<<"${rest#*   }")
    run "$command" "${arguments[@]}"
    check "$command ${arguments[*]} exits 2 (got $status)" [ "$status" -eq 2 ]
    check "$command ${arguments[*]} names itself and '$named' on its first line of stderr" \
        grep -q -- "^$command: .*$named" <(first_line_of "$err")
    check "$command ${arguments[*]} follows with the usage" grep -q -i -- "usage: .*$command" "$err"
    check "$command ${arguments[*]} writes nothing to standard output" [ ! -s "$out" ]
done <<<"$cases"

# Every script and every program is in the table.
for script in "$root"/scripts/*; do
    [ -x "$script" ] && check "scripts/${script##*/} is in the table" grep -q "^scripts/${script##*/} " <<<"$cases"
done
for program in "$programs"/*; do
    [ -f "$program" ] && [ -x "$program" ] && [[ $program != *.so ]] &&
        check "${program##*/} is in the table" grep -q "^${program##*/} " <<<"$cases"
done

end_checks
