# The program's translation catalogues. The Turkish texts of the sources are
# the source language; data/translations/lumera_en.ts holds their English.
# The build turns it into PLCData/languages/lumera_en.qm beside the program,
# where the general settings' English entry names it; the build never writes
# the catalogue in the source tree. `make translations` (or the target
# lumera_update_translations) brings the catalogue up to date with the
# sources: new texts come in as unfinished entries, which the catalogue test
# refuses until they are translated.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)

set(LUMERA_CATALOGUES ${CMAKE_SOURCE_DIR}/data/translations/lumera_en.ts)
set_source_files_properties(${LUMERA_CATALOGUES} PROPERTIES OUTPUT_LOCATION ${LUMERA_BIN_DIR}/PLCData/languages)
qt5_add_translation(LUMERA_CATALOGUE_FILES ${LUMERA_CATALOGUES} OPTIONS -silent)
add_custom_target(lumera_translations ALL DEPENDS ${LUMERA_CATALOGUE_FILES})

get_target_property(LUMERA_LUPDATE Qt5::lupdate IMPORTED_LOCATION)
add_custom_target(lumera_update_translations
    COMMAND ${CMAKE_COMMAND} -E env LUPDATE=${LUMERA_LUPDATE} ${CMAKE_SOURCE_DIR}/scripts/update-translations.sh
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Bringing data/translations/lumera_en.ts up to date with the program's texts"
    VERBATIM)
