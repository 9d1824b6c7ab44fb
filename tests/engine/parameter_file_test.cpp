// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "failing_calls.h"
#include "parameter_file.h"
#include "temp_folder.h"
#include "unprivileged_run.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vexel;

namespace
{

// What saving the start-up state with a 50 ms interval must give, byte for byte.
const std::string startup_file = "3,50\r\n"
                                 "0,0,0\r\n"
                                 "50,50,50\r\n"
                                 "50,50,50\r\n"
                                 "50,50,50\r\n"
                                 "50,50,50\r\n"
                                 "50,50,50\r\n"
                                 "50,50,50\r\n"
                                 "0,0,0\r\n"
                                 "0,0,0\r\n"
                                 "0,0,0\r\n"
                                 "50,50,50\r\n"
                                 "0,0,0\r\n"
                                 "0,0,0\r\n"
                                 "0,0,0\r\n"
                                 "0,0,0\r\n"
                                 "0,0,0\r\n"
                                 "0,0,0\r\n"
                                 "0,0,0\r\n";

// Differs from the start-up state in every number a file holds, so a load that stores
// anything at all shows.
dice_state distinct_state()
{
    // Starts from the same start-up state every test compares against, then changes the dice count
    // from 3 to 2 and rewrites every weight of every die, including the dice beyond the count.
    auto state = startup_state(0xD4D0C8);
    state.dice_count = 2;
    // Each weight is (d·31 + f·7 + 1) mod 101 for faces and (d·13 + c·29 + 3) mod 101 for colours,
    // so every value stays in 0..100, the range a load accepts. For example, die 1, face 2 gives
    // (31 + 14 + 1) mod 101 = 46, and die 0, colour 0 gives 3.
    for (std::size_t d = 0; d < dice_max; ++d) {
        for (std::size_t f = 0; f < face_count; ++f)
            state.face_weights[d][f] = static_cast<std::int16_t>((d * 31 + f * 7 + 1) % 101);
        for (std::size_t c = 0; c < color_count; ++c)
            state.color_weights[d][c] = static_cast<std::int16_t>((d * 13 + c * 29 + 3) % 101);
    }
    // The cumulative tables are rebuilt after the weights change. The state equality used by the
    // tests also compares these tables, and a load rebuilds them, so stale tables here would make
    // a round trip look wrong.
    face_cumulative_make(state);
    color_cumulative_make(state);
    return state;
}

// Replaces only the first occurrence of `from`. A pattern that is not in the text is recorded as a
// test failure naming that pattern, so a table row built on a wrong pattern shows up.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Replaces every occurrence. The next search starts past the inserted text, so a replacement that
// contains `from` is not matched again. For example, every "\r\n" replaced by "," turns
// "0,0,0\r\n50,50,50\r\n" into "0,0,0,50,50,50,".
std::string all(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Drops the final character. The caller must pass non-empty text.
std::string without_last(const std::string& text)
{
    return text.substr(0, text.size() - 1);
}

// The first `lines` lines of the start-up file.
std::string first_lines(int lines)
{
    // Each turn moves `end` just past the next "\r\n". So first_lines(0) is "" and first_lines(1)
    // is "3,50\r\n", 6 bytes. Only counts up to the file's 19 lines give whole lines.
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i)
        end = startup_file.find("\r\n", end) + 2;
    return startup_file.substr(0, end);
}

} // namespace

// The size is 6 bytes of header, plus 7 lines of "50,50,50\r\n" at 10 bytes, plus 11 lines of
// "0,0,0\r\n" at 7 bytes: 6 + 70 + 77 = 153.
TEST(ParameterSave, startup_state_gives_the_153_byte_file)
{
    temp_folder folder;
    const auto path = folder / "startup.pmr";
    // A save reports success as an empty optional and failure as a file_error.
    EXPECT_EQ(parameter_save(path, startup_state(0xD4D0C8), 50), std::nullopt);
    const auto bytes = file_bytes(path);
    EXPECT_EQ(bytes.size(), 153u);
    EXPECT_EQ(bytes, startup_file);
}

