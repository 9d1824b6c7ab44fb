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
