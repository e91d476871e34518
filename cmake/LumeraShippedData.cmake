# Data laid beside the programs (the shipped data, the compiler folder's
# templates, the test fixtures): every laid file is an output of the build
# that depends on its source, so a build with nothing changed lays nothing
# and a build after a change writes only the files that differ;
# cmake/LumeraLayFile.cmake writes each one through a temporary renamed into
# place, so that a program or test reading the data while another build runs
# never finds a file missing or cut.

set(LUMERA_LAY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LumeraLayFile.cmake)
set(LUMERA_LAY_TEMP ${CMAKE_BINARY_DIR}/laying)

# The command that lays <from> (a file, or a folder with all its files) at <to>.
function(lumera_lay_command out from to)
    set(${out} ${CMAKE_COMMAND} -DFROM=${from} -DTO=${to} -DTEMP=${LUMERA_LAY_TEMP} -P ${LUMERA_LAY_SCRIPT}
        PARENT_SCOPE)
endfunction()

# lumera_lay_files(<target> [FOLDERS <source folder> <destination folder> ...]
#                  [FILES <source file> <destination file> ...])
# Adds <target> (built by default) that lays every file of the folders (their
# files found again when one is added or removed) and the single files. A
# folder is one step, run when a file of it changed or a laid one is missing;
# it then writes only the files that differ (one program for the whole folder
# keeps a clean build quick).
function(lumera_lay_files target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;FILES")
    set(outputs)
    set(folders ${arg_FOLDERS})
    while(folders)
        list(POP_FRONT folders from to)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${from}/*")
        set(laid)
        foreach(file IN LISTS files)
            file(RELATIVE_PATH relative "${from}" "${file}")
            list(APPEND laid "${to}/${relative}")
        endforeach()
        lumera_lay_command(lay "${from}" "${to}")
        file(RELATIVE_PATH shown "${CMAKE_BINARY_DIR}" "${to}")
        add_custom_command(OUTPUT ${laid} COMMAND ${lay} DEPENDS ${files} ${LUMERA_LAY_SCRIPT}
                           COMMENT "Laying ${shown}" VERBATIM)
        list(APPEND outputs ${laid})
    endwhile()
    set(singles ${arg_FILES})
    while(singles)
        list(POP_FRONT singles from to)
        lumera_lay_command(lay "${from}" "${to}")
        file(RELATIVE_PATH shown "${CMAKE_BINARY_DIR}" "${to}")
        add_custom_command(OUTPUT ${to} COMMAND ${lay} DEPENDS ${from} ${LUMERA_LAY_SCRIPT}
                           COMMENT "Laying ${shown}" VERBATIM)
        list(APPEND outputs ${to})
    endwhile()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
