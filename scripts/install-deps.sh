#!/bin/sh
# Installs the Debian packages LumeraDesk builds and tests with: every package
# named in scripts/packages.d/*.txt (one per line, '#' starts a comment). Does
# nothing when all of them are present.
set -eu
cd "$(dirname "$0")"

packages=$(cat packages.d/*.txt | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
# npm comes from Debian only on a machine without an npm command: a node
# installed otherwise brings its own npm, which Debian's would conflict with.
if ! command -v npm >/dev/null 2>&1; then
    packages="$packages npm"
fi

missing=""
for pkg in $packages; do
    if ! dpkg -s "$pkg" >/dev/null 2>&1; then
        missing="$missing $pkg"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
