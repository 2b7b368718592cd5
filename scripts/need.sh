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
echo "Installing the Debian packages that are missing${as_root:+, through sudo}: ${missing[*]}"
"${as_root[@]}" apt-get -qq update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}"
