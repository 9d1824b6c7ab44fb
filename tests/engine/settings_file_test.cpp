// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The settings file's format: the bytes a save writes, and what a load accepts,
// refuses and reports. How the bytes reach the disk is file_replace_test.cpp's.
#include "engine/settings_file.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vexel;

namespace
{

// What saving the standard settings must give, byte for byte.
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

// Differs from the standard settings in every number a file holds, so a load that
// stores anything at all shows.
dice_settings distinct_settings(int dice_count = 2, int interval_ms = 700)
{
    // Each weight is (d*31 + f*7 + 1) % 101, which keeps it in the 0..100 a file accepts. For
    // example, die 0 face 0 gets 1 and die 1 face 0 gets 32.
    std::array<face_table, dice_max> faces{};
    std::array<color_table, dice_max> colors{};
    for (std::size_t d = 0; d < dice_max; ++d) {
        for (std::size_t f = 0; f < face_count; ++f)
            faces[d][f] = static_cast<std::int16_t>((d * 31 + f * 7 + 1) % 101);
        for (std::size_t c = 0; c < color_count; ++c)
            colors[d][c] = static_cast<std::int16_t>((d * 13 + c * 29 + 3) % 101);
    }
    // value() throws rather than returning settings if make refuses the count, interval or tables.
    return dice_settings::make(dice_count, interval_ms, faces, colors).value();
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    // Only the first occurrence is replaced. When the pattern is absent, the failure names it, and
    // replace at npos then throws std::out_of_range.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string all(std::string text, const std::string& from, const std::string& to)
{
    // The next search starts at at + to.size(), past the text just put in, so a replacement that
    // holds the pattern is never scanned again. For example, "\r\n" to "," turns the start-up file
    // into one line of 56 numbers with a trailing comma.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string without_last(const std::string& text)
{
    // Drops the last character, such as the trailing comma that all() leaves after the 56th
    // number.
    return text.substr(0, text.size() - 1);
}

// The first `lines` lines of the start-up file.
std::string first_lines(int lines)
{
    // first_lines(1) ends just after the first \r\n, giving "3,50\r\n" of 6 bytes. first_lines(0)
    // skips the loop and is empty.
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i)
        end = startup_file.find("\r\n", end) + 2;
    return startup_file.substr(0, end);
}

} // namespace

TEST(ParameterSave, standard_settings_give_the_153_byte_file)
{
    temp_folder folder;
    const auto path = folder / "startup.pmr";
    // nullopt means the save reported no problem.
    EXPECT_EQ(settings_file_save(path, dice_settings{}), std::nullopt);
    const auto bytes = file_bytes(path);
    // 153 = 6 bytes for "3,50\r\n", plus 7 lines of "50,50,50\r\n" at 10 bytes, plus 11 lines of
    // "0,0,0\r\n" at 7 bytes.
    EXPECT_EQ(bytes.size(), 153u);
    EXPECT_EQ(bytes, startup_file);
}

TEST(SettingsFile, save_then_load_restores_n_interval_and_every_weight)
{
    temp_folder folder;
    const auto path = folder / "round.pmr";
    // Dice 2 and 3 are not in use but must survive.
    const auto saved = distinct_settings(1, 1000);
    ASSERT_EQ(settings_file_save(path, saved), std::nullopt);
    // The first line is written without padding: a count of 1 and an interval of 1000, the largest
    // accepted, take 8 bytes with their \r\n.
    EXPECT_EQ(file_bytes(path).substr(0, 8), "1,1000\r\n");

    dice_settings loaded;
    ASSERT_EQ(settings_file_load(path, loaded), std::nullopt);
    EXPECT_EQ(loaded, saved); // n, interval, weights and the rebuilt running totals
}

TEST(SettingsFile, japanese_folder_and_file_names_save_and_load)
{
    temp_folder folder;
    // A path built from u8 literals reads them as UTF-8, so non-ASCII folder and file names reach
    // both save and load.
    const std::filesystem::path sub = folder.path() / std::filesystem::path(u8"設定フォルダ");
    std::filesystem::create_directory(sub);
    const auto path = sub / std::filesystem::path(u8"サイコロ設定.pmr");
    const auto saved = distinct_settings(2, 350);
    ASSERT_EQ(settings_file_save(path, saved), std::nullopt);
    dice_settings loaded;
    ASSERT_EQ(settings_file_load(path, loaded), std::nullopt);
    EXPECT_EQ(loaded, saved);
}

namespace
{

struct good_file {
    const char* name;
    friend void PrintTo(const good_file& c, std::ostream* out) { *out << c.name; }
    std::string text;
};

class GoodFile : public testing::TestWithParam<good_file>
{
};

} // namespace

TEST_P(GoodFile, loads_the_startup_values)
{
    temp_folder folder;
    const auto path = folder / "good.pmr";
    file_write(path, GetParam().text);
    // Only a load that overwrites the count, the interval and all 54 weights can turn
    // distinct_settings into the defaults.
    auto settings = distinct_settings();
    ASSERT_EQ(settings_file_load(path, settings), std::nullopt);
    EXPECT_EQ(settings, dice_settings{});
}

// Commas and every kind of line end separate numbers alike. Blank lines and leading blanks or tabs
// are skipped, anything after the 56th number is ignored, and a leading-zero field such as 0050
// still reads. substr(6) drops the original "3,50\r\n" so that a padded copy can stand in its
// place.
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

struct broken_file {
    const char* name;
    friend void PrintTo(const broken_file& c, std::ostream* out) { *out << c.name; }
    std::string text;
    file_problem problem;
    // Numbers are counted from 1 across the whole file: 1 and 2 on the first line, then three per
    // line, so line L holds numbers 3L-3 to 3L-1.
    int number;
    int line;
};

class BrokenFile : public testing::TestWithParam<broken_file>
{
};

std::string with_line(int line, const std::string& content)
{
    // Replaces line `line` (1-based) of the start-up file.
    const auto begin = first_lines(line - 1).size();
    const auto end = first_lines(line).size();
    auto text = startup_file;
    return text.replace(begin, end - begin - 2, content);
}

} // namespace