TEST(ParameterFile, save_then_load_restores_n_interval_and_every_weight)
{
    temp_folder folder;
    const auto path = folder / "round.pmr";
    auto saved = distinct_state();
    saved.dice_count = 1; // dice 2 and 3 are hidden but must survive
    ASSERT_EQ(parameter_save(path, saved, 1000), std::nullopt);
    // The header is the dice count and the interval, 8 bytes here. 1000 is the largest interval
    // the load accepts, since 1001 is out of range.
    EXPECT_EQ(file_bytes(path).substr(0, 8), "1,1000\r\n");

    // The target starts as the start-up state with interval 50, so every value that matches
    // afterwards must have come from the file.
    auto loaded = startup_state(0xD4D0C8);
    int interval = 50;
    ASSERT_EQ(parameter_load(path, loaded, interval), std::nullopt);
    EXPECT_EQ(interval, 1000);
    EXPECT_EQ(loaded, saved); // n, weights, palette and the rebuilt cumulative tables
}

// The old file is 4000 bytes longer than the new content. The save must leave nothing after the
// new bytes and no extra entry in the folder.
TEST(ParameterSave, saving_over_a_longer_file_leaves_nothing_of_it)
{
    temp_folder folder;
    const auto path = folder / "old.pmr";
    file_write(path, startup_file + std::string(4000, 'x'));
    ASSERT_EQ(parameter_save(path, startup_state(0xD4D0C8), 50), std::nullopt);
    EXPECT_EQ(file_bytes(path), startup_file);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"old.pmr"});
}

// Masking with 07777 compares only the permission, set-id and sticky bits, not the file-type bits.
TEST(ParameterSave, an_existing_file_keeps_its_permission_bits)
{
    temp_folder folder;
    const auto path = folder / "shared.pmr";
    file_write(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(parameter_save(path, startup_state(0xD4D0C8), 50), std::nullopt);
    struct stat status {
    };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(file_bytes(path), startup_file);
}

// The target's folder must hold exactly one entry afterwards, so no temporary file is left beside
// the file the link names.
TEST(ParameterSave, saving_through_a_link_replaces_the_file_it_names)
{
    // Renaming over the link itself would cut it off from the file it stands for.
    temp_folder folder;
    std::filesystem::create_directory(folder / "real");
    file_write(folder / "real" / "target.pmr", "old");
    std::filesystem::create_symlink("real/target.pmr", folder / "link.pmr");
    ASSERT_EQ(parameter_save(folder / "link.pmr", startup_state(0xD4D0C8), 50), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pmr"));
    EXPECT_EQ(file_bytes(folder / "real" / "target.pmr"), startup_file);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"link.pmr", "real"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"),
                            std::filesystem::directory_iterator{}),
              1);
}

// The u8 literals are UTF-8 and become the path's native encoding, so the names reach the file
// system intact. 350 is inside the accepted interval range.
TEST(ParameterFile, japanese_folder_and_file_names_save_and_load)
{
    temp_folder folder;
    const std::filesystem::path sub = folder.path() / std::filesystem::path(u8"設定フォルダ");
    std::filesystem::create_directory(sub);
    const auto path = sub / std::filesystem::path(u8"サイコロ設定.pmr");
    const auto saved = distinct_state();
    ASSERT_EQ(parameter_save(path, saved, 350), std::nullopt);
    auto loaded = startup_state(0xD4D0C8);
    int interval = 50;
    ASSERT_EQ(parameter_load(path, loaded, interval), std::nullopt);
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(interval, 350);
}

namespace
{

// The name comes first so each row can be written as braces starting with its name. PrintTo shows
// that name instead of the row's raw bytes in listings and failures.
struct good_file {
    const char* name;
    friend void PrintTo(const good_file& c, std::ostream* out) { *out << c.name; }
    std::string text;
};

class GoodFile : public testing::TestWithParam<good_file>
{
};

} // namespace

// The target starts from distinct_state and interval 700, which differ from the start-up values,
// so any value the load leaves alone fails the comparison.
TEST_P(GoodFile, loads_the_startup_values)
{
    temp_folder folder;
    const auto path = folder / "good.pmr";
    file_write(path, GetParam().text);
    auto state = distinct_state();
    int interval = 700;
    ASSERT_EQ(parameter_load(path, state, interval), std::nullopt);
    EXPECT_EQ(state, startup_state(0xD4D0C8));
    EXPECT_EQ(interval, 50);
}

