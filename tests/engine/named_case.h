// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// A row of a table of parameterised cases, with a name: GoogleTest names each test
// after it (Suite/Table.name, which CTest lists and -R picks), and prints it where it
// would otherwise print the row's raw bytes, in the listing CTest reads the cases from
// and beside a failure. A table is a struct deriving from named_case of itself, a test
// suite over it, and the rows, the name first:
//
//   struct failed_call : named_case<failed_call> {
//       failing_calls::call call;
//       int error;
//   };
//   using FailingSave = case_table<failed_call>;
//
//   TEST_P(FailingSave, keeps_the_old_file) { const failed_call& c = GetParam(); ... }
//
//   INSTANTIATE_TEST_SUITE_P(Calls, FailingSave,
//                            testing::Values(failed_call{"create", call::create, ENOSPC},
//                                            failed_call{"fsync", call::fsync, EIO}),
//                            FailingSave::case_name);
//
// The rows stay aggregates: the name is the first value of the braces. Two suites may
// share a struct (using InPlaceFailure = case_table<failed_call>;); each gets its own
// name in TEST_P and INSTANTIATE_TEST_SUITE_P.
template <typename Case> struct named_case {
    // A C++ identifier: GoogleTest refuses any other character in a test's name.
    const char* name;

    // Found by argument-dependent lookup through the base; being no template and
    // taking the row's own type, it wins over GoogleTest's byte-printing fallback.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

template <typename Case> class case_table : public testing::TestWithParam<Case>
{
  public:
    // The name generator for INSTANTIATE_TEST_SUITE_P.
    static std::string case_name(const testing::TestParamInfo<Case>& info)
    {
        return info.param.name;
    }
};