TEST_P(BrokenFile, changes_nothing_and_names_number_line_and_problem)
{
    const auto& c = GetParam();
    temp_folder folder;
    const auto path = folder / "broken.pmr";
    file_write(path, c.text);
    const auto before = distinct_settings();
    auto settings = before;
    // The load must report the problem without touching the settings, even one found at number 56
    // after every earlier number was read.
    const auto error = settings_file_load(path, settings);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, c.problem);
    EXPECT_EQ(error->number, c.number);
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(settings, before);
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

TEST(ParameterLoad, unopenable_paths_change_nothing)
{
    temp_folder folder;
    std::filesystem::create_directory(folder / "a folder.pmr");
    // mkfifo is POSIX. A named pipe is neither missing nor a folder, so it takes the cause other,
    // the one cause whose detail text must not be empty.
    ASSERT_EQ(::mkfifo((folder / "pipe.pmr").c_str(), 0600), 0);
    const std::vector<std::pair<const char*, file_cause>> paths = {
        {"missing.pmr", file_cause::not_found},
        {"a folder.pmr", file_cause::is_folder},
        {"pipe.pmr", file_cause::other},
    };
    for (const auto& [name, cause] : paths) {
        // Tags any failure inside the loop with the path's name.
        SCOPED_TRACE(name);
        const auto before = distinct_settings();
        auto settings = before;
        const auto error = settings_file_load(folder / name, settings);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->problem, cannot_open);
        EXPECT_EQ(error->cause, cause);
        EXPECT_EQ(error->detail.empty(), cause != file_cause::other);
        EXPECT_EQ(settings, before);
    }
}

// A file that opens but cannot be read (the kernel refuses to read this process's
// memory at address 0) is a failed read, told apart from one that does not open,
// at the first number, in the system's words.
TEST(ParameterLoad, a_file_that_cannot_be_read_changes_nothing)
{
    const auto before = distinct_settings();
    auto settings = before;
    // /proc/self/mem exists only on Linux, so this test needs Linux.
    const auto error = settings_file_load("/proc/self/mem", settings);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, cannot_read);
    EXPECT_EQ(error->number, 1);
    EXPECT_EQ(error->cause, file_cause::other);
    EXPECT_FALSE(error->detail.empty());
    EXPECT_EQ(settings, before);
}