// Every row is a variation of the start-up file that must load the same way. Line ends can be
// CRLF, LF or CR, or replaced by commas. Blank lines and blanks before a number are allowed.
// Anything after the 56th number is ignored, including a 20th line, binary bytes or non-numbers
// after a comma. "003" and "0050" are read as 3 and 50.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GoodFile,
    testing::Values(
        good_file{"as_saved", startup_file},
        good_file{"all_on_one_line", all(startup_file, "\r\n", ",") + "\r\n"},
        good_file{"one_line_without_a_line_end", without_last(all(startup_file, "\r\n", ","))},
        good_file{"one_number_per_line", all(all(startup_file, "\r\n", ","), ",", "\n")},
        good_file{"lf_line_ends", all(startup_file, "\r\n", "\n")},
        good_file{"cr_line_ends", all(startup_file, "\r\n", "\r")},
        good_file{"blank_lines_and_blanks_before_numbers",
                  "\r\n  3,\t50\r\n\r\n" + startup_file.substr(6)},
        good_file{"a_twentieth_line", startup_file + "1,2,3\r\n"},
        good_file{"text_after_the_last_number", startup_file + "anything at all \x01\xff"},
        good_file{"text_after_the_last_comma",
                  startup_file.substr(0, startup_file.size() - 2) + ",not,a,number"},
        good_file{"leading_zeros", replaced(startup_file, "3,50\r\n", "003,0050\r\n")}),
    [](const testing::TestParamInfo<good_file>& info) { return std::string(info.param.name); });

namespace
{

// `number` is the 1-based position of the offending number among all numbers in the file, and
// `line` is the 1-based line it is on. For a file that ends early, these are the position of the
// first missing number and the line where the file ended.
struct broken_file {
    const char* name;
    friend void PrintTo(const broken_file& c, std::ostream* out) { *out << c.name; }
    std::string text;
    file_problem problem;
    int number;
    int line;
};

class BrokenFile : public testing::TestWithParam<broken_file>
{
};

// begin is the byte offset where the line starts, and end − begin − 2 is the line's length without
// its "\r\n". For example, with_line(1, "0,50") gives begin 0 and end 6, and replaces the 4 bytes
// "3,50".
std::string with_line(int line, const std::string& content)
{
    // Replaces line `line` (1-based) of the start-up file.
    const auto begin = first_lines(line - 1).size();
    const auto end = first_lines(line).size();
    auto text = startup_file;
    return text.replace(begin, end - begin - 2, content);
}

} // namespace

// The state and interval are copied from known values first, so the final checks prove that a
// failed load leaves both untouched.
TEST_P(BrokenFile, changes_nothing_and_names_number_line_and_problem)
{
    const auto& c = GetParam();
    temp_folder folder;
    const auto path = folder / "broken.pmr";
    file_write(path, c.text);
    const auto before = distinct_state();
    auto state = before;
    int interval = 700;
    const auto error = parameter_load(path, state, interval);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, c.problem);
    EXPECT_EQ(error->number, c.number);
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(state, before);
    EXPECT_EQ(interval, 700);
}

