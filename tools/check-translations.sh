#!/usr/bin/env bash
# Checks that every catalogue of resources/translations/ translates every text the program's
# sources mark for translation: Qt's lupdate reads app/ and support/ into a copy of each
# catalogue, and a text it finds without a translation there (new, or changed since) is listed
# and fails the check, as does a translation whose %1, %2... or whose & letter differ from its
# text's. The catalogues themselves are left as they are; to bring a new text into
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
import re, sys, xml.etree.ElementTree as ET
def markers(text):
    return sorted(re.findall(r'%[0-9]+', text))
def letters(text):
    return len(re.findall(r'&[^&\s]', text.replace('&&', '')))
for context in ET.parse(sys.argv[1]).getroot().findall('context'):
    for message in context.findall('message'):
        translation = message.find('translation')
        source = message.find('source').text
        text = translation.text or ''
        said = '  %s: %s' % (context.find('name').text, source.splitlines()[0])
        if translation.get('type') == 'unfinished' or not text.strip():
            print(said)
        elif markers(text) != markers(source):
            print(said + '  (its %1, %2... differ)')
        elif letters(text) != letters(source):
            print(said + '  (its & letters differ)')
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
