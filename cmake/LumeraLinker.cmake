# Picks the fastest linker the compiler can use: mold, else lld, else the
# compiler's own. The build links some two hundred programs, most of them test
# programs that each take in the whole static set of libraries, and the
# default linker spends longer on them than on anything else but compiling.
# LUMERA_LINKER=default keeps the compiler's own.
include(CheckLinkerFlag)

set(LUMERA_LINKER "auto" CACHE STRING "Linker for programs: auto, mold, lld or default")
set_property(CACHE LUMERA_LINKER PROPERTY STRINGS auto mold lld default)

if(LUMERA_LINKER STREQUAL "auto")
    set(_lumera_linkers mold lld)
elseif(LUMERA_LINKER STREQUAL "default")
    set(_lumera_linkers "")
else()
    set(_lumera_linkers ${LUMERA_LINKER})
endif()

foreach(_linker ${_lumera_linkers})
    check_linker_flag(CXX "-fuse-ld=${_linker}" LUMERA_CXX_LINKS_WITH_${_linker})
    if(LUMERA_CXX_LINKS_WITH_${_linker})
        add_link_options("-fuse-ld=${_linker}")
        message(STATUS "Linking with ${_linker}")
        break()
    endif()
endforeach()
