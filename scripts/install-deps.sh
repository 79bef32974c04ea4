#!/usr/bin/env bash
# Installs the Debian packages Tavorin needs to build, test and run, only those missing.
# Safe to run again: with everything present it does nothing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-dev make
    libicu-dev libxxhash-dev pkg-config
    libgtest-dev libgmock-dev
    libbenchmark-dev
    libcli11-dev
    qt6-base-dev
    xvfb xauth
    opensp w3c-sgml-lib
    chromium nodejs python3
    librsvg2-bin
    desktop-file-utils appstream groff-base dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