using enum file_problem;

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFile,
    testing::Values(
        broken_file{"empty", "", ends_early, 1, 1},
        broken_file{"only_line_ends", "\r\n\r\n", ends_early, 1, 3},
        broken_file{"ends_after_line_5", first_lines(5), ends_early, 15, 6},
        broken_file{"ends_one_number_short", startup_file.substr(0, startup_file.size() - 4),
                    ends_early, 56, 19},
        broken_file{"no_dice", with_line(1, "0,50"), out_of_range, 1, 1},
        broken_file{"four_dice", with_line(1, "4,50"), out_of_range, 1, 1},
        broken_file{"negative_dice", with_line(1, "-1,50"), out_of_range, 1, 1},
        broken_file{"interval_49", with_line(1, "3,49"), out_of_range, 2, 1},
        broken_file{"interval_1001", with_line(1, "3,1001"), out_of_range, 2, 1},
        broken_file{"interval_too_big_for_16_bits", with_line(1, "3,40000"), not_a_number, 2, 1},
        broken_file{"weight_101", with_line(7, "50,101,50"), out_of_range, 19, 7},
        broken_file{"negative_weight", with_line(13, "0,0,-5"), out_of_range, 38, 13},
        broken_file{"fraction", with_line(3, "50.5,50,50"), not_a_number, 6, 3},
        broken_file{"letters", with_line(4, "50,5O,50"), not_a_number, 10, 4},
        broken_file{"blank_inside_a_number", with_line(4, "50,5 0,50"), not_a_number, 10, 4},
        broken_file{"blank_before_a_comma", with_line(4, "50 ,50,50"), not_a_number, 9, 4},
        broken_file{"blank_before_a_line_end", with_line(4, "50,50,50 "), not_a_number, 11, 4},
        broken_file{"empty_field", with_line(1, "3,,50"), not_a_number, 2, 1},
        broken_file{"plus_sign", with_line(1, "+3,50"), not_a_number, 1, 1},
        broken_file{"lone_minus", with_line(1, "-,50"), not_a_number, 1, 1},
        broken_file{"six_digits", with_line(2, "0,000000,0"), not_a_number, 4, 2},
        broken_file{"endless_digits", "3," + std::string(100'000, '7'), not_a_number, 2, 1},
        broken_file{"all_zero_faces_of_die_2",
                    all(first_lines(11), "50,50,50", "50,0,50") +
                        startup_file.substr(first_lines(11).size()),
                    out_of_range, 31, 11},
        broken_file{"all_zero_colours_of_die_3", with_line(12, "50,50,0"), out_of_range, 56, 19},
        broken_file{"lf_line_ends_count", all(with_line(9, "x"), "\r\n", "\n"), not_a_number, 24,
                    9},
        broken_file{"cr_line_ends_count", all(with_line(9, "x"), "\r\n", "\r"), not_a_number, 24,
                    9},
        broken_file{"blank_lines_count", "\r\n\n\r" + with_line(2, "0,0,?"), not_a_number, 5, 5}),
    [](const testing::TestParamInfo<broken_file>& info) { return std::string(info.param.name); });

// The three names are a missing file, a folder and a FIFO. The FIFO row passes only if the load
// returns an error rather than waiting for a writer.
TEST(ParameterLoad, unopenable_paths_change_nothing)
{
    temp_folder folder;
    std::filesystem::create_directory(folder / "a folder.pmr");
    ASSERT_EQ(::mkfifo((folder / "pipe.pmr").c_str(), 0600), 0);
    for (const char* name : {"missing.pmr", "a folder.pmr", "pipe.pmr"}) {
        SCOPED_TRACE(name);
        const auto before = distinct_state();
        auto state = before;
        int interval = 700;
        const auto error = parameter_load(folder / name, state, interval);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->problem, cannot_open);
        EXPECT_FALSE(error->detail.empty());
        EXPECT_EQ(state, before);
        EXPECT_EQ(interval, 700);
    }
}

namespace
{

// `call` is the system call made to fail, `error` is the errno it fails with, and `problem` is
// what the save must report.
struct failing_save {
    const char* name;
    friend void PrintTo(const failing_save& c, std::ostream* out) { *out << c.name; }
    failing_calls::call call;
    int error;
    file_problem problem;
};

class FailingSave : public testing::TestWithParam<failing_save>
{
};

} // namespace

// failing_calls makes the named call fail with the given errno. The detail must be exactly that
// errno's standard message. The folder listing proves the temporary file was removed.
TEST_P(FailingSave, keeps_the_old_file_and_leaves_no_temporary_file)
{
    const auto& c = GetParam();
    temp_folder folder;
    const auto path = folder / "kept.pmr";
    const std::string old = "old content that must survive\r\n";
    file_write(path, old);
    failing_calls calls(c.call, c.error);
    const auto error = parameter_save(path, startup_state(0xD4D0C8), 50, calls);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, c.problem);
    EXPECT_EQ(error->detail, std::generic_category().message(c.error));
    EXPECT_EQ(file_bytes(path), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.pmr"});

    // Nothing of the failure lingers to spoil the next save.
    EXPECT_EQ(parameter_save(path, startup_state(0xD4D0C8), 50), std::nullopt);
    EXPECT_EQ(file_bytes(path), startup_file);
}

// Only a failed create is reported as cannot_open. Every later step of writing the replacement, up
// to the rename, is reported as cannot_write.
INSTANTIATE_TEST_SUITE_P(
    Calls, FailingSave,
    testing::Values(failing_save{"create", failing_calls::call::create, ENOSPC, cannot_open},
                    failing_save{"fchown", failing_calls::call::fchown, EIO, cannot_write},
                    failing_save{"fchmod", failing_calls::call::fchmod, EPERM, cannot_write},
                    failing_save{"write_part_way", failing_calls::call::write, ENOSPC,
                                 cannot_write},
                    failing_save{"fsync", failing_calls::call::fsync, EIO, cannot_write},
                    failing_save{"close", failing_calls::call::close, EDQUOT, cannot_write},
                    failing_save{"rename", failing_calls::call::rename, EXDEV, cannot_write}),
    [](const testing::TestParamInfo<failing_save>& info) { return std::string(info.param.name); });

