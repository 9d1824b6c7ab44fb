# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Run by CPack after it has written the .deb (CPACK_POST_BUILD_SCRIPTS). A .deb is an
# ar archive of debian-binary, control.tar.gz and data.tar.gz, and CPack copies into
# each member's header the mode that the member's file got from the umask (100600
# under 077, 100664 under 002). dpkg reads none of them, but they are part of the
# package's bytes: each is set to 100644, as dpkg-deb writes it, in place.
# Header layout: "!<arch>\n", then per member 60 bytes (name 16, time 12, owner 6,
# group 6, mode 8, size 10, "`\n") and its data, padded to an even length.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${package}" package_size)
    set(offset 8)
    while(offset LESS package_size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 58 2 magic)
        if(NOT magic STREQUAL "`\n")
            message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
        endif()
        string(SUBSTRING "${header}" 40 8 mode)
        string(SUBSTRING "${header}" 48 10 size)
        string(STRIP "${size}" size)
        if(NOT mode STREQUAL "100644  ")
            math(EXPR mode_offset "${offset} + 40")
            execute_process(COMMAND printf "100644  "
                            COMMAND dd "of=${package}" bs=1 seek=${mode_offset} conv=notrunc
                                    status=none
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
        math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
