#!/usr/bin/env bash
# Keeps the translations (translations/orvanta_*.ts) current with the texts of
# the sources.
#   scripts/translations.sh update   add new texts, drop texts gone from the
#                                    sources (to be translated before a commit)
#   scripts/translations.sh check    fail when a .ts file is out of date with
#                                    the sources, or holds an unfinished or
#                                    obsolete entry (CI runs this)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
lupdate=$(command -v lupdate || true)
for candidate in /usr/lib/qt6/bin/lupdate /usr/lib/qt6/libexec/lupdate; do
  if [ -z "$lupdate" ] && [ -x "$candidate" ]; then lupdate=$candidate; fi
done
if [ -z "$lupdate" ]; then
  echo "lupdate not found: run scripts/setup.sh" >&2
  exit 1
fi
# Every room a user-visible text can live in; tests, benchmarks and fuzzers
# have none.
sources=(alerts app calendar cli geolocation i18n places print report settings ui)
options=(-silent -locations none -no-obsolete -extensions h,cpp
         -tr-function-alias QT_TRANSLATE_NOOP+=ORVANTA_TR,QT_TRANSLATE_N_NOOP+=ORVANTA_TR_N)

case "$mode" in
  update)
    "$lupdate" "${options[@]}" "${sources[@]}" -ts translations/orvanta_*.ts
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp translations/orvanta_*.ts "$work/"
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$work"/orvanta_*.ts
    status=0
    for ts in translations/orvanta_*.ts; do
      if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
        echo "$ts is out of date with the sources: run scripts/translations.sh update" >&2
        diff -u "$ts" "$work/$(basename "$ts")" | head -40 >&2 || true
        status=1
      fi
      if grep -qE 'type="(unfinished|obsolete|vanished)"' "$ts"; then
        echo "$ts: $(grep -cE 'type="(unfinished|obsolete|vanished)"' "$ts") entries unfinished or obsolete" >&2
        status=1
      fi
    done
    exit $status
    ;;
  *)
    echo "usage: scripts/translations.sh update|check" >&2
    exit 2
    ;;
esac
