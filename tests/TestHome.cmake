# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Gives every test a home of its own inside the build tree, so that nothing a test
# or the toolkit under it writes there (Qt's file dialog keeps its state in
# ~/.config/QtProject.conf, Qt falls back to /tmp/runtime-<user> without a runtime
# folder) lands in the user's home or elsewhere outside the build folder. Every test
# also runs in the C locale, whatever the language of the desktop it is run from,
# and asks for Japanese.
#
#   vexel_test_home_setup()   once, in the tests' top folder
#   vexel_tests_isolate()     last in every folder that adds tests
#
# A fixture test empties and makes the folders before the others run; the runtime
# folder must be private to its owner, or Qt and D-Bus refuse it.

set(VEXEL_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(vexel_test_environment
    HOME=${VEXEL_TEST_HOME}/home
    XDG_CONFIG_HOME=${VEXEL_TEST_HOME}/home/.config
    XDG_DATA_HOME=${VEXEL_TEST_HOME}/home/.local/share
    XDG_STATE_HOME=${VEXEL_TEST_HOME}/home/.local/state
    XDG_CACHE_HOME=${VEXEL_TEST_HOME}/home/.cache
    XDG_RUNTIME_DIR=${VEXEL_TEST_HOME}/runtime
    # The C locale, whatever the desktop's language, and Japanese, the program's own
    # language, as the tests expect: the program follows LANGUAGE in the C locale too.
    # Tests of other languages set their own.
    LC_ALL=C.UTF-8
    LANGUAGE=ja)

# The fixture test that makes the folders; once, from the tests' top folder.
function(vexel_test_home_setup)
    add_test(NAME test_home.setup
        COMMAND sh -c "rm -rf '${VEXEL_TEST_HOME}' && mkdir -p '${VEXEL_TEST_HOME}/home' \
&& mkdir -m 0700 '${VEXEL_TEST_HOME}/runtime'")
    set_tests_properties(test_home.setup PROPERTIES FIXTURES_SETUP test_home)
endfunction()

# Test properties can only be set from the folder that added the test, so each
# test folder calls this last.
function(vexel_tests_isolate)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${vexel_test_environment})
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED test_home)
    endforeach()
endfunction()
