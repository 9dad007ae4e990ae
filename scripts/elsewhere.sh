#!/usr/bin/env bash
# elsewhere.sh: runs scripts/test.sh again as a learner meets the project: from a clone of this
# one in a folder whose path has an apostrophe, a `$`, a space and a Czech letter
# (~/Ann's $Můj projekt/fauna), as a user who is not root, with umask 077 and a soft limit of
# 1,024 open files. It is run as root: it
# makes that user, `learner`, when there is none, and lays the clone anew each time, from what
# is committed. The suites' tools must be installed already (scripts/test.sh, run as root,
# installs them); the user cannot install them. Usage: scripts/elsewhere.sh [SUITE...]
set -euo pipefail
cd "$(dirname "$0")/.."

user=learner
if [ "$(id -u)" -ne 0 ]; then
    echo "elsewhere.sh: run it as root: it makes the user $user and runs the suites as that user" >&2
    exit 2
fi
id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
# A shell, or a script that the build writes, that took the name for anything but one word would
# meet the apostrophe and the `$` at once.
folder="$home/Ann's \$Můj projekt"
clone="$folder/fauna"

rm -rf "$folder"
mkdir -p "$folder"
git clone --quiet --no-hardlinks . "$clone"
chown -R "$user:" "$folder"
chmod -R go-rwx "$folder"

echo "elsewhere: scripts/test.sh $* in $clone, as $user, umask 077, open files: 1024 (hard limit $(ulimit -Hn))" >&2
# The user gets the environment of a login, and of this run only what chooses how it runs.
keep=(CI=${CI:-})
for name in CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL; do
    [ -n "${!name:-}" ] && keep+=("$name=${!name}")
done
# The arguments reach the user's shell as its own $1, $2 and so on, never as a line to split.
exec runuser -u "$user" -- env -i "HOME=$home" "USER=$user" "LOGNAME=$user" SHELL=/bin/bash \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "${keep[@]}" \
    bash -c 'umask 077 && ulimit -Sn 1024 && cd "$0" && exec scripts/test.sh "$@"' "$clone" "$@"
