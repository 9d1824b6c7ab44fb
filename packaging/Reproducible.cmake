# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Reproducible builds, as Debian asks (https://reproducible-builds.org/specs/
# source-date-epoch/): two builds of one commit, in two fresh clones in two folders,
# give the same program and the same .deb, byte for byte. Included by the top-level
# CMakeLists.txt before any target, so that the compile options reach them all.
#
# VEXEL_SOURCE_DATE_EPOCH, the one time that stands for "when" everywhere:
#   1. SOURCE_DATE_EPOCH from the environment at configure time, if set (a
#      distribution's build sets it for its own reasons);
#   2. else the time of the last commit (git log -1 --format=%ct), when the source
#      folder is the top of a git checkout (not a tarball unpacked inside some other
#      repository); a new commit makes the next build configure again;
#   3. else the date of the latest entry of packaging/changelog, as dpkg does.
# It reaches:
#   - rcc, which embeds each resource file's time in the program (and so in its
#     build ID): Qt 6.4's rcc takes SOURCE_DATE_EPOCH (over the older
#     QT_RCC_SOURCE_DATE_OVERRIDE) from its environment, so every custom command,
#     rcc's among them, runs with it (the RULE_LAUNCH_CUSTOM below);
#   - the installed tree's file times, clamped to it (packaging/normalize_tree.cmake.in);
#   - CPack, which reads SOURCE_DATE_EPOCH for the times of the tar and ar members
#     and leaves the gzip time out (packaging/cpack_project_config.cmake.in).
# Besides: the man page and changelog are gzipped with -n (no name, no time), the
# installed folders' modes do not follow the umask (normalize_tree.cmake.in), nor do
# the .deb's ar member modes (deb_member_modes.cmake).
# The compiler's own build paths are mapped away (-ffile-prefix-map: __FILE__ and
# debug information), so the folder a clone lies in does not show in the program.

set(VEXEL_SOURCE_DATE_EPOCH_FROM "")  # environment, commit or changelog
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(VEXEL_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    set(VEXEL_SOURCE_DATE_EPOCH_FROM environment)
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
                        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                        OUTPUT_VARIABLE vexel_git_top OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE vexel_git_status ERROR_QUIET)
        file(REAL_PATH "${PROJECT_SOURCE_DIR}" vexel_source_real)
        if(vexel_git_status EQUAL 0 AND EXISTS "${vexel_git_top}")
            file(REAL_PATH "${vexel_git_top}" vexel_git_top)
        endif()
        if(vexel_git_status EQUAL 0 AND vexel_git_top STREQUAL vexel_source_real)
            execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                            OUTPUT_VARIABLE vexel_commit_time
                            OUTPUT_STRIP_TRAILING_WHITESPACE
                            RESULT_VARIABLE vexel_git_status ERROR_QUIET)
            if(vexel_git_status EQUAL 0 AND vexel_commit_time MATCHES "^[0-9]+$")
                set(VEXEL_SOURCE_DATE_EPOCH ${vexel_commit_time})
                set(VEXEL_SOURCE_DATE_EPOCH_FROM commit)
                # Configure again after a commit, a checkout or a reset: HEAD, its
                # log and the branch it names are what those change.
                execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --absolute-git-dir
                                        --symbolic-full-name HEAD
                                WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                                OUTPUT_VARIABLE vexel_git_lines
                                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
                string(REPLACE "\n" ";" vexel_git_lines "${vexel_git_lines}")
                list(GET vexel_git_lines 0 vexel_git_dir)
                set(vexel_git_watch "${vexel_git_dir}/HEAD" "${vexel_git_dir}/logs/HEAD")
                list(LENGTH vexel_git_lines vexel_git_count)
                if(vexel_git_count GREATER 1)
                    list(GET vexel_git_lines 1 vexel_branch)
                    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute
                                            --git-path "${vexel_branch}"
                                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                                    OUTPUT_VARIABLE vexel_branch_file
                                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
                    list(APPEND vexel_git_watch "${vexel_branch_file}")
                endif()
                foreach(watched IN LISTS vexel_git_watch)
                    if(EXISTS "${watched}" AND NOT IS_DIRECTORY "${watched}")
                        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${watched}")
                    endif()
                endforeach()
            endif()
        endif()
    endif()
    if(VEXEL_SOURCE_DATE_EPOCH_FROM STREQUAL "")
        # The changelog's trailer line: " -- Name <address>  Sun, 13 Dec 2026 00:00:00 +0000".
        file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" vexel_trailer
             REGEX "^ -- .*>  " LIMIT_COUNT 1)
        string(REGEX REPLACE "^ -- .*>  " "" vexel_changelog_date "${vexel_trailer}")
        execute_process(COMMAND date -u -d "${vexel_changelog_date}" +%s
                        OUTPUT_VARIABLE VEXEL_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE vexel_date_status)
        if(NOT vexel_date_status EQUAL 0)
            message(FATAL_ERROR "No SOURCE_DATE_EPOCH: not a git checkout, and the date "
                                "of packaging/changelog's latest entry cannot be read.")
        endif()
        set(VEXEL_SOURCE_DATE_EPOCH_FROM changelog)
    endif()
endif()
set(vexel_epoch_source_environment "the environment")
set(vexel_epoch_source_commit "the last commit")
set(vexel_epoch_source_changelog "packaging/changelog's latest entry")
set(vexel_epoch_source "${vexel_epoch_source_${VEXEL_SOURCE_DATE_EPOCH_FROM}}")
if(NOT VEXEL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970: "
                        "'${VEXEL_SOURCE_DATE_EPOCH}' (from ${vexel_epoch_source})")
endif()
message(STATUS "SOURCE_DATE_EPOCH: ${VEXEL_SOURCE_DATE_EPOCH}, from ${vexel_epoch_source}")

# Every custom command (rcc's among them) runs with SOURCE_DATE_EPOCH set.
get_property(vexel_launcher GLOBAL PROPERTY RULE_LAUNCH_CUSTOM)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${VEXEL_SOURCE_DATE_EPOCH} ${vexel_launcher}")

# The last mapping that matches wins, so the build folder (often inside the source
# folder) comes second.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
    add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=./build")
endif()
