#!/usr/bin/env bash
# A Japanese input method (ibus with Mozc) for the input-method tests, on an X display that is
# already running:
#   ime_session.sh start DIR DISPLAY   starts a session bus and ibus with Mozc, the desktop
#                                      user's; prints the environment the game needs, one
#                                      NAME=VALUE a line (RUN_AS names the user, or is empty)
#   ime_session.sh stop DIR            stops what start started
# Mozc will not run as root: run as root, the session belongs to the plain user
# quillmoor-ime, made here when it is missing. DIR (made and given to that user) holds the
# user's home, its runtime folder and the session's process ids. Any step that fails ends
# with a line on standard error saying which, and exit code 1.
set -euo pipefail

command=${1:-}
dir=${2:-}
if [ -z "$command" ] || [ -z "$dir" ]; then
  echo "usage: $0 start DIR DISPLAY | stop DIR" >&2
  exit 2
fi

fail() {
  echo "input method session: $*" >&2
  exit 1
}

if [ "$command" = stop ]; then
  for f in "$dir"/*.pid; do
    [ -e "$f" ] || continue
    pid=$(cat "$f")
    kill "$pid" 2>/dev/null || true
  done
  # ibus-daemon leaves itself and its engines in the background: they end with the user's
  # processes of this session (the session bus's address names the folder).
  if [ -f "$dir/user" ] && [ "$(cat "$dir/user")" != "$(id -un)" ]; then
    pkill -u "$(cat "$dir/user")" 2>/dev/null || true
  fi
  exit 0
fi

[ "$command" = start ] || fail "unknown command $command"
display=${3:-}
[ -n "$display" ] || fail "no X display given"
for tool in ibus ibus-daemon dbus-launch setpriv; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (make test installs it)"
done
[ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || fail "ibus-mozc is not installed"

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
home="$dir/home"
runtime="$dir/runtime"
mkdir -p "$home/.config/mozc" "$runtime"
chmod 700 "$runtime"
# Mozc takes Japanese input from its start, not the Latin letters it starts with otherwise.
cat >"$home/.config/mozc/ibus_config.textproto" <<'CONFIG'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
CONFIG

run_as=()
user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  user=quillmoor-ime
  if ! id "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --shell /usr/sbin/nologin "$user" ||
      fail "cannot make the plain user $user"
  fi
  chown -R "$user:" "$dir"
  chmod 755 "$dir"
  run_as=(setpriv --reuid="$user" --regid="$user" --init-groups)
fi
echo "$user" >"$dir/user"

lang=C.UTF-8
if locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then lang=ja_JP.UTF-8; fi
base=(env -i "DISPLAY=$display" "HOME=$home" "XDG_CONFIG_HOME=$home/.config"
  "XDG_CACHE_HOME=$home/.cache" "XDG_RUNTIME_DIR=$runtime" "PATH=/usr/bin:/bin"
  "LANG=$lang" "QT_IM_MODULE=ibus" "XMODIFIERS=@im=ibus")
as_user() { "${run_as[@]}" "${base[@]}" "$@"; }

bus=$(as_user dbus-launch --sh-syntax) || fail "dbus-launch did not start a session bus"
address=$(sed -n "s/^DBUS_SESSION_BUS_ADDRESS='\(.*\)';$/\1/p" <<<"$bus")
bus_pid=$(sed -n 's/^DBUS_SESSION_BUS_PID=\([0-9]*\);$/\1/p' <<<"$bus")
[ -n "$address" ] && [ -n "$bus_pid" ] || fail "dbus-launch gave no address: $bus"
echo "$bus_pid" >"$dir/bus.pid"
base+=("DBUS_SESSION_BUS_ADDRESS=$address")

as_user ibus-daemon --xim --replace --daemonize --panel disable >"$dir/ibus.log" 2>&1 ||
  fail "ibus-daemon did not start (see $dir/ibus.log)"
# The daemon takes a moment to answer: the engine is set until it reads back as Mozc. (The
# command may end with 1 although it worked, and reading back ends with 1 while no engine is
# set: the text read back is what counts.)
engine=
for _ in $(seq 1 60); do
  as_user ibus engine mozc-jp >/dev/null 2>&1 || true
  engine=$(as_user ibus engine 2>/dev/null || true)
  [ "$engine" = mozc-jp ] && break
  sleep 0.5
done
[ "$engine" = mozc-jp ] ||
  fail "ibus did not take the Mozc engine within 30 s (it has: ${engine:-nothing}; see $dir/ibus.log)"
pgrep -u "$user" -x ibus-daemon | head -1 >"$dir/ibus.pid" || true
# Qt finds ibus by the address file under the user's configuration folder; the game has a
# configuration folder of its own, so it is told where the file is.
address_file=$(ls "$home/.config/ibus/bus/"* 2>/dev/null | head -1 || true)
[ -n "$address_file" ] || fail "ibus wrote no address file under $home/.config/ibus/bus"

echo "RUN_AS=$( [ ${#run_as[@]} -gt 0 ] && echo "$user" || true)"
for v in "DISPLAY=$display" "HOME=$home" "XDG_CACHE_HOME=$home/.cache" "XDG_RUNTIME_DIR=$runtime" \
  "LANG=$lang" "QT_IM_MODULE=ibus" "XMODIFIERS=@im=ibus" \
  "DBUS_SESSION_BUS_ADDRESS=$address" "IBUS_ADDRESS_FILE=$address_file"; do
  echo "$v"
done
