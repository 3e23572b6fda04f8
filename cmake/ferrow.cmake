# Small helpers that keep every area's CMakeLists short.

option(FERROW_PCH "Precompile the standard and Qt headers most units include" ON)
# Test programs' own units are compiled without optimisation: they are
# checks and set-up around the program's optimised libraries, and about half
# of what the build compiles.
set(FERROW_TEST_OPTIMIZE -O0)

# clang checks the time stamps of a precompiled header's inputs: one that
# the compiler cache made in another clone would be refused. Without the
# stamp it checks their contents' sizes only, as ccache asks.
function(ferrow_pch_without_timestamp target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()

# ferrow_use_pch(target [TEST | OWN])
# The target's units start from a precompiled header made once for the whole
# build: cmake/ferrow_pch.h for the libraries and programs, and
# cmake/ferrow_pch_test.h (with QtTest and QtWidgets) for the test programs.
# A precompiled header only serves units compiled with the macros and code
# options it was made with. The libraries' one is made with QT_CORE_LIB
# alone, which every unit has: the Qt headers in it test no other QT_*_LIB
# macro. The tests' one is made with the Qt modules every test links (QtTest's
# headers test QT_GUI_LIB, QT_WIDGETS_LIB and QT_NETWORK_LIB). A target with
# code options of its own (hidden visibility) makes its own from the
# libraries' list: OWN.
function(ferrow_use_pch target)
    cmake_parse_arguments(ARG "TEST;OWN" "" "" ${ARGN})
    if(NOT FERROW_PCH)
        return()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    if(ARG_OWN)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/ferrow_pch.h)
        ferrow_pch_without_timestamp(${target})
        return()
    endif()
    if(NOT TARGET ferrow_pch)
        add_library(ferrow_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/ferrow_pch.cpp)
        target_link_libraries(ferrow_pch PRIVATE Qt5::Core)
        target_include_directories(ferrow_pch PRIVATE
            $<TARGET_PROPERTY:Qt5::Gui,INTERFACE_INCLUDE_DIRECTORIES>
            $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
        target_precompile_headers(ferrow_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/ferrow_pch.h)
        ferrow_pch_without_timestamp(ferrow_pch)
    endif()
    if(ARG_TEST AND NOT TARGET ferrow_pch_test)
        add_library(ferrow_pch_test STATIC ${PROJECT_SOURCE_DIR}/cmake/ferrow_pch_test.cpp)
        target_link_libraries(ferrow_pch_test PRIVATE Qt5::Test Qt5::Widgets Qt5::Network)
        target_compile_options(ferrow_pch_test PRIVATE ${FERROW_TEST_OPTIMIZE})
        target_precompile_headers(ferrow_pch_test PRIVATE ${PROJECT_SOURCE_DIR}/cmake/ferrow_pch_test.h)
        ferrow_pch_without_timestamp(ferrow_pch_test)
    endif()
    if(ARG_TEST)
        target_precompile_headers(${target} REUSE_FROM ferrow_pch_test)
    else()
        target_precompile_headers(${target} REUSE_FROM ferrow_pch)
    endif()
endfunction()

# Unity batches: each area's units are compiled a few at a time as one unit,
# which reads the precompiled header and the area's headers once for all of
# them (a cold build's library units take about a third of the CPU time).
# cmake/ferrow_unity.py picks the batches so that no file's namespace-scope
# names can meet another's; the rest stay units of their own. For cold
# builds such as .ci/run: every edit of a unit or header runs the
# configuration again, since it may change the batches.
option(FERROW_UNITY "Compile each area's units in unity batches" OFF)
set(FERROW_UNITY_BATCH 8 CACHE STRING "Units in a unity batch at most")

# Called once, after every area has been added.
function(ferrow_make_unity_batches)
    get_property(targets GLOBAL PROPERTY FERROW_UNITY_TARGETS)
    if(NOT FERROW_UNITY OR NOT targets)
        return()
    endif()
    find_package(Python3 COMPONENTS Interpreter)
    if(NOT Python3_Interpreter_FOUND)
        message(WARNING "FERROW_UNITY needs python3; building unit by unit")
        return()
    endif()
    set(manifest "")
    foreach(target ${targets})
        get_target_property(dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        foreach(src ${sources})
            if(NOT src MATCHES "\\.cpp$")
                continue()
            endif()
            if(NOT IS_ABSOLUTE ${src})
                set(src ${dir}/${src})
            endif()
            if(NOT src MATCHES "^${PROJECT_SOURCE_DIR}/")
                continue()
            endif()
            # A unit with options or a header of its own stays alone.
            set(alone OFF)
            foreach(prop SKIP_PRECOMPILE_HEADERS SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS
                         COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES GENERATED)
                get_source_file_property(value ${src} TARGET_DIRECTORY ${target} ${prop})
                if(value)
                    set(alone ON)
                endif()
            endforeach()
            if(NOT alone)
                string(APPEND manifest "${target}\t${src}\n")
            endif()
        endforeach()
    endforeach()
    set(base ${PROJECT_BINARY_DIR}/ferrow_unity)
    file(WRITE ${base}.in "${manifest}")
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/ferrow_unity.py
                            ${base}.in ${base}.txt ${FERROW_UNITY_BATCH} ${PROJECT_SOURCE_DIR}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(WARNING "the unity batches could not be made; building unit by unit")
        return()
    endif()
    file(STRINGS ${base}.txt lines)
    set(batched "")
    set(read "")
    foreach(line ${lines})
        string(REPLACE "\t" ";" fields "${line}")
        list(GET fields 0 target)
        if(target STREQUAL "read")
            list(GET fields 1 path)
            list(APPEND read ${path})
        else()
            list(GET fields 1 batch)
            list(GET fields 2 path)
            set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                        PROPERTIES UNITY_GROUP "batch${batch}")
            list(APPEND batched ${target})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES batched)
    foreach(target ${batched})
        # Only the units given a batch are joined.
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endforeach()
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${read})
endfunction()

