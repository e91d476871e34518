# Helpers that keep every library, test and benchmark built the same way.

set(LUMERA_PCH_CORE ${CMAKE_SOURCE_DIR}/cmake/pch/qtcore_pch.h)
set(LUMERA_PCH_WIDGETS ${CMAKE_SOURCE_DIR}/cmake/pch/qtwidgets_pch.h)

# The libraries compile their sources a batch at a time, so the headers they
# share are read once per batch rather than once per source. A source's
# file-local names must therefore differ from those of the other sources of
# its library.
option(LUMERA_UNITY_BUILD "Compile each library's sources in batches" ON)
set(LUMERA_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per batch of a library")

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
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${LUMERA_UNITY_BUILD}
        UNITY_BUILD_BATCH_SIZE ${LUMERA_UNITY_BATCH_SIZE})
    if(ARG_GUI)
        lumera_use_shared_pch(${target} WIDGETS)
    else()
        lumera_use_shared_pch(${target} CORE)
    endif()
endfunction()

# lumera_use_shared_pch(<target> CORE|WIDGETS)
# Gives the target the precompiled Qt headers of its kind. With GCC every
# library reuses one precompiled header per kind, built once by a small holder
# library, instead of building its own (each takes about as long as compiling
# a dozen sources). Clang refuses a precompiled header made with other macro
# definitions, and the libraries link different Qt modules, so there each
# target keeps its own.
function(lumera_use_shared_pch target kind)
    set(header ${LUMERA_PCH_${kind}})
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_precompile_headers(${target} PRIVATE ${header})
        return()
    endif()
    string(TOLOWER ${kind} suffix)
    set(holder lumera_pch_${suffix})
    if(NOT TARGET ${holder})
        set(source ${CMAKE_BINARY_DIR}/pch/${holder}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the precompiled Qt headers the libraries share.\n")
        add_library(${holder} STATIC ${source})
        set_target_properties(${holder} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        if(kind STREQUAL "WIDGETS")
            target_link_libraries(${holder} PRIVATE Qt5::Core Qt5::Gui Qt5::Widgets)
        else()
            target_link_libraries(${holder} PRIVATE Qt5::Core)
        endif()
        target_precompile_headers(${holder} PRIVATE ${header})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# lumera_add_test(<name> [CORE_APP] SOURCES ... LIBS ... [TIMEOUT seconds])
# One QtTest executable registered with CTest, run offscreen. A test given
# more time than QtTest's five minutes a function (one that builds and
# downloads, say) is bounded as a whole by CTest's TIMEOUT, which catches a
# hang; its functions are not cut at five minutes on a busy machine. QtTest's
# own limit stays a minute inside CTest's, so that a hang is still told with
# the function it hung in. A test that sets QTEST_FUNCTION_TIMEOUT itself
# later keeps its own.
function(lumera_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE lumera_testsupport ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
        if(ARG_TIMEOUT GREATER 300)
            math(EXPR function_ms "(${ARG_TIMEOUT} - 60) * 1000")
            set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${function_ms}")
        endif()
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
