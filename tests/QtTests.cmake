# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# One QtTest program and the test that runs it on the offscreen platform:
#   vexel_qt_test(<test name> <program> <sources...> LIBRARIES <targets...>)
#
# The offscreen screen is 2560 x 1600, large enough for every window at every scale
# the tests use: on the platform's usual 800 x 800 the windows would be made smaller
# to fit it, as on a real screen that small.
set(vexel_offscreen "offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/large_screen.json")
function(vexel_qt_test test program)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LIBRARIES")
    qt_add_executable(${program} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${program} PRIVATE ${arg_LIBRARIES} Qt6::Test)
    add_test(NAME ${test} COMMAND ${program})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=${vexel_offscreen})
endfunction()

# Qt's headers and QtTest's, compiled once for every QtTest program (see
# ui/QtHeaders.cmake for the windows' libraries): the test programs are most of the
# build, and without it each file parsed QtWidgets and QtTest again.
#   vexel_qt_tests_share_headers()   last in tests/CMakeLists.txt, for every folder
# GCC takes a precompiled header only when the macros it looks at are those it was
# made with. QtTest's headers look at QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR,
# which Qt6::Test sets to each program's own folders for QFINDTESTDATA; no test here
# looks for data that way, so they are left out and every program sees the same
# macros. Each program links Qt6::Widgets, as the header does, and is built as a
# position-independent executable like the program that makes it; CMake adds
# -Winvalid-pch, which says so when one cannot use the header.
get_target_property(vexel_qttest_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER vexel_qttest_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${vexel_qttest_definitions}")

if(VEXEL_GUI)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qt_test_headers.cpp
         CONTENT "int main() { return 0; }\n")
    add_executable(qt_test_headers ${CMAKE_CURRENT_BINARY_DIR}/qt_test_headers.cpp)
    target_link_libraries(qt_test_headers PRIVATE Qt6::Widgets Qt6::Test)
    target_precompile_headers(qt_test_headers PRIVATE <QtWidgets> <QtTest>)
    set_target_properties(qt_test_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()

function(vexel_qt_tests_share_headers)
    get_property(folders DIRECTORY PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(libraries ${target} LINK_LIBRARIES)
            if(NOT "Qt6::Test" IN_LIST libraries)
                continue()
            endif()
            target_link_libraries(${target} PRIVATE Qt6::Widgets)
            target_precompile_headers(${target} REUSE_FROM qt_test_headers)
        endforeach()
    endforeach()
endfunction()
