#!/usr/bin/env bash
# Installs whatever the build needs that this Debian machine is missing. Safe to run again.
set -euo pipefail

packages=(cmake g++ pkg-config make libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
          libsdl2-mixer-dev fonts-dejavu-core libcurl4-openssl-dev nlohmann-json3-dev
          libpugixml-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
          python3 clang-format)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
