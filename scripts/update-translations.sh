#!/bin/sh
# Brings the English catalogue up to date with the program's texts: lupdate
# collects every text the sources and forms hand to tr() (or mark with
# QT_TR_NOOP / QT_TRANSLATE_NOOP) into data/translations/lumera_en.ts. New
# texts come in as unfinished entries to be translated; texts no longer in
# the program leave the catalogue. Line numbers are not kept, so a change
# elsewhere in a file does not touch the catalogue.
#
#   scripts/update-translations.sh [catalogue]
#
# With a catalogue named, that file is brought up to date instead (the
# catalogue check runs it on a copy).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
catalogue=${1:-$root/data/translations/lumera_en.ts}
case $catalogue in
/*) ;;
*) catalogue=$(pwd)/$catalogue ;;
esac
LUPDATE=${LUPDATE:-lupdate}

# The main program's folders, and the launcher's (it and the update program
# speak the language chosen for the program). The cipher tool loads no
# catalogue, and target/ is the controller's C.
cd "$root"
exec "$LUPDATE" -silent -I . -locations none -no-obsolete -extensions cpp,h,ui \
    -source-language tr_TR -target-language en \
    app core ladder build hardware link tables hmi web messages platform resources tools/launcher \
    -ts "$catalogue"
