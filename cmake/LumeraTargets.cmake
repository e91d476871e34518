# Helpers that keep every library, test and benchmark built the same way.

set(LUMERA_PCH_CORE ${CMAKE_SOURCE_DIR}/cmake/pch/qtcore_pch.h)
set(LUMERA_PCH_WIDGETS ${CMAKE_SOURCE_DIR}/cmake/pch/qtwidgets_pch.h)

# lumera_add_library(<folder path> [GUI] SOURCES ... LIBS ...)
# Builds the static library lumera_<folder path with _>, includes rooted at
# the repository root, with precompiled Qt headers.
function(lumera_add_library folder)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    string(REPLACE "/" "_" suffix ${folder})
    set(target lumera_${suffix})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    if(ARG_GUI)
        target_precompile_headers(${target} PRIVATE ${LUMERA_PCH_WIDGETS})
    else()
        target_precompile_headers(${target} PRIVATE ${LUMERA_PCH_CORE})
    endif()
endfunction()

# lumera_add_test(<name> [CORE_APP] SOURCES ... LIBS ...)
# One QtTest executable registered with CTest, run offscreen.
function(lumera_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE lumera_testsupport ${ARG_LIBS})
    target_precompile_headers(${name} REUSE_FROM lumera_testsupport)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
endfunction()

# lumera_add_bench(<name> SOURCES ... LIBS ...): built with the project, run by hand.
function(lumera_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# lumera_add_present_subdirectories(<base> <folder>...): adds each <base>/<folder>
# that has a CMakeLists.txt. The look-up is repeated at every build, so a
# folder that appears later (a new subsystem or test group) is picked up
# without a manual re-configure.
function(lumera_add_present_subdirectories base)
    foreach(folder ${ARGN})
        file(GLOB found CONFIGURE_DEPENDS ${base}/${folder}/CMakeLists.txt)
        if(found)
            add_subdirectory(${base}/${folder} ${CMAKE_CURRENT_BINARY_DIR}/${folder})
        endif()
    endforeach()
endfunction()
