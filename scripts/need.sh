#!/bin/bash
# Installs those of the given Debian packages that are missing. PACKAGE:COMMAND stands for a package
# that is not needed when the command is there already, from wherever.
set -euo pipefail

missing=()
for need in "$@"; do
  package=${need%:*}
  if [[ $need == *:* ]] && command -v "${need#*:}" >/dev/null; then continue; fi
  dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
    missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)

# A fresh machine is often updating itself. apt's own patience covers only one of its three locks.
apt_get() {
  local complaint deadline=$((SECONDS + 900)) has_waited=
  until { complaint=$("${as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -qq "$@" 2>&1 >&3); } 3>&1; do
    if [[ $complaint != *"Could not get lock"* ]] || ((SECONDS > deadline)); then
      echo "$complaint" >&2
      return 1
    fi
    [[ $has_waited ]] || echo "Waiting for another use of apt to end..."
    has_waited=yes
    sleep 3
  done
}

echo "Installing the Debian packages that are missing${as_root:+, through sudo}: ${missing[*]}"
apt_get update
apt_get install --no-install-recommends "${missing[@]}"
