#!/usr/bin/env bash
# Installs what building, testing and running Orvanta needs on Debian, then
# makes sure the city database is built and current. Safe to run again: it
# installs only what is missing.
#   scripts/setup.sh run    what building and running the program needs
#   scripts/setup.sh test   that and what the tests, benchmarks, fuzzers, the
#                           package check and CI need
#   scripts/setup.sh        the same as test
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-test}
case "$mode" in
  run | test) ;;
  *)
    echo "usage: scripts/setup.sh [run|test]" >&2
    exit 2
    ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev file
  qt6-base-dev qt6-svg-dev libgl-dev tzdata
  # The translations: Qt Linguist's tools to build and check them, Qt's own
  # for its standard dialogs, and fonts that draw Arabic, Urdu and Bengali.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-core
  # Whether the X display answers, asked before the windows open.
  libxcb1-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev ca-certificates
  # The Hijri date's Umm al-Qura calendar.
  libicu-dev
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
  # The package's manual page (from --help) and its check.
  help2man lintian
  # The damaged-world.db tests again under memcheck: SQLite is not built
  # with the sanitizers, so only a memory checker sees its reads of freed
  # connections.
  valgrind
  # The month's PDF read back by the tests: its pages (pdfinfo) and its text
  # (pdftotext).
  poppler-utils
)

# Of the packages above, those that only testing needs: the test libraries,
# clang for the fuzzers, the tray and sound tests' desktop and sound server,
# the fonts the tests compare, and the Debian package and its check.
# scripts/run.sh does without them.
test_only=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  dbus-daemon trayer
  pulseaudio pulseaudio-utils sox
  fonts-noto-color-emoji
  dpkg-dev file help2man lintian valgrind
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if [ "$mode" = run ] && [[ " ${test_only[*]} " == *" $p "* ]]; then
    continue
  fi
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
