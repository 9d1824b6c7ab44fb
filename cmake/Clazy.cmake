# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# clazy, clang's plugin for Qt code, reads the program's own code as it compiles:
#   vexel_clazy(<targets...>)
# with -DVEXEL_CLAZY=ON and clang as the compiler (scripts/test.sh builds the
# sanitizer configuration so, for the analysis to ride on a build it does anyway).
# A finding is an error that names the file and line; its target is not built.
#
# The checks: levels 0 and 1, which Qt and KDE hold their own code to, and those of
# level 2 and the manual ones that catch real faults here rather than matters of
# taste: an event handler that skips its base class, a polymorphic class one can
# copy (slicing), a widget without a parent argument, a large argument passed by
# value, a QObject without its macro, string-based
# connects, a virtual call from a constructor, half a rule of three, a container
# built inside a loop, a member detached by a const-looking call, count() where
# isEmpty() is meant. Left out: qstring-allocations and implicit-casts (every
# literal and int→bool in Qt's own idiom), function-args-by-value (a roll or a table
# of weights, 16 bytes at most, by const reference costs nothing worth a signature),
# global-const-char-pointer and missing-typeinfo (no container of ours is large
# enough for either to matter), and use-chrono-in-qtimer, which crashes clazy 1.11
# on a precompiled header.
set(VEXEL_CLAZY_CHECKS
    level0 level1
    base-class-event copyable-polymorphic ctor-missing-parent-argument
    function-args-by-ref missing-qobject-macro old-style-connect
    returning-void-expression rule-of-three static-pmf virtual-call-ctor
    container-inside-loop detaching-member isempty-vs-count)

function(vexel_clazy)
    if(NOT VEXEL_CLAZY)
        return()
    endif()
    list(JOIN VEXEL_CLAZY_CHECKS "," checks)
    foreach(target IN LISTS ARGN)
        # Qt's headers are system headers, which clazy leaves alone.
        target_compile_options(${target} PRIVATE
            "SHELL:-Xclang -load -Xclang ClazyPlugin.so -Xclang -add-plugin -Xclang clazy"
            "SHELL:-Xclang -plugin-arg-clazy -Xclang ${checks}"
            -Werror)
    endforeach()
endfunction()
