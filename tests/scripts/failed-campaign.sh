#!/usr/bin/env bash
# scripts/campaign puts a new docs/campaign.svg in place only when every run and the plot succeeded: a failed run, a
# failed plot or Ctrl-C leave it byte for byte as it was, with no stray file and no run left playing. The real script
# runs in a copy of the project whose set-up and player are stand-ins, so that nothing is built or played.
#   tests/scripts/failed-campaign.sh PROJECT_FOLDER
set -uo pipefail
root=$1
sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox"/{scripts,docs,build,tmp}
cp "$root"/scripts/{campaign,campaign.awk,arguments.sh} "$sandbox/scripts"
cp "$root/docs/campaign.svg" "$sandbox/docs"
cat >"$sandbox/scripts/setup.sh" <<'EOF'
# Installs and builds nothing.
set_up() { :; }
build() { :; }
EOF
cat >"$sandbox/build/playtest" <<'EOF'
#!/usr/bin/env bash
# Reads the campaign's script and ends the campaign as $CAMPAIGN_ENDS says.
while read -r command _ file; do [ "$command" = campaign ] && csv=$file; done
case $CAMPAIGN_ENDS in
failing) echo '{"ok":false,"error":"campaign 250 ...: not won within 250 battles"}' && exit 1 ;;
without-a-table) echo '{"ok":true}' ;;
hanging) echo $$ >>"$TMPDIR/players" && exec sleep 60 ;;
won) printf 'stage,level,a,b,c,length,hp,won\n1,2,0,0,0,40,0.9,1\n2,2,0,0,0,50,0.8,1\n' >"$csv" && echo '{"ok":true}' ;;
esac
EOF
chmod +x "$sandbox/build/playtest"
export TMPDIR=$sandbox/tmp
plot=$sandbox/docs/campaign.svg
original=$(sha1sum <"$plot")

. "$(dirname "$0")/checks.sh"

# campaign ENDING: runs the script with the stand-in player ending that way; leaves $status and $err.
campaign() {
    err=$(CAMPAIGN_ENDS=$1 "$sandbox/scripts/campaign" 7 2>&1 >/dev/null </dev/null)
    status=$?
}
# The plot is the one it was, nothing is left beside it, and the scratch folder is gone.
as_it_was() { [ "$(sha1sum <"$plot")" = "$original" ] && [ "$(ls "$sandbox/docs")" = campaign.svg ] && [ -z "$(ls "$TMPDIR")" ]; }

# ending        status  what the last line of the complaint says
while read -r ending expected step; do
    campaign "$ending"
    check "a campaign $ending: status $expected (got $status)" [ "$status" -eq "$expected" ]
    check "a campaign $ending: docs/campaign.svg is as it was" as_it_was
    check "a campaign $ending: names the step, '$step'" grep -q "^scripts/campaign: failed while $step" <<<"$err"
done <<'TABLE'
failing          1   playing the campaigns
without-a-table  2   plotting the runs
TABLE

# Ctrl-C reaches every process of the foreground group: the players ignore it, as background runs do, and the
# script stops them.
set -m
CAMPAIGN_ENDS=hanging "$sandbox/scripts/campaign" 7 >/dev/null 2>"$sandbox/stopped" </dev/null &
script=$!
set +m
for _ in $(seq 100); do [ -f "$TMPDIR/players" ] && [ "$(wc -l <"$TMPDIR/players")" = 5 ] && break; sleep 0.1; done
players=$(cat "$TMPDIR/players")
rm "$TMPDIR/players"
kill -INT -- -"$script"
wait "$script"
status=$?
check "Ctrl-C: status 130 (got $status)" [ "$status" -eq 130 ]
check "Ctrl-C: docs/campaign.svg is as it was" as_it_was
check "Ctrl-C: names the step" grep -q "^scripts/campaign: stopped while playing the campaigns" "$sandbox/stopped"
check "Ctrl-C: no run is left playing" bash -c "! kill -0 ${players//$'\n'/ } 2>/dev/null"

campaign won
check "a campaign won: status 0 (got $status: $err)" [ "$status" -eq 0 ]
check "a campaign won: docs/campaign.svg is redrawn" [ "$(sha1sum <"$plot")" != "$original" ]
check "a campaign won: the new plot is whole" grep -q '</svg>' "$plot"
check "a campaign won: nothing is left beside it" [ "$(ls "$sandbox/docs")" = campaign.svg ]

end_checks
