# Project-wide settings and the functions that every folder uses to declare deliverables and tests.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(TARNWELL_DIST ${CMAKE_SOURCE_DIR}/dist CACHE PATH "where the stripped deliverables go")
get_filename_component(tarnwell_parent ${CMAKE_BINARY_DIR} DIRECTORY)
set(TARNWELL_BUILD_ROOT ${tarnwell_parent})
set(TARNWELL_WINE ${CMAKE_SOURCE_DIR}/scripts/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNWELL_WINE})
set(TARNWELL_TEST_TIMEOUT 300 CACHE STRING "seconds a test may take where 32-bit programs run natively")
# The tests' limits are chosen where 32-bit programs run natively; where they run slower (emulated),
# every limit grows by this figure, which scripts/test measures (scripts/lib/wine.sh).
set(TARNWELL_TIME_SCALE 1 CACHE STRING "how many times as long 32-bit programs take here as 64-bit ones")
if(TARNWELL_TIME_SCALE MATCHES "^[0-9]+\\.[0-9]$")
    string(REPLACE "." "" tarnwell_scale_tenths "${TARNWELL_TIME_SCALE}")
elseif(TARNWELL_TIME_SCALE MATCHES "^[0-9]+$")
    set(tarnwell_scale_tenths "${TARNWELL_TIME_SCALE}0")
else()
    message(FATAL_ERROR "TARNWELL_TIME_SCALE is a number with at most one decimal, not ${TARNWELL_TIME_SCALE}")
endif()

# tarnwell_test_timeout(SECONDS TEST...): the tests may take SECONDS where 32-bit programs run
# natively, and that many times TARNWELL_TIME_SCALE here.
function(tarnwell_test_timeout seconds)
    math(EXPR scaled "(${seconds} * ${tarnwell_scale_tenths} + 9) / 10")
    set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${scaled})
endfunction()

add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
# The static runtime keeps every deliverable free of MinGW's own DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# Warnings are errors in our own code; third-party sources get the compiler's defaults.
function(tarnwell_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers
        $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>)
endfunction()

# tarnwell_deliverable(TARGET NAME): TARGET ships as NAME; a stripped copy goes into dist/.
function(tarnwell_deliverable target name)
    tarnwell_warnings(${target})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNWELL_DIST}
        COMMAND ${CMAKE_STRIP} -o ${TARNWELL_DIST}/${name} $<TARGET_FILE:${target}>
        VERBATIM)
endfunction()

# The Windows name of a path of this machine, as the prefix's Z: drive shows it; OUT_LITERAL holds it
# as the inside of a C string literal.
function(tarnwell_windows_path out path)
    string(REPLACE "/" "\\" win "${path}")
    string(REPLACE "/" "\\\\" literal "${path}")
    set(${out} "Z:${win}" PARENT_SCOPE)
    set(${out}_LITERAL "Z:${literal}" PARENT_SCOPE)
endfunction()

set(TARNWELL_TEST_ENVIRONMENT
    TARNWELL_BUILD=${TARNWELL_BUILD_ROOT}
    TARNWELL_TIME_SCALE=${TARNWELL_TIME_SCALE}
    WINEPREFIX=${TARNWELL_BUILD_ROOT}/wineprefix
    PYTHONPATH=${CMAKE_SOURCE_DIR}/testing
    PYTHONDONTWRITEBYTECODE=1)

# Every test carries the name of its top folder as label, so scripts/test can run one folder's.
function(tarnwell_test_properties name)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" folder "${rel}")
    set_tests_properties(${name} PROPERTIES LABELS ${folder} ENVIRONMENT "${TARNWELL_TEST_ENVIRONMENT}")
    tarnwell_test_timeout(${TARNWELL_TEST_TIMEOUT} ${name})
endfunction()

# tarnwell_gtest(NAME SOURCES ... [LIBS ...]): a GoogleTest program run under Wine.
function(tarnwell_gtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    tarnwell_warnings(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} tarnwell_gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    tarnwell_test_properties(${name})
endfunction()

# tarnwell_pytest(NAME SCRIPT [PRIVATE_NETWORK] [ARGS ...]): a Python 3 script that drives whole
# programs. PRIVATE_NETWORK runs it in a network of its own, with a prefix whose server lives there
# (testing/netns.py): for the tests whose daemons listen on fixed loopback addresses, so that two runs
# on one machine do not meet.
find_program(TARNWELL_PYTHON3 python3 REQUIRED)
function(tarnwell_pytest name script)
    set(args ${ARGN})
    set(launcher)
    list(FIND args PRIVATE_NETWORK at)
    if(at EQUAL 0)
        list(REMOVE_AT args 0)
        set(launcher ${TARNWELL_PYTHON3} ${CMAKE_SOURCE_DIR}/testing/netns.py --)
    endif()
    add_test(NAME ${name} COMMAND ${launcher} ${TARNWELL_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${args})
    tarnwell_test_properties(${name})
endfunction()

# tarnwell_oldest_windows(TARGET 0x0500): TARGET must load on that Windows version. The headers hide
# newer functions from our code, and the runtime's own newer imports are routed through
# common/old_windows.cpp.
function(tarnwell_oldest_windows target version)
    target_compile_definitions(${target} PRIVATE _WIN32_WINNT=${version} WINVER=${version})
    target_link_libraries(${target} PRIVATE tarnwell_old_windows)
endfunction()
