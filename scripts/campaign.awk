# Plots the CSV files of playtest's "campaign", one a hero, as an SVG: each stage as it was first won.
FNR == 1 { name[++heroes] = FILENAME; next }
!((heroes, $1) in won) {
    value[4, heroes, $1]++
    if ($8) { won[heroes, $1]; value[1, heroes, $1] = $2; value[2, heroes, $1] = $6; value[3, heroes, $1] = 100 * $7 }
}
function x(stage) { return 50 + (stage - 1) * 6 }
function text(atX, atY, fill, words) { printf "<text x='%d' y='%d' fill='%s'>%s</text>\n", atX, atY, fill, words }
END {
    split("Level,Battle length (s),Hit points left (%),Attempts", title, ",")
    split("100 240 100 12", highest, " ")
    split("Easy Hard Insane", difficulty, " ")
    split("#58c8ff #ff9a42 #c08aff #ff7fae #8ad860", color, " ")
    print "<svg xmlns='http://www.w3.org/2000/svg' width='970' height='720' font-family='sans-serif' font-size='13'>"
    print "<rect width='970' height='720' fill='#241b38'/>"
    for (hero = 1; hero <= heroes; hero++) text(270 + hero * 115, 22, color[hero], name[hero])
    for (panel = 1; panel <= 4; panel++) {
        bottom = 10 + panel * 168
        text(50, bottom - 142, "#f6ead0", title[panel])
        text(16, bottom - 126, "#8574b8", highest[panel]); text(30, bottom, "#8574b8", 0)
        for (zone = 0; zone < 15; zone++)
            printf "<rect x='%d' y='%d' width='59' height='135' fill='#fff' opacity='%.2f'/>\n", x(zone * 10 + 1) - 3, bottom - 135, 0.03 + 0.03 * int(zone / 5)
        for (hero = 1; hero <= heroes; hero++) {
            printf "<polyline fill='none' stroke='%s' stroke-width='1.3' opacity='.85' points='", color[hero]
            for (stage = 1; stage <= 150; stage++) {
                share = value[panel, hero, stage] / highest[panel]
                printf "%d,%d ", x(stage), bottom - 135 * (share > 1 ? 1 : share)
            }
            print "'/>"
        }
    }
    for (i = 1; i <= 3; i++) text(x(i * 50 - 49), 704, "#f6ead0", difficulty[i] ": stages " (i * 50 - 49) " to " i * 50)
    print "</svg>"
}
