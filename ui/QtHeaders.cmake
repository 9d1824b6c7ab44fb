# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Qt's headers, compiled once per build: every file of the windows' libraries
# includes a good part of QtWidgets, and parsing it again for each file was most of
# their compile time. One precompiled header serves every library:
#   vexel_qt_headers_share(<targets...>)
# GCC takes a precompiled header only when the flags and the macros it looks at are
# those it was made with, so the libraries that share it all link Qt6::Widgets and
# are built as position-independent code like it; CMake adds -Winvalid-pch,
# which says so when one cannot use it.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/qt_headers/empty.cpp CONTENT "")
add_library(ui_qt_headers OBJECT ${CMAKE_BINARY_DIR}/qt_headers/empty.cpp)
target_link_libraries(ui_qt_headers PRIVATE Qt6::Widgets)
target_precompile_headers(ui_qt_headers PRIVATE <QtWidgets>)
set_target_properties(ui_qt_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

function(vexel_qt_headers_share)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ui_qt_headers)
    endforeach()
endfunction()
