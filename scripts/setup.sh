#!/usr/bin/env bash
# Installs what building, testing and running Orvanta needs on Debian, then
# makes sure the city database is built and current. Safe to run again: it
# installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config dpkg-dev file
  qt6-base-dev qt6-svg-dev libgl-dev tzdata
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  python3
  xvfb xauth fonts-dejavu-core fonts-noto-core fonts-noto-color-emoji
  # The tray tests' desktop: a private session bus and an XEmbed tray.
  dbus-daemon trayer
  # The sound at prayer times: Qt Multimedia and its GStreamer decoders; the
  # sound tests' private PulseAudio server, parec, and sox for a test tone.
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  pulseaudio pulseaudio-utils sox
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Node.js may come from elsewhere than Debian (its npm then conflicts with
# Debian's npm package), so only the commands are asked for.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -x data/build_world_db.sh ]; then
  data/build_world_db.sh
fi