// The file being replaced must still hold its old content afterwards, and no other file may remain
// in the folder.
TEST(ParameterSave, a_file_size_limit_hit_part_way_keeps_the_old_file)
{
    // The real kernel refusing a write, not a stand-in: the limit lets the first bytes
    // through and fails the rest, in a child so the limit stays there.
    temp_folder folder;
    const auto path = folder / "limited.pmr";
    const std::string old = "old\r\n";
    file_write(path, old);
    // The save runs in a forked child so the file size limit set there does not affect the parent.
    // The child reports its result only through its exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // child. The 100-byte limit is below the 153 bytes being written.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto error = parameter_save(path, startup_state(0xD4D0C8), 50);
        const bool as_expected = error && error->problem == cannot_write &&
                                 error->detail == std::generic_category().message(EFBIG);
        ::_exit(as_expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with 'file too large'";
    EXPECT_EQ(file_bytes(path), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"limited.pmr"});
}

// The names are a missing folder, a folder, a folder name with a trailing slash, a FIFO and a link
// that points to itself. None of them may be created, replaced or changed, as the final checks
// prove.
TEST(ParameterSave, targets_that_cannot_be_a_file_fail_cleanly)
{
    temp_folder folder;
    std::filesystem::create_directory(folder / "a folder.pmr");
    ASSERT_EQ(::mkfifo((folder / "pipe.pmr").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop.pmr", folder / "loop.pmr");
    for (const char* name :
         {"missing/x.pmr", "a folder.pmr", "a folder.pmr/", "pipe.pmr", "loop.pmr"}) {
        SCOPED_TRACE(name);
        const auto error = parameter_save(folder / name, startup_state(0xD4D0C8), 50);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->problem, cannot_open);
        EXPECT_FALSE(error->detail.empty());
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a folder.pmr", "loop.pmr", "pipe.pmr"}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "loop.pmr"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a folder.pmr"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe.pmr"));
}

// ---- saving as an ordinary user, where permissions count

namespace
{

// What a save in a child tells its parent: 0 for success, otherwise 1 + the problem.
int save_code(const std::optional<file_error>& error)
{
    // Success is 0, and a problem is 1 plus its enum value, so no code for a problem can equal
    // success. The second overload turns a row's expected problem into the same code.
    return error ? 1 + static_cast<int>(error->problem) : 0;
}

int save_code(std::optional<file_problem> problem)
{
    return problem ? 1 + static_cast<int>(*problem) : 0;
}

// The path is passed as given, so a relative name is resolved against the working folder of the
// process that calls this.
int startup_save(const char* path)
{
    return save_code(parameter_save(path, startup_state(0xD4D0C8), 50));
}

struct ids {
    uid_t user;
    gid_t group;
};

// The ordinary user the child runs as, or root with that user's group.
enum class owner { user, root };

// When run as root, both owners share unprivileged_gid. This gives a root-owned file the user's
// group, which the group-writable row relies on.
ids ids_of(owner o)
{
    const gid_t group = privileged() ? unprivileged_gid : ::getegid();
    if (o == owner::root)
        return {0, group};
    return {privileged() ? unprivileged_uid : ::geteuid(), group};
}

// Gives path to o; a test that does not run as root owns everything already.
void give(const std::filesystem::path& path, owner o)
{
    if (!privileged())
        return;
    const auto id = ids_of(o);
    ASSERT_EQ(::lchown(path.c_str(), id.user, id.group), 0) << path;
}

// On failure, the zeroed status is returned and a test failure is recorded.
struct stat status_of(const std::filesystem::path& path)
{
    struct stat status = {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// Every entry below folder, as paths relative to it, sorted.
std::vector<std::string> tree(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

struct unprivileged_save {
    const char* name;
    friend void PrintTo(const unprivileged_save& c, std::ostream* out) { *out << c.name; }
    owner folder_owner;
    mode_t folder_mode;
    owner file_owner;
    mode_t file_mode; // 0: there is no file yet
    std::optional<file_problem> problem;
    bool in_place; // the file itself holds the new text, not a replacement of it
};

class UnprivilegedSave : public testing::TestWithParam<unprivileged_save>
{
};

} // namespace

// Only a row that needs root as an owner is skipped when not running as root.
TEST_P(UnprivilegedSave, writes_what_the_user_may_write_and_nothing_else)
{
    // Root passes every permission check: only an ordinary user shows what one refuses.
    const auto& c = GetParam();
    if (!privileged() && (c.folder_owner == owner::root || c.file_owner == owner::root))
        GTEST_SKIP() << "only root can give a file to another user";
    temp_folder base(std::filesystem::current_path());
    const auto folder = base / "chosen";
    const auto path = folder / "dice.pmr";
    const std::string old = "old content\r\n";
    std::filesystem::create_directory(folder);
    // The file is created and given its mode before the folder's mode is set, because a mode such
    // as 0555 would forbid creating it afterwards.
    if (c.file_mode != 0) {
        file_write(path, old);
        give(path, c.file_owner);
        ASSERT_EQ(::chmod(path.c_str(), c.file_mode), 0);
    }
    give(folder, c.folder_owner);
    ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
    struct stat before = {};
    if (c.file_mode != 0)
        before = status_of(path);

    // The child saves under the relative name "dice.pmr", and its exit code must equal the row's
    // expected result.
    EXPECT_EQ(unprivileged_run(folder, [] { return startup_save("dice.pmr"); }),
              save_code(c.problem));

    // When no file existed, a successful save would leave a file, so an empty folder here also
    // requires the row to expect a failure.
    if (c.file_mode == 0) {
        EXPECT_EQ(tree(folder), std::vector<std::string>{});
        return;
    }
    EXPECT_EQ(tree(folder), std::vector<std::string>{"dice.pmr"});
    EXPECT_EQ(file_bytes(path), c.problem ? old : startup_file);
    const auto after = status_of(path);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // The inode stays the same only when the file was written in place or left untouched by a
    // failure. A replacement gives a new inode.
    EXPECT_EQ(after.st_ino == before.st_ino, c.in_place || c.problem);
}

// In a 0555 folder, no temporary file can be created, so a writable file is written in place and a
// new file cannot be made. In a sticky folder of root, the user may rename over only their own
// file; a root-owned file that is group-writable is written in place instead.
INSTANTIATE_TEST_SUITE_P(
    Permissions, UnprivilegedSave,
    testing::Values(
        unprivileged_save{"own_file_in_own_folder", owner::user, 0755, owner::user, 0644,
                          std::nullopt, false},
        unprivileged_save{"read_only_file", owner::user, 0755, owner::user, 0444, write_protected,
                          false},
        unprivileged_save{"read_only_file_in_folder_555", owner::user, 0555, owner::user, 0444,
                          write_protected, false},
        unprivileged_save{"writable_file_in_folder_555", owner::user, 0555, owner::user, 0644,
                          std::nullopt, true},
        unprivileged_save{"new_file_in_folder_555", owner::user, 0555, owner::user, 0, cannot_open,
                          false},
        // Renaming over one's own file is allowed in a sticky folder, so it stays atomic.
        unprivileged_save{"own_file_in_sticky_folder_of_root", owner::root, 01777, owner::user,
                          0644, std::nullopt, false},
        // Another user's file may be written through its group, but not renamed over.
        unprivileged_save{"shared_file_in_sticky_folder_of_root", owner::root, 01777, owner::root,
                          0664, std::nullopt, true},
        unprivileged_save{"read_only_file_in_sticky_folder_of_root", owner::root, 01777,
                          owner::user, 0444, write_protected, false}),
    [](const testing::TestParamInfo<unprivileged_save>& info) {
        return std::string(info.param.name);
    });

namespace
{

struct dangling_link {
    const char* name;
    friend void PrintTo(const dangling_link& c, std::ostream* out) { *out << c.name; }
    std::vector<std::pair<std::string, std::string>> links; // name, what it points to
    std::string saved;                                      // the name the user chose
};

class DanglingLink : public testing::TestWithParam<dangling_link>
{
};

} // namespace

// The folder, then "real", then "sub" are created in that order, and each is given to the user.
// The "" entry is the folder itself, and it must exist before its subfolders.
TEST_P(DanglingLink, creates_the_file_it_names_and_stays_a_link)
{
    // Renaming a new file over the link would turn the link into a plain file.
    const auto& c = GetParam();
    temp_folder base(std::filesystem::current_path());
    const auto folder = base / "chosen";
    for (const auto* sub : {"", "/real", "/sub"}) {
        std::filesystem::create_directory(folder.string() + sub);
        give(folder.string() + sub, owner::user);
    }
    for (const auto& [name, points_to] : c.links) {
        std::filesystem::create_symlink(points_to, folder / name);
        give(folder / name, owner::user);
    }

    const auto saved = c.saved;
    // The name is copied into a local so the lambda captures a string that stays alive while the
    // child runs.
    EXPECT_EQ(unprivileged_run(folder, [&saved] { return startup_save(saved.c_str()); }), 0);

    for (const auto& [name, points_to] : c.links) {
        EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
        EXPECT_EQ(std::filesystem::read_symlink(folder / name), points_to) << name;
    }
    // The file the links name must appear as the only entry in "real", owned by the user who saved
    // it.
    EXPECT_EQ(file_bytes(folder / "real" / "new.pmr"), startup_file);
    EXPECT_EQ(std::filesystem::directory_iterator(folder / "real")->path().filename(), "new.pmr");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"),
                            std::filesystem::directory_iterator{}),
              1);
    EXPECT_EQ(status_of(folder / "real" / "new.pmr").st_uid, ids_of(owner::user).user);
}

// A link's target is read relative to the link's own folder.
INSTANTIATE_TEST_SUITE_P(
    Links, DanglingLink,
    testing::Values(
        dangling_link{"beside_its_folder", {{"link.pmr", "real/new.pmr"}}, "link.pmr"},
        dangling_link{"link_to_a_link",
                      {{"link.pmr", "real/new.pmr"}, {"chain.pmr", "link.pmr"}},
                      "chain.pmr"},
        // Relative to the folder the link is in, not to the working folder.
        dangling_link{"in_another_folder", {{"sub/link.pmr", "../real/new.pmr"}}, "sub/link.pmr"}),
    [](const testing::TestParamInfo<dangling_link>& info) { return std::string(info.param.name); });

// The file belongs to the ordinary user with mode 0640. Root's save must replace the file with a
// new inode, yet keep its owner, group and mode.
TEST(ParameterSave, a_replaced_file_keeps_its_owner_and_group)
{
    // A renamed new file belongs to whoever saved it; a file written in place never did.
    if (!privileged())
        GTEST_SKIP() << "only root can save a file that belongs to another user";
    temp_folder folder(std::filesystem::current_path());
    const auto path = folder / "theirs.pmr";
    file_write(path, "old");
    ASSERT_EQ(::chown(path.c_str(), unprivileged_uid, unprivileged_gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const auto before = status_of(path);
    ASSERT_EQ(parameter_save(path, startup_state(0xD4D0C8), 50), std::nullopt);
    const auto after = status_of(path);
    EXPECT_EQ(file_bytes(path), startup_file);
    EXPECT_NE(after.st_ino, before.st_ino); // still replaced whole, not written in place
    EXPECT_EQ(after.st_uid, unprivileged_uid);
    EXPECT_EQ(after.st_gid, unprivileged_gid);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// The fchown failure with EPERM must not fail the save, and the save must leave no other file.
TEST(ParameterSave, an_owner_the_process_may_not_keep_is_no_reason_to_fail)
{
    // An ordinary user saving a file of someone else's that it may write.
    temp_folder folder;
    const auto path = folder / "theirs.pmr";
    file_write(path, "old");
    failing_calls calls(failing_calls::call::fchown, EPERM);
    EXPECT_EQ(parameter_save(path, startup_state(0xD4D0C8), 50, calls), std::nullopt);
    EXPECT_EQ(file_bytes(path), startup_file);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"theirs.pmr"});
}

// a.pmr keeps its inode and still has two names, so the content was written in place.
TEST(ParameterSave, every_name_of_a_hard_linked_file_sees_the_new_content)
{
    // A rename would give the new content to one name and leave the others the old one.
    temp_folder folder;
    file_write(folder / "a.pmr", "old");
    std::filesystem::create_hard_link(folder / "a.pmr", folder / "b.pmr");
    const auto before = status_of(folder / "a.pmr");
    ASSERT_EQ(parameter_save(folder / "a.pmr", startup_state(0xD4D0C8), 50), std::nullopt);
    EXPECT_EQ(file_bytes(folder / "a.pmr"), startup_file);
    EXPECT_EQ(file_bytes(folder / "b.pmr"), startup_file);
    EXPECT_EQ(status_of(folder / "a.pmr").st_ino, before.st_ino);
    EXPECT_EQ(status_of(folder / "b.pmr").st_nlink, 2u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.pmr", "b.pmr"}));
}

namespace
{

struct in_place_failure {
    const char* name;
    friend void PrintTo(const in_place_failure& c, std::ostream* out) { *out << c.name; }
    failing_calls::call call;
    int error;
    file_problem problem;
};

class InPlaceFailure : public testing::TestWithParam<in_place_failure>
{
};

} // namespace

// The second name, b.pmr, makes the save write in place. A cannot_write failure must leave the old
// content. Whatever happens, both names show the same bytes, and a later save still succeeds.
TEST_P(InPlaceFailure, is_reported_and_leaves_no_other_file)
{
    // A second name makes the save write the file in place.
    const auto& c = GetParam();
    temp_folder folder;
    const std::string old = "old content\r\n";
    file_write(folder / "a.pmr", old);
    std::filesystem::create_hard_link(folder / "a.pmr", folder / "b.pmr");
    failing_calls calls(c.call, c.error);
    const auto error = parameter_save(folder / "a.pmr", startup_state(0xD4D0C8), 50, calls);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, c.problem);
    EXPECT_EQ(error->detail, std::generic_category().message(c.error));
    if (c.problem == cannot_write) {
        EXPECT_EQ(file_bytes(folder / "a.pmr"), old);
    }
    EXPECT_EQ(file_bytes(folder / "b.pmr"), file_bytes(folder / "a.pmr"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.pmr", "b.pmr"}));

    EXPECT_EQ(parameter_save(folder / "a.pmr", startup_state(0xD4D0C8), 50), std::nullopt);
    EXPECT_EQ(file_bytes(folder / "b.pmr"), startup_file);
}

// A failed ftruncate comes before any old byte is lost, so it is reported as cannot_write.
// Failures after that point are reported as may_be_incomplete.
INSTANTIATE_TEST_SUITE_P(
    Calls, InPlaceFailure,
    testing::Values(
        // Nothing is lost before the old content goes.
        in_place_failure{"ftruncate", failing_calls::call::ftruncate, EIO, cannot_write},
        in_place_failure{"write_part_way", failing_calls::call::write, ENOSPC, may_be_incomplete},
        in_place_failure{"fsync", failing_calls::call::fsync, EIO, may_be_incomplete},
        in_place_failure{"close", failing_calls::call::close, EDQUOT, may_be_incomplete}),
    [](const testing::TestParamInfo<in_place_failure>& info) {
        return std::string(info.param.name);
    });

namespace
{

// `call` and `error` name the permission failure of create or rename that must make the save fall
// back to writing the file in place.
struct refused_replacement {
    const char* name;
    friend void PrintTo(const refused_replacement& c, std::ostream* out) { *out << c.name; }
    failing_calls::call call;
    int error;
};

class RefusedReplacement : public testing::TestWithParam<refused_replacement>
{
};

} // namespace

// The old file is longer than the new content, so the exact bytes prove the file was cut to
// length. The unchanged inode proves it was written in place.
TEST_P(RefusedReplacement, writes_the_file_in_place_instead)
{
    const auto& c = GetParam();
    temp_folder folder;
    const auto path = folder / "kept.pmr";
    file_write(path, startup_file + "and a longer old tail");
    const auto before = status_of(path);
    failing_calls calls(c.call, c.error);
    EXPECT_EQ(parameter_save(path, startup_state(0xD4D0C8), 50, calls), std::nullopt);
    EXPECT_EQ(file_bytes(path), startup_file);
    EXPECT_EQ(status_of(path).st_ino, before.st_ino);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.pmr"});
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedReplacement,
    testing::Values(refused_replacement{"create_eacces", failing_calls::call::create, EACCES},
                    refused_replacement{"create_eperm", failing_calls::call::create, EPERM},
                    refused_replacement{"rename_eperm", failing_calls::call::rename, EPERM},
                    refused_replacement{"rename_eacces", failing_calls::call::rename, EACCES}),
    [](const testing::TestParamInfo<refused_replacement>& info) {
        return std::string(info.param.name);
    });
