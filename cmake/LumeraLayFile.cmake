# Lays a file (or every file of a folder) where the programs read it:
#   cmake -DFROM=<file or folder> -DTO=<file or folder> -DTEMP=<folder> -P LumeraLayFile.cmake
# A file that already holds the source's bytes is not written (only its time
# is brought forward, so that the build counts it as laid). Otherwise the
# bytes go to a temporary in TEMP, which lies on the same disk but outside
# every folder a program lists, and the temporary is renamed over the file:
# a program or test reading the data while a build runs finds the old file or
# the new one, whole, never a missing or cut one.

if(NOT DEFINED FROM OR NOT DEFINED TO OR NOT DEFINED TEMP)
    message(FATAL_ERROR "LumeraLayFile.cmake needs FROM, TO and TEMP")
endif()

function(lumera_lay_one from to)
    if(EXISTS "${to}" AND NOT IS_DIRECTORY "${to}")
        file(SHA256 "${from}" shipped)
        file(SHA256 "${to}" there)
        if(shipped STREQUAL there)
            file(TOUCH_NOCREATE "${to}")
            return()
        endif()
    endif()
    get_filename_component(folder "${to}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}" "${TEMP}")
    # One temporary per destination, so that steps laying other files at the
    # same time never share one.
    string(MD5 name "${to}")
    set(temporary "${TEMP}/${name}.part")
    file(COPY_FILE "${from}" "${temporary}")
    file(RENAME "${temporary}" "${to}")
endfunction()

if(IS_DIRECTORY "${FROM}")
    file(GLOB_RECURSE files LIST_DIRECTORIES false "${FROM}/*")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH relative "${FROM}" "${file}")
        lumera_lay_one("${file}" "${TO}/${relative}")
    endforeach()
else()
    lumera_lay_one("${FROM}" "${TO}")
endif()
