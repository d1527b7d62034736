# Shared by the scripts in this folder: reading their arguments, and ending a run without harm to the tree. Sourced
# first, before a script sets anything up, so that a call for help or a wrong argument costs nothing.
#
# A script's usage is its opening comment: the lines after #! up to the first that is not a comment.

command_name=scripts/${0##*/}

usage() { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; }

# answer_help "$@": prints the usage and ends the script if any argument asks for it.
answer_help() {
    local argument
    for argument; do
        case $argument in -h | --help) usage; exit 0 ;; esac
    done
}

# wrong_usage MESSAGE: one line that says what was wrong, then the usage, on standard error; status 2.
wrong_usage() {
    printf '%s: %s\n' "$command_name" "$1" >&2
    usage >&2
    exit 2
}

# no_arguments "$@": for a script that takes none.
no_arguments() {
    answer_help "$@"
    [ $# -eq 0 ] || wrong_usage "takes no arguments, but was given: $*"
}

# needs_value "$@" inside an option loop: the option in $1 must be followed by its value.
needs_value() { [ $# -ge 2 ] || wrong_usage "$1 needs a value"; }

# The kinds of value the scripts take.
is_count() { [[ $1 =~ ^[1-9][0-9]*$ ]]; }                                            # 1, 2, 30
is_seed() { [[ $1 =~ ^[0-9]{1,10}$ ]] && [ "$1" -le 4294967295 ]; }                 # 0 to 2^32 - 1, as the game's
is_positive_number() { [[ $1 =~ ^([0-9]+(\.[0-9]*)?|\.[0-9]+)$ && ! $1 =~ ^[0.]+$ ]]; } # 0.25, 1, .5; never 0

# What a run does when it ends, however it ends: its background runs are stopped, its scratch folder and the copies it
# staged are removed, and a failure says which step it was in. Ctrl-C and kill end the run through here too.
run_step="" scratch="" staged=()

# step WHAT: names what the run does now, for the message should it fail ("playing the campaigns").
step() { run_step=$1; }

end_run() {
    local status=$?
    trap - EXIT
    # Every process the script started itself: the last one of a pipeline too, which `jobs -p` does not name.
    pkill -TERM -P $$ 2>/dev/null || true
    wait 2>/dev/null || true
    [ ${#staged[@]} -eq 0 ] || rm -f "${staged[@]}"
    [ -z "$scratch" ] || rm -rf "$scratch"
    if [ -n "$run_step" ]; then
        case $status in
        0) ;;
        130 | 143) echo "$command_name: stopped while $run_step" >&2 ;;
        *) echo "$command_name: failed while $run_step (status $status)" >&2 ;;
        esac
    fi
    exit "$status"
}
# Ctrl-C and kill end the run with their usual statuses, through end_run.
catch_stops() {
    trap 'exit 130' INT
    trap 'exit 143' TERM
}
trap end_run EXIT
catch_stops

# make_scratch: a folder of the run's own, $scratch, removed when the run ends.
make_scratch() { scratch=$(mktemp -d); }

# publish DRAWN TRACKED [DRAWN TRACKED]...: puts each drawn file in place of its tracked one. All are first copied
# beside their targets, the step that can fail; only once every copy is whole are they renamed over the targets, with
# Ctrl-C held back, so that the tree has either all the new files or none.
publish() {
    local -a targets=()
    step "putting the new files in place"
    while [ $# -ge 2 ]; do
        staged+=("$2.new")
        cp "$1" "$2.new"
        targets+=("$2")
        shift 2
    done
    trap '' INT TERM
    local target
    for target in "${targets[@]}"; do mv -f "$target.new" "$target"; done
    staged=()
    catch_stops
    step ""
}
