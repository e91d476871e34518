# The pictures of the built-in resources as a dark theme's buttons show them.
#
# A library whose resource "<name>" holds SVG drawings also builds the
# resource "<name>_dark": each drawing drawn by lumera_renderpicture --dark
# (the parts a dark face would swallow drawn lighter) into a bitmap, under the
# same prefix and alias. The program registers it ahead of the light one when
# the chosen theme has dark faces (app/themepictures); what it lacks comes
# from the light one.

# lumera_qrc_text(<out var> <prefix>|<alias>|<file> ...)
# The text of a resource file holding the files given, grouped by prefix in
# the order the prefixes first appear.
function(lumera_qrc_text out)
    set(prefixes)
    foreach(entry IN LISTS ARGN)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 prefix)
        list(APPEND prefixes "${prefix}")
    endforeach()
    list(REMOVE_DUPLICATES prefixes)
    set(text "<RCC>\n")
    foreach(prefix IN LISTS prefixes)
        string(APPEND text "  <qresource prefix=\"${prefix}\">\n")
        foreach(entry IN LISTS ARGN)
            string(REPLACE "|" ";" fields "${entry}")
            list(GET fields 0 entry_prefix)
            list(GET fields 1 alias)
            list(GET fields 2 file)
            if(entry_prefix STREQUAL prefix)
                string(APPEND text "    <file alias=\"${alias}\">${file}</file>\n")
            endif()
        endforeach()
        string(APPEND text "  </qresource>\n")
    endforeach()
    string(APPEND text "</RCC>\n")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# lumera_dark_pictures(<out var> <resource name> ENTRIES <prefix>|<alias>|<svg source> ...)
# Puts the generated resource source into <out var>.
function(lumera_dark_pictures out name)
    cmake_parse_arguments(ARG "" "" "ENTRIES" ${ARGN})
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name}_dark)
    set(pictures)
    set(entries)
    foreach(entry IN LISTS ARG_ENTRIES)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 prefix)
        list(GET fields 1 alias)
        list(GET fields 2 source)
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
        string(MAKE_C_IDENTIFIER "${relative}" stem)
        set(picture ${folder}/${stem}.png)
        if(NOT picture IN_LIST pictures)
            add_custom_command(OUTPUT ${picture}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                        $<TARGET_FILE:lumera_renderpicture> --dark ${source} ${picture}
                DEPENDS lumera_renderpicture ${source}
                COMMENT "Drawing ${relative} for dark faces")
            list(APPEND pictures ${picture})
        endif()
            list(APPEND entries "${prefix}|${alias}|${stem}.png")
    endforeach()
    lumera_qrc_text(text ${entries})
    file(WRITE ${folder}.qrc.in "${text}")
    configure_file(${folder}.qrc.in ${folder}/${name}_dark.qrc COPYONLY)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}_dark.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND Qt5::rcc --name ${name}_dark --output ${source} ${folder}/${name}_dark.qrc
        DEPENDS ${folder}/${name}_dark.qrc ${pictures}
        WORKING_DIRECTORY ${folder}
        COMMENT "Compiling the pictures of ${name} for dark faces")
    # Each resource source defines the same file-local names: it is compiled
    # on its own, never in a batch with the library's other sources.
    set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON
        SKIP_UNITY_BUILD_INCLUSION ON)
    set(${out} ${source} PARENT_SCOPE)
endfunction()

# lumera_dark_qrc(<out var> <resource name> <qrc file>)
# The same for a resource file that names its SVG drawings itself (one
# <file> a line, an alias or the file's own path as its name).
function(lumera_dark_qrc out name qrc)
    get_filename_component(base ${qrc} DIRECTORY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
    file(STRINGS ${qrc} lines)
    set(prefix "/")
    set(entries)
    foreach(line IN LISTS lines)
        if(line MATCHES "<qresource prefix=\"([^\"]*)\"")
            set(prefix "${CMAKE_MATCH_1}")
        elseif(line MATCHES "<file alias=\"([^\"]*)\">([^<]*\\.svg)</file>")
            list(APPEND entries "${prefix}|${CMAKE_MATCH_1}|${base}/${CMAKE_MATCH_2}")
        elseif(line MATCHES "<file>([^<]*\\.svg)</file>")
            list(APPEND entries "${prefix}|${CMAKE_MATCH_1}|${base}/${CMAKE_MATCH_1}")
        endif()
    endforeach()
    lumera_dark_pictures(source ${name} ENTRIES ${entries})
    set(${out} ${source} PARENT_SCOPE)
endfunction()
