#!/usr/bin/env bash
# Checks that every catalogue of resources/translations/ translates every text the program's
# sources mark for translation: Qt's lupdate reads app/ and support/ into a copy of each
# catalogue, and a text it finds without a translation there (new, or changed since) is listed
# and fails the check. The catalogues themselves are left as they are; to bring a new text into
# them, run lupdate as this does, on the catalogues, and translate it (CONTRIBUTING, "A
# language").
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${QUARN_LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || { echo "translations check: no lupdate at $lupdate (qt6-l10n-tools)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in resources/translations/quarn_*.ts; do
    copy=$work/$(basename "$catalogue")
    cp "$catalogue" "$copy"
    language=$(basename "$catalogue" .ts)
    language=${language#quarn_}
    "$lupdate" -silent -locations none -no-obsolete -source-language en \
        -target-language "$language" app support -ts "$copy" >/dev/null
    untranslated=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().findall('context'):
    for message in context.findall('message'):
        translation = message.find('translation')
        if translation.get('type') == 'unfinished' or not (translation.text or '').strip():
            print('  %s: %s' % (context.find('name').text, message.find('source').text.splitlines()[0]))
PY
)
    if [ -n "$untranslated" ]; then
        echo "$catalogue translates not:"
        echo "$untranslated"
        status=1
    fi
done
[ $status -eq 0 ] && echo "translations check: every marked text translated in every catalogue"
exit $status
