# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# One QtTest program and the test that runs it on the offscreen platform:
#   vexel_qt_test(<test name> <program> <sources...> LIBRARIES <targets...>)
function(vexel_qt_test test program)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LIBRARIES")
    qt_add_executable(${program} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${program} PRIVATE ${arg_LIBRARIES} Qt6::Test)
    add_test(NAME ${test} COMMAND ${program})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