# Adds an area folder when it has been started (holds a CMakeLists.txt).
function(ferrow_add_area dir)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
        add_subdirectory(${dir})
    endif()
endfunction()

# Test builds make every area a shared library: each test program links a
# few dozen of them instead of copying the static archives, and one copy of
# each library serves the program, its tests and the fuzz replays. The
# program users get (FERROW_BUILD_TESTS=OFF) stays static.
option(FERROW_SHARED_AREAS "Build the areas as shared libraries" ${FERROW_BUILD_TESTS})
if(FERROW_SHARED_AREAS)
    # An area leaves the symbols of the areas it names to the program (see
    # ferrow_link_shared_area), so a program keeps every area library it
    # links, even one whose symbols only another area uses.
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:--no-as-needed>)
endif()

# ferrow_add_library(name [SHARED] [OWN_PCH] SOURCES ... LINKS ... [INCLUDE dir])
# Static by default (shared with FERROW_SHARED_AREAS); the area's folder is a
# public include directory.
# OWN_PCH: the library's code options differ from the build's (see
# ferrow_use_pch).
function(ferrow_add_library name)
    cmake_parse_arguments(ARG "SHARED;OWN_PCH" "" "SOURCES;LINKS;INCLUDE" ${ARGN})
    if(ARG_SHARED OR FERROW_SHARED_AREAS)
        add_library(${name} SHARED ${ARG_SOURCES})
        if(NOT ARG_SHARED)
            # Compiled as the static build compiles it (no <name>_EXPORTS),
            # so both builds share the compiler cache and the header.
            set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
        endif()
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDE})
    if(FERROW_SHARED_AREAS)
        ferrow_link_shared_area(${name} ${ARG_LINKS})
    elseif(ARG_LINKS)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    endif()
    if(ARG_OWN_PCH)
        ferrow_use_pch(${name} OWN)
    else()
        ferrow_use_pch(${name})
    endif()
    if(FERROW_UNITY)
        set_property(GLOBAL APPEND PROPERTY FERROW_UNITY_TARGETS ${name})
    endif()
