#!/bin/sh
# Installs the Debian packages LumeraDesk builds and tests with. Does nothing
# when every package is already present.
set -eu

PACKAGES="
ccache
iproute2
qtbase5-dev
qtbase5-dev-tools
fonts-dejavu-core
"

missing=""
for pkg in $PACKAGES; do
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
