#!/usr/bin/env bash
# ./check, ./play, every script in scripts/ and every program in the build folder answer --help and -h at once with a
# usage that names them, and refuse a wrong argument with status 2 and a line that names what was wrong, before they set
# anything up, build or run anything; no file in the tree changes. ./check and ./play run in a copy of what they need,
# where nothing can be installed or built.
#   tests/scripts/commands.sh PROJECT_FOLDER BUILD_FOLDER
set -uo pipefail
root=$1 programs=$2

# command         wrong arguments        what the first line of the complaint names
cases=$(
    cat <<'TABLE'
./check              sanitise               there is no check 'sanitise'; the checks are release, sanitize and threads
./check              --nope                 unknown option --nope; the checks are release, sanitize and threads
./check              release sanitize       given: release sanitize; the checks are release, sanitize and threads
./play               --nope                 unknown option --nope
./play               --fullscreen --nope    unknown option --nope
./play               x                      given: x
./play               --size                 --size needs a value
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
benchmark            frames --zone 9        --zone must be a whole number from 1 to 5, not '9'
bake_tests           --nope                 --nope
engine_tests         --nope                 --nope
gallery              --nope                 --nope
game_tests           --nope                 --nope
playtest             --nope                 --nope
playtest             --seed x               --seed must be a whole number below 2^32, not 'x'
playtest             --now x                --now must be a whole number of seconds, not 'x'
playtest             --ads maybe            --ads must be reward, cancel or none, not 'maybe'
preview              --nope                 --nope
preview              --skin x a b           --skin must be a whole number, not 'x'
quillmoor            --nope                 --nope
quillmoor            --size 0x0             --size must be a size such as 1920x1080, not '0x0'
sound_tests          --nope                 --nope
stress               --nope                 --nope
stress               sneeze                 trial must be assets, full-disk, .* or replay, not .sneeze.
stress               monkey --seed x        --seed must be a whole number below 2^32, not 'x'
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

# The copy that ./check and ./play run in: the two commands and the scripts that they source, beside the lists they
# install from. Every command that could install, configure or build is a stand-in there that notes its call and fails.
sandbox=$(mktemp -d)
mkdir "$sandbox/tree" "$sandbox/stand-ins"
cp -R "$root"/{check,play,scripts,package.json,package-lock.json,CMakePresets.json} "$sandbox/tree"
for tool in apt-get sudo dpkg-query npm cmake ninja ctest; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$sandbox" >"$sandbox/stand-ins/$tool"
    chmod +x "$sandbox/stand-ins/$tool"
done

# in_sandbox COMMAND [ARGUMENT...]: ./check or ./play in the copy, with the stand-ins and a few seconds to answer.
in_sandbox() { PATH=$sandbox/stand-ins:$PATH timeout 5 "$sandbox/tree/$1" "${@:2}"; }

# The stand-ins' calls, on one short line.
stand_ins_called() { cat "$sandbox/called" 2>/dev/null | tr '\n' ' ' | cut -c 1-60; }

# Every folder and what every file holds, so that a new build folder or node_modules shows too.
sandbox_tree() { (cd "$sandbox/tree" && find . -type d | sort && find . -type f -print0 | xargs -0 sha1sum | sort); }

out=$(mktemp) err=$(mktemp) before=$(mktemp) after=$(mktemp)
trap 'rm -rf "$out" "$err" "$before" "$after" "$sandbox"' EXIT

# run COMMAND [ARGUMENT...]: runs it as a newcomer would, with nothing on standard input; leaves $status, $out, $err.
run() {
    case $1 in
    ./*)
        sandbox_tree >"$before"
        in_sandbox "${1#./}" "${@:2}" </dev/null >"$out" 2>"$err"
        status=$?
        sandbox_tree >"$after"
        check "$* installed, configured and built nothing (it called: $(stand_ins_called))" [ ! -e "$sandbox/called" ]
        rm -f "$sandbox/called"
        ;;
    *)
        local path=$root/$1
        [[ $1 == scripts/* ]] || path=$programs/$1
        tree >"$before"
        timeout 20 "$path" "${@:2}" </dev/null >"$out" 2>"$err"
        status=$?
        tree >"$after"
        ;;
    esac
    check "$* left the tree as it was" diff "$before" "$after"
}

first_line_of() { head -n 1 "$1"; }
lacks() { ! grep -q -E -- "$1" "$2"; }

helped=" "
while read -r command rest; do
    if [[ $helped != *" $command "* ]]; then
        helped+="$command "
        for asked in --help -h; do
            start=$SECONDS
            run "$command" "$asked"
            check "$command $asked exits 0 (got $status)" [ "$status" -eq 0 ]
            check "$command $asked answers at once" [ $((SECONDS - start)) -le 5 ]
            check "$command $asked names it at the head of its usage" grep -q -w -F -- "$command" <(head -n 2 "$out")
            check "$command $asked writes no complaint" [ ! -s "$err" ]
            check "$command $asked calls values as a person types them, not by the parser's types" \
                lacks '\b(TEXT|INT|UINT|FLOAT|ENUM|POSITIVE)\b|->|:\{' "$out"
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

# ./play's help lists the game's options as the game's own help does, and it refuses by that list.
options_in() { sed -n '/^Options:/,$p' | sed '/^$/d'; }
check "./play --help lists the game's options as quillmoor --help does" \
    diff <(in_sandbox play --help | options_in) <("$programs/quillmoor" --help | options_in)

# Every script and every program is in the table.
for script in "$root"/scripts/*; do
    [ -x "$script" ] && check "scripts/${script##*/} is in the table" grep -q "^scripts/${script##*/} " <<<"$cases"
done
for program in "$programs"/*; do
    [ -f "$program" ] && [ -x "$program" ] && [[ $program != *.so ]] &&
        check "${program##*/} is in the table" grep -q "^${program##*/} " <<<"$cases"
done

end_checks
