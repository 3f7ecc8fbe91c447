#!/usr/bin/env bash
# The return reminders on a Linux desktop, against a private session bus with a fake notification
# service (fake_notifications.py) and a fake user service manager (fake-bin/): a pause schedules
# eight timers that each run the deliver command, which shows the kept texts; a resume stops them
# before they show; without a bus the game says once why reminders will not show.
# Usage: reminders_test.sh WIBBLO_BINARY
set -euo pipefail
if [ -z "${WIBBLO_PRIVATE_BUS:-}" ]; then
  WIBBLO_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
wibblo=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
server=""
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  # Timers the test left (a failed check) end with it.
  [ ! -f "$scratch/systemd/timers" ] || while read -r _ pid; do kill "$pid" 2>/dev/null || true; done <"$scratch/systemd/timers"
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export FAKE_SYSTEMD_DIR=$scratch/systemd
mkdir -p "$FAKE_SYSTEMD_DIR"
export PATH=$here/fake-bin:$PATH
# The game's texts follow the locale: fixed, so that they do not depend on the machine.
game() { LANGUAGE= LC_ALL=en_US.UTF-8 "$wibblo" "$@"; }
received=$scratch/received.jsonl
/usr/bin/python3 "$here/fake_notifications.py" "$received" "$scratch/ready" &
server=$!
for _ in $(seq 50); do [ -e "$scratch/ready" ] && break; sleep 0.1; done
[ -e "$scratch/ready" ] || fail "the fake notification service did not start"

printf '%s\n' '{"frame": 30, "type": "pause", "paused": true}' >"$scratch/pause.jsonl"
printf '%s\n' '{"frame": 30, "type": "pause", "paused": true}' '{"frame": 40, "type": "pause", "paused": false}' \
  >"$scratch/back.jsonl"
# Waits up to $2 seconds for the file $1 to have $3 lines.
wait_lines() {
  for _ in $(seq $(($2 * 10))); do [ "$(cat "$1" 2>/dev/null | wc -l)" -ge "$3" ] && return 0; sleep 0.1; done
  return 1
}

# 1. A pause schedules eight timers; the game ends in the background; each shows at its time.
data=$scratch/paused
before=$(date -u +%s)
game --headless --renderer none --frames 40 --input "$scratch/pause.jsonl" --reminder-delay 2 --data-dir "$data" \
  >"$scratch/run1.txt" 2>&1 || { cat "$scratch/run1.txt"; fail "the paused run failed"; }
# The game does not wait for its last commands when it ends: the start-up cancel and eight timers.
wait_lines "$FAKE_SYSTEMD_DIR/calls" 10 9 || { cat "$FAKE_SYSTEMD_DIR/calls"; fail "the commands did not all run"; }
[ "$(grep -c '^systemd-run ' "$FAKE_SYSTEMD_DIR/calls")" -eq 8 ] || { cat "$FAKE_SYSTEMD_DIR/calls"; fail "not eight timers"; }
first=$(grep -m1 '^systemd-run ' "$FAKE_SYSTEMD_DIR/calls")
for part in "--user" "--unit=wibblo-reminder-" "-- $wibblo --deliver-reminder 1 --data-dir $data"; do
  case "$first" in *"$part"*) ;; *) fail "systemd-run without \"$part\": $first" ;; esac
done
calendar=$(sed -n 's/.*--on-calendar=\([0-9-]* [0-9:]* UTC\).*/\1/p' <<<"$first")
due=$(date -u -d "$calendar" +%s) || fail "no calendar time in: $first"
[ "$due" -ge $((before + 2)) ] && [ "$due" -le $(($(date -u +%s) + 3)) ] || fail "due at $calendar, not 2 s after the pause"
grep -q '^systemctl --user --quiet stop wibblo-reminder-[0-9a-f]*-\*\.timer$' "$FAKE_SYSTEMD_DIR/calls" ||
  fail "the start-up cancel stopped no timers"

