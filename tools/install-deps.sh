#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are missing;
# quick when nothing is missing. While another package installation holds
# the package manager's lock it waits, saying so, for at most ten minutes.
set -euo pipefail
readonly lock_wait_seconds=600
# One query for all of them: a query per package took a quarter of a second
# each on a loaded machine, some ten seconds of every `make run`.
# dpkg-query fails when it has never heard of a package (a fresh machine):
# what it printed for the others still counts.
installed=" $( { dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true; } | awk '/ install ok installed$/ { print $1 }' | tr '\n' ' ')"
missing=()
for pkg in "$@"; do
  [[ "$installed" == *" $pkg "* ]] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Runs apt-get quietly. A run refused because another installation (or
# another update of the package lists) holds a lock is tried again every few
# seconds until the wait's end; any other failure ends it at once.
apt_get() {
  local errors deadline told=""
  errors=$(mktemp)
  deadline=$((SECONDS + lock_wait_seconds))
  until $sudo env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@" >/dev/null 2>"$errors"; do
    if ! grep -q "Could not get lock" "$errors" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return 100
    fi
    if [ -z "$told" ]; then
      echo "Another package installation holds the package manager's lock; waiting for it to finish (at most $((lock_wait_seconds / 60)) minutes)..."
      told=yes
    fi
    sleep 5
  done
  cat "$errors" >&2
  rm -f "$errors"
}

echo "Installing: ${missing[*]}"
apt_get update
apt_get install -y "${missing[@]}"
