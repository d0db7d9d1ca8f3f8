#!/usr/bin/env bash
# Builds the Debian package in a build folder (default: build) and checks it
# as an installation would see it: the package's name, the files it holds, the
# dependencies that dpkg-shlibdeps found, what lintian says of it, and that the program it installs,
# unpacked into a temporary root and started from another folder, finds its
# world.db and prints a report without a display.
#   scripts/check_deb.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(cd "${1:-build}" && pwd)

fail() {
  echo "check_deb: $*" >&2
  exit 1
}

rm -f "$build_dir"/orvanta_*.deb
if ! (cd "$build_dir" && cpack -G DEB >cpack.log 2>&1); then
  cat "$build_dir/cpack.log" >&2
  fail "cpack -G DEB failed"
fi
debs=("$build_dir"/orvanta_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one orvanta_*.deb, found: ${debs[*]}"
deb=${debs[0]}

version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "orvanta_${version}_${arch}.deb" ] ||
  fail "$(basename "$deb") is not named orvanta_${version}_${arch}.deb"
[ "$arch" = "$(dpkg --print-architecture)" ] || fail "architecture $arch"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/orvanta ./usr/share/applications/orvanta.desktop \
  ./usr/share/pixmaps/orvanta.png ./usr/share/orvanta/world.db \
  ./usr/share/doc/orvanta/ATTRIBUTION.md ./usr/share/doc/orvanta/copyright \
  ./usr/share/doc/orvanta/changelog.gz ./usr/share/man/man1/orvanta.1.gz; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

# Debian's own checks of the package, pedantic and informational tags
# included; any error or warning fails (scripts/setup.sh installs lintian).
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
lintian_out=$(lintian -I --pedantic "$deb" 2>&1) || true
if grep -qE '^[EW]: ' <<<"$lintian_out"; then
  echo "$lintian_out" >&2
  fail "lintian found errors or warnings"
fi
[ -z "$lintian_out" ] || echo "$lintian_out"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6dbus6 libsqlite3-0 libcurl4; do
  [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
    fail "Depends lacks $library: $depends"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg -x "$deb" "$work/root"
mkdir "$work/elsewhere"
report=$(cd "$work/elsewhere" &&
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$work/root/usr/bin/orvanta" report --place "Oslo, Norway" --date 2024-12-21 --locale en_GB) ||
  fail "the unpacked program failed: $report"
grep -q "for the city of Oslo in the country of Norway$" <<<"$report" ||
  fail "the unpacked program did not find Oslo in its world.db: $report"
[ "$(wc -l <<<"$report")" -eq 35 ] || fail "the report is not 35 lines long"

echo "check_deb: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB): files, dependencies and world.db ok"