wait_lines "$received" 60 8 || { cat "$FAKE_SYSTEMD_DIR/delivered.log" "$received" 2>/dev/null; fail "not all eight reminders were shown"; }
/usr/bin/python3 - "$received" "$data/notifications.json" <<'PY' || fail "the notifications are not the kept reminders"
import json, os, sys
shown = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
kept = json.load(open(sys.argv[2], encoding="utf-8"))["notifications"]
assert len(shown) == 8, shown
assert sorted((n["summary"], n["body"]) for n in shown) == sorted((k["title"], k["text"]) for k in kept), (shown, kept)
assert all(n["summary"] and n["body"] for n in shown), shown
assert len({n["body"] for n in shown}) == 4, "each text twice"
for n in shown:
    assert n["app"] == "Wibblo", n
    assert os.path.isfile(n["icon"]) and n["icon"].endswith(".png"), n["icon"]
    assert n["actions"][0] == "default", n["actions"]
    assert n["hints"].get("desktop-entry") == "wibblo", n["hints"]
PY

# 2. Back within seconds: the timers are stopped before they fall due, and nothing shows (a
# delay long enough that a loaded machine still schedules all eight before the first is due).
: >"$FAKE_SYSTEMD_DIR/calls"
game --headless --renderer none --frames 60 --input "$scratch/back.jsonl" --reminder-delay 10 \
  --data-dir "$scratch/back" >"$scratch/run2.txt" 2>&1 || { cat "$scratch/run2.txt"; fail "the resumed run failed"; }
wait_lines "$FAKE_SYSTEMD_DIR/calls" 10 10 || { cat "$FAKE_SYSTEMD_DIR/calls"; fail "the commands did not all run"; }
tail -n 1 "$FAKE_SYSTEMD_DIR/calls" | grep -q '^systemctl --user --quiet stop wibblo-reminder-' ||
  { cat "$FAKE_SYSTEMD_DIR/calls"; fail "the resume did not stop the timers last"; }
[ "$(grep -c '^systemd-run ' "$FAKE_SYSTEMD_DIR/calls")" -eq 8 ] || fail "the pause did not schedule eight"
# Another data folder's timers are its own.
units=$(grep -o 'wibblo-reminder-[0-9a-f]*-' "$FAKE_SYSTEMD_DIR/calls" | sort -u)
[ "$(wc -l <<<"$units")" -eq 1 ] || fail "one run used the units of two folders: $units"
case "$first" in *"$units"*) fail "two data folders share the units $units" ;; esac
sleep 12
[ "$(wc -l <"$received")" -eq 8 ] || fail "a cancelled reminder was shown"

# 3. A click on a reminder opens the game (here: a run that finds no display and plays its demo).
: >"$received"
kill "$server"
rm -f "$scratch/ready"
/usr/bin/python3 "$here/fake_notifications.py" "$received" "$scratch/ready" --click &
server=$!
for _ in $(seq 50); do [ -e "$scratch/ready" ] && break; sleep 0.1; done
data=$scratch/clicked
game --headless --renderer none --frames 40 --input "$scratch/pause.jsonl" --data-dir "$data" >/dev/null 2>&1
rm -f "$data/analytics.jsonl"
SDL_VIDEODRIVER=dummy game --deliver-reminder 3 --data-dir "$data" >"$scratch/deliver.txt" 2>&1 ||
  { cat "$scratch/deliver.txt"; fail "the deliver command failed"; }
wait_lines "$received" 30 1 || fail "the clicked reminder was not shown"
# The opened game writes its analytics log at start.
for _ in $(seq 300); do [ -s "$data/analytics.jsonl" ] && break; sleep 0.1; done
[ -s "$data/analytics.jsonl" ] || fail "the click did not open the game"
# That game is the only process with this scratch folder as its whole command line.
for pid in $(pgrep -x -f "$wibblo --data-dir $data"); do kill "$pid" 2>/dev/null || true; done

# 4. No session bus: the schedule is kept, and the log says once why nothing will show.
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR LANGUAGE= LC_ALL=en_US.UTF-8 "$wibblo" --headless --renderer none --frames 40 \
  --input "$scratch/pause.jsonl" --reminder-delay 1 --data-dir "$scratch/nobus" >"$scratch/run4.txt" 2>&1 ||
  { cat "$scratch/run4.txt"; fail "the run without a bus failed"; }
[ "$(grep -c 'Reminders will not show: no session bus' "$scratch/run4.txt")" -eq 1 ] ||
  { cat "$scratch/run4.txt"; fail "not said once why reminders will not show"; }
grep -q '"dueUnixSeconds"' "$scratch/nobus/notifications.json" || fail "the schedule file was not kept"
echo "reminders scheduled, shown, clicked and cancelled"
