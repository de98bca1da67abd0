#!/usr/bin/env bash
# window.sh BUILD_FOLDER CASE: the desktop game in a real window under Xvfb. The game runs on the wall clock, so every
# step waits for a line of its log and none for a length of time.
set -euo pipefail
build=$1
size=800x480
patience=120  # seconds

work=$(mktemp -d)
log=$work/log
game='' second='' server='' huge=''
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

clean_up() {
    [[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true
    [[ -z $second ]] || kill -KILL "$second" 2>/dev/null || true
    [[ -z $server ]] || kill "$server"
    rm -rf "$work" "$huge"
}
trap clean_up EXIT

fail() {
    cat "$log"
    echo "FAILED: $1"
    exit 1
}

logged() { grep -qF -- "$1" "$log"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# await TEXT [COMMAND...]: repeats the command until the log holds the text.
await() {
    local deadline=$((SECONDS + patience))
    until logged "$1"; do
        ((SECONDS < deadline)) && kill -0 "$game" || logged "$1" || fail "the log never said: $1"
        "${@:2}"
        sleep 0.3
    done
}

start_display() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" 3>"$work/display" &>/dev/null &
    server=$!
    read -r number <"$work/display"
    export DISPLAY=:$number
}

# start_game [PROGRAM...]: the game, run by the program given, such as env.
start_game() {
    start_display
    : >"$log"
    "$@" "$build/tumblestack" --size $size --lang en --data "$work/data" &>"$log" &
    game=$!
    await "Menu Scene On Enter"
    window=$(xdotool search --name '^Tumblestack$')
    xdotool windowfocus "$window"
}

expect_clean_exit() {
    await "tracking stopped"
    wait "$game" || fail "the game ended with $?"
    game=''
    ! logged "error:" || fail "the game logged an error"
}

# expect_refusal TEXT PROGRAM
expect_refusal() {
    local status=0
    timeout $patience "$2" --size $size --data "$work/data" &>"$log" || status=$?
    ((status == 1)) && logged "$1" || fail "ended with $status; wanted 1 and: $1"
}

AWinOutlivesTheWindow() {
    local points
    points=($("$build/rehearse" $size 2>"$log")) || fail "the rehearsal failed"
    start_game
    await "PlaceBombTutorialLayer is Loaded" click "${points[@]:0:2}"
    # A second click on the beam would take the bomb off, so the sky is clicked until the level listens.
    await "Touches END" click 150 60
    xdotool click 4 click 4  # the wheel must not move the beam from under the guide's finger
    click "${points[@]:2:2}"
    await "ExplodeBombTutorialLayer is Loaded"
    await "WinLoseWindowLayer is Loaded" click "${points[@]:4:2}"
    "$build/close_window" "$window"
    expect_clean_exit

    echo state | "$build/playtest" --no-draw --data "$work/data" - &>"$log"
    grep -q '"stars":[123],' "$log" || fail "the win was not saved"
}

EscapeGoesBackAndSigtermSaves() {
    start_game
    await "QuitGameWindowLayer is Loaded" xdotool key Escape
    rm -f "$work/data/player_progress.db"
    kill -TERM "$game"
    expect_clean_exit
    [[ -s $work/data/player_progress.db ]] || fail "nothing was saved"
}

# A terminal's job may have been started with SIGHUP ignored, which the game keeps; here it is not.
ClosingTheTerminalSaves() {
    start_game env --default-signal=HUP
    rm -f "$work/data/player_progress.db"
    kill -HUP "$game"
    expect_clean_exit
    [[ -s $work/data/player_progress.db ]] || fail "nothing was saved"
}

# The second copy plays, says once that it saves nothing, and leaves the first one's files alone: it does not even
# keep a copy of a save that holds a value no game writes, as the first one has done so.
ASecondCopySavesNothingOverTheFirst() {
    local save=$work/data/player_progress.db
    mkdir "$work/data"
    echo '{"x": "1"}' | "$build/scramble" >"$save"
    start_game
    [[ -e $save.damaged ]] || fail "the first copy kept nothing aside"
    cp "$save" "$work/before"
    local first=$game first_log=$log
    log=$work/second-log
    "$build/tumblestack" --size $size --lang en --data "$work/data" &>"$log" &
    game=$! second=$!
    await "Menu Scene On Enter"
    kill -TERM "$game"
    await "tracking stopped"
    wait "$game" || fail "the second copy ended with $?"
    second=''
    (($(grep -c "Progress can't be saved in $work/data: another copy of the game is using it." "$log") == 1)) ||
        fail "the second copy did not say once that it saves nothing"
    cmp -s "$work/before" "$save" && [[ ! -e $save.damaged.2 ]] || fail "the second copy saved over the first"

    game=$first log=$first_log
    ! logged "can't be saved" || fail "the first copy was told that it saves nothing"
    kill -TERM "$game"
    await "tracking stopped"
    wait "$game" || fail "the first copy ended with $?"
    game=''
    ! cmp -s "$work/before" "$save" || fail "the first copy saved nothing"
}

# to_menu_and_out [PROGRAM...]: one more start on the display there is, and a SIGTERM once the menu is up.
to_menu_and_out() {
    : >"$log"
    "$@" "$build/tumblestack" --size $size --lang en --data "$work/data" &>"$log" &
    game=$!
    await "Menu Scene On Enter"
    kill -TERM "$game"
    await "tracking stopped"
    wait "$game" || fail "the game ended with $?"
    game=''
}

ASaveWithValuesNoGameWritesIsKeptAside() {
    local save=$work/data/player_progress.db
    start_display
    mkdir "$work/data"
    echo '{"PlayerParameters": [1, 2], "ProgressDic": "abc", "summaryStars": "3", "lastChapter": "-1", "x": "1"}' |
        "$build/scramble" >"$save"
    cp "$save" "$work/original"
    to_menu_and_out
    logged "$save holds values that no game writes, which were left out: PlayerParameters, ProgressDic, lastChapter, x; it was kept as $save.damaged" ||
        fail "the values left out were not named"
    cmp "$work/original" "$save.damaged" || fail "the copy kept aside is not the save"
    ! cmp -s "$work/original" "$save" || fail "the game saved nothing of its own"

    # What the game wrote is all its own, so nothing more is set aside.
    to_menu_and_out
    ! logged "error:" && [[ ! -e $save.damaged.2 ]] || fail "the game's own save was set aside"
    cmp "$work/original" "$save.damaged" || fail "the copy kept aside was changed"
}

# After a gap in the numbers, and a name that is taken by a link to nowhere.
ADamagedSaveTakesTheNumberAfterTheHighest() {
    local save=$work/data/player_progress.db
    start_display
    mkdir "$work/data"
    echo first >"$save.damaged"
    ln -s "$work/nowhere" "$save.damaged.2"
    echo fifth >"$save.damaged.5"
    echo damaged >"$save"
    to_menu_and_out
    logged "$save is damaged and was set aside as $save.damaged.6;" || fail "the copy was not numbered 6"
    [[ $(cat "$save.damaged.6") == damaged && -L $save.damaged.2 && $(cat "$save.damaged") == first &&
        $(cat "$save.damaged.5") == fifth ]] || fail "a copy already kept was replaced"
}

# expect_given_up TEXT STATUS [PROGRAM...]: the game ends at start with the status, and says the text.
expect_given_up() {
    local status=0
    timeout $patience "${@:3}" "$build/tumblestack" --size $size --data "$work/data" &>"$log" || status=$?
    ((status == $2)) && logged "$1" || fail "ended with $status; wanted $2 and: $1"
}

ASaveThatCantBeReadIsSaidWithTheReason() {
    local save=$work/data/player_progress.db
    start_display
    mkdir -p "$save"
    expect_given_up "Reading error: $save: Is a directory" 3
    rmdir "$save"

    echo '{}' | "$build/scramble" >"$save"
    chmod 000 "$save"
    if ((EUID == 0)); then
        chmod 755 "$work" "$work/data"  # root could read it all the same
        expect_given_up "File error: $save: Permission denied" 1 setpriv --reuid=65534 --regid=65534 --clear-groups
    else
        expect_given_up "File error: $save: Permission denied" 1
    fi
    rm -f "$save"

    # A sparse file larger than any memory; the sanitizers end a program that asks for so much before it hears no.
    if ! grep -q "TUMBLESTACK_SANITIZE:BOOL=ON" "$build/CMakeCache.txt" && [[ -d /dev/shm ]]; then
        huge=$(mktemp /dev/shm/huge-save.XXXXXX)
        truncate -s 4E "$huge"
        ln -s "$huge" "$save"
        expect_given_up "Memory error: $save: Cannot allocate memory" 2
    fi
}

# Each line: what is given, then what the game must say of it. A size that passes is followed by a word that does not,
# so that the game stops before it opens a window.
OptionsSayWhatIsWrong() {
    local sizes="from 480x320 to 8192x8192, and no taller than wide" given said
    while IFS='|' read -r given said; do
        local status=0
        # shellcheck disable=SC2086
        "$build/tumblestack" $given >/dev/null 2>"$log" || status=$?
        ((status == 2)) && [[ $(head -1 "$log") == "tumblestack: $said" ]] && logged "Usage: tumblestack" ||
            fail "'$given' ended with $status; wanted 2 and: $said"
    done <<EOF
help|help: unknown option
--bogus 1|--bogus: unknown option
--size 800x480 wrong|wrong: unknown option
--size 480x320 --data|--data needs a value
--size 8192x8192 --size|--size needs a value
--size 479x320|--size 479x320: a size is WIDTHxHEIGHT, $sizes
--size 480x319|--size 480x319: a size is WIDTHxHEIGHT, $sizes
--size 480x800|--size 480x800: a size is WIDTHxHEIGHT, $sizes
--size 8193x720|--size 8193x720: a size is WIDTHxHEIGHT, $sizes
--size 1280|--size 1280: a size is WIDTHxHEIGHT, $sizes
--lang xx|--lang xx: the languages are en and ru
EOF
}

HelpHasAShortName() {
    local option
    for option in -h --help; do
        "$build/tumblestack" $option >"$log" 2>"$work/errors" || fail "$option ended with $?"
        grep -q '^Usage: tumblestack' "$log" && [[ ! -s $work/errors ]] || fail "$option gave no usage text"
    done
}

# Root may write anywhere its mode forbids, so the folders are ones that nobody can write in: one under a file,
# and one of the kernel's.
AnUnwritableDataFolderIsSaidOnceAtStart() {
    local data
    start_display
    : >"$work/file"
    for data in "$work/file/data" /proc/self "$work/data"; do
        : >"$log"  # before the game starts, or the last run's lines would answer for it
        "$build/tumblestack" --size $size --lang en --data "$data" &>"$log" &
        game=$!
        await "Menu Scene On Enter"
        kill -TERM "$game"
        wait "$game" || fail "the game ended with $?"
        game=''
        if [[ $data == "$work/data" ]]; then
            ! logged "can't be saved" || fail "a writable folder was said to be unwritable"
        else
            (($(grep -c "Progress can't be saved in $data" "$log") == 1)) || fail "$data was not said once"
        fi
    done
}

NoDisplayIsSaidPlainly() {
    expect_refusal "can't open its window" "$build/tumblestack"
}

MissingAssetsAreAFailure() {
    start_display
    cp "$build/tumblestack" "$work"
    expect_refusal "assets are missing" "$work/tumblestack"

    cp -rs "$build/assets" "$work"
    find "$work/assets" -name main_menu.ccbi -delete
    expect_refusal "main_menu.ccbi" "$work/tumblestack"
}

"$2"
