# Small helpers that keep every area's CMakeLists short.

# Adds an area folder when it has been started (holds a CMakeLists.txt).
function(ferrow_add_area dir)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
        add_subdirectory(${dir})
    endif()
endfunction()

# ferrow_add_library(name [SHARED] SOURCES ... LINKS ... [INCLUDE dir])
# Static by default; the area's folder is a public include directory.
function(ferrow_add_library name)
    cmake_parse_arguments(ARG "SHARED" "" "SOURCES;LINKS;INCLUDE" ${ARGN})
    if(ARG_SHARED)
        add_library(${name} SHARED ${ARG_SOURCES})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDE})
    if(ARG_LINKS)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    endif()
endfunction()

# ferrow_add_test(tst_name [SOURCES ...] LINKS ... [XVFB])
# One QtTest program registered with ctest. SOURCES defaults to tst_name.cpp.
# Each run gets its own HOME and XDG folders (see tests/support/testmain.h).
# XVFB tests run on the X server of scripts/test, one at a time.
function(ferrow_add_test name)
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES ${name}.cpp)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ferrow_testsupport Qt5::Test ${ARG_LINKS})
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen")
    if(ARG_XVFB)
        set(env "QT_QPA_PLATFORM=xcb")
        # Tests on the real display share one X server, its pointer and its
        # focus: they take turns, while offscreen tests run beside them.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xserver)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# Collects the .cpp/.h files of the current folder (areas keep flat folders).
macro(ferrow_glob_sources var)
    file(GLOB ${var} CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
endmacro()

option(FERROW_MIMALLOC "Link mimalloc as the programs' heap" ON)

# ferrow_use_program_allocator(target)
# The program's heap is mimalloc (Debian's libmimalloc-dev): a design's load
# makes hundreds of thousands of small blocks, and glibc's malloc spent a
# quarter of it there. Only programs call this, never a library; a build
# under a sanitizer keeps the sanitizer's own allocator.
# FERROW_MIMALLOC=OFF keeps glibc's malloc, to measure the two side by side.
function(ferrow_use_program_allocator target)
    if(NOT FERROW_MIMALLOC OR "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-fsanitize")
        return()
    endif()
    find_package(mimalloc 2.0 REQUIRED CONFIG)
    # Linked even though nothing names its symbols: it takes the place of malloc.
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" mimalloc "-Wl,--pop-state")
endfunction()
