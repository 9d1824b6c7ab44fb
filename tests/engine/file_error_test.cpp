// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The causes the windows name in words of their own, and the system's words for the
// rest.
#include "engine/file_error.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <system_error>

using namespace vexel;

namespace
{

// One parameter: an errno value and the cause file_cause_of must give it. The name appears in test
// names and messages.
struct cause_case {
    const char* name;
    // Makes gtest print only the name when a case fails, rather than the struct's raw bytes.
    friend void PrintTo(const cause_case& c, std::ostream* out) { *out << c.name; }
    int error;
    file_cause cause;
};

class Cause : public testing::TestWithParam<cause_case>
{
};

} // namespace

// Also checks that os_error keeps the problem, leaves number and line at 0, and fills detail only
// for file_cause::other. For example, EIO gives other with the system's message as detail, while
// ENOENT gives not_found with an empty detail.
TEST_P(Cause, is_named_with_the_systems_words_only_where_it_has_none_of_its_own)
{
    const auto& c = GetParam();
    EXPECT_EQ(file_cause_of(c.error), c.cause);
    const auto error = os_error(file_problem::cannot_write, c.error);
    EXPECT_EQ(error.problem, file_problem::cannot_write);
    EXPECT_EQ(error.cause, c.cause);
    EXPECT_EQ(error.number, 0);
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(error.detail,
              c.cause == file_cause::other ? std::generic_category().message(c.error) : "");
}

// Several errno values share a cause: ENOENT and ENOTDIR both mean not_found, and ENOSPC and
// EDQUOT both mean disk_full. The lambda names each case, so a failure names the errno.
INSTANTIATE_TEST_SUITE_P(
    Errno, Cause,
    testing::Values(cause_case{"enoent", ENOENT, file_cause::not_found},
                    cause_case{"enotdir", ENOTDIR, file_cause::not_found},
                    cause_case{"eisdir", EISDIR, file_cause::is_folder},
                    cause_case{"eacces", EACCES, file_cause::no_permission},
                    cause_case{"eperm", EPERM, file_cause::no_permission},
                    cause_case{"erofs", EROFS, file_cause::read_only_file_system},
                    cause_case{"enospc", ENOSPC, file_cause::disk_full},
                    cause_case{"edquot", EDQUOT, file_cause::disk_full},
                    cause_case{"enametoolong", ENAMETOOLONG, file_cause::name_too_long},
                    cause_case{"eloop", ELOOP, file_cause::too_many_links},
                    cause_case{"eio", EIO, file_cause::other},
                    cause_case{"efbig", EFBIG, file_cause::other},
                    cause_case{"exdev", EXDEV, file_cause::other},
                    cause_case{"etxtbsy", ETXTBSY, file_cause::other}),
    [](const testing::TestParamInfo<cause_case>& info) { return std::string(info.param.name); });

TEST(RegularFileCheck, refuses_a_folder_by_its_cause_and_anything_else_in_words)
{
    // Only st_mode is set; the rest of the status stays zeroed.
    struct stat status = {};
    status.st_mode = S_IFREG | 0644;
    EXPECT_EQ(regular_file_check(status), std::nullopt);

    status.st_mode = S_IFDIR | 0755;
    const auto folder = regular_file_check(status);
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->problem, file_problem::cannot_open);
    EXPECT_EQ(folder->cause, file_cause::is_folder);

    // A pipe has no cause of its own, so it falls to other and carries words in detail instead.
    status.st_mode = S_IFIFO | 0644;
    const auto pipe = regular_file_check(status);
    ASSERT_TRUE(pipe.has_value());
    EXPECT_EQ(pipe->cause, file_cause::other);
    EXPECT_EQ(pipe->detail, "not a regular file");
}