endfunction()

# An area is a library made by ferrow_add_library; one not made yet (areas
# link each other in cycles) is named ferrow_*.
function(ferrow_is_area item var)
    set(area OFF)
    if(TARGET ${item})
        get_target_property(area ${item} FERROW_AREA)
    elseif(item MATCHES "^ferrow_[A-Za-z0-9_]+$")
        set(area ON)
    endif()
    set(${var} ${area} PARENT_SCOPE)
endfunction()

# Areas link each other in cycles, which CMake allows between static
# libraries only. A shared area therefore compiles against the headers and
# usage of the areas it names (their <area>_usage interface, the same
# include folders and libraries in the same order as the static build), and
# leaves their symbols to the program: whatever links the area links them
# too (its interface names them).
function(ferrow_link_shared_area name)
    set_target_properties(${name} PROPERTIES FERROW_AREA ON)
    add_library(${name}_usage INTERFACE)
    get_target_property(dirs ${name} INTERFACE_INCLUDE_DIRECTORIES)
    target_include_directories(${name}_usage INTERFACE ${dirs})
    foreach(item ${ARGN})
        ferrow_is_area(${item} area)
        if(area)
            target_link_libraries(${name} PRIVATE ${item}_usage INTERFACE ${item})
            target_link_libraries(${name}_usage INTERFACE ${item}_usage)
        else()
            target_link_libraries(${name} PUBLIC ${item})
            target_link_libraries(${name}_usage INTERFACE ${item})
        endif()
    endforeach()
endfunction()

# ferrow_add_test(tst_name [SOURCES ...] LINKS ... [XVFB] [WM])
# One QtTest program registered with ctest. SOURCES defaults to tst_name.cpp.
# Each run gets its own HOME and XDG folders (see tests/support/testmain.h).
# XVFB tests run each on an X server of its own (tests/support/xvfbtest);
# WM ones also have a window manager there, and the display's real pointer
# (tests/support/realpointer.h).
function(ferrow_add_test name)
    cmake_parse_arguments(ARG "XVFB;WM" "" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES ${name}.cpp)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ferrow_testsupport Qt5::Test ${ARG_LINKS})
    target_compile_options(${name} PRIVATE ${FERROW_TEST_OPTIMIZE})
    ferrow_use_pch(${name} TEST)
    # The automatic moc's collection unit holds only what moc makes of the
    # listed headers (a .cpp includes its own .moc). When none of them
    # declares a meta-object the unit is empty, and loading the precompiled
    # header (about a second) would be all its cost.
    set(headers ${ARG_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    set(meta_objects "")
    foreach(header ${headers})
        if(NOT IS_ABSOLUTE ${header})
            set(header ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        endif()
        if(EXISTS ${header})
            file(STRINGS ${header} found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA")
        else()
            set(found ON)
        endif()
        list(APPEND meta_objects ${found})
    endforeach()
    if(NOT meta_objects)
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    set(env "QT_QPA_PLATFORM=offscreen")
    if(ARG_WM)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/xvfbtest --wm $<TARGET_FILE:${name}>)
        target_link_libraries(${name} PRIVATE ferrow_realpointer)
        set(env "QT_QPA_PLATFORM=xcb")
    elseif(ARG_XVFB)
        # Each runs on an X server of its own (tests/support/xvfbtest), so
        # tests on a real display run beside each other.
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/xvfbtest $<TARGET_FILE:${name}>)
        set(env "QT_QPA_PLATFORM=xcb")
    else()
        add_test(NAME ${name} COMMAND ${name})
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
