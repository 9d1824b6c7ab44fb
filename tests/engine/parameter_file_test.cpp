#include "failing_calls.h"
#include "parameter_file.h"
#include "temp_folder.h"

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

dice_state startup_state()
{
    dice_state state;
    palette_fill(state, 0xD4D0C8);
    initial_weights_set(state);
    value_table_make(state);
    color_table_make(state);
    return state;
}

// Differs from the start-up state in every number a file holds, so a load that stores
// anything at all shows.
dice_state distinct_state()
{
    auto state = startup_state();
    state.n = 2;
    for (std::size_t d = 0; d < dice_max; ++d) {
        for (std::size_t f = 0; f < face_count; ++f)
            state.value_weight[d][f] = static_cast<std::int16_t>((d * 31 + f * 7 + 1) % 101);
        for (std::size_t c = 0; c < color_count; ++c)
            state.color_weight[d][c] = static_cast<std::int16_t>((d * 13 + c * 29 + 3) % 101);
    }
    value_table_make(state);
    color_table_make(state);
    return state;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string all(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string without_last(const std::string& text)
{
    return text.substr(0, text.size() - 1);
}

// The first `lines` lines of the start-up file.
std::string first_lines(int lines)
{
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i)
        end = startup_file.find("\r\n", end) + 2;
    return startup_file.substr(0, end);
}

} // namespace

TEST(ParameterSave, startup_state_gives_the_153_byte_file)
{
    temp_folder folder;
    const auto path = folder / "startup.pmr";
    EXPECT_EQ(parameter_save(path, startup_state(), 50), std::nullopt);
    const auto bytes = file_bytes(path);
    EXPECT_EQ(bytes.size(), 153u);
    EXPECT_EQ(bytes, startup_file);
}

TEST(ParameterFile, save_then_load_restores_n_interval_and_every_weight)
{
    temp_folder folder;
    const auto path = folder / "round.pmr";
    auto saved = distinct_state();
    saved.n = 1; // dice 2 and 3 are hidden but must survive
    ASSERT_EQ(parameter_save(path, saved, 1000), std::nullopt);
    EXPECT_EQ(file_bytes(path).substr(0, 8), "1,1000\r\n");

    auto loaded = startup_state();
    int interval = 50;
    ASSERT_EQ(parameter_load(path, loaded, interval), std::nullopt);
    EXPECT_EQ(interval, 1000);
    EXPECT_EQ(loaded, saved); // n, weights, palette and the rebuilt cumulative tables
}

TEST(ParameterSave, saving_over_a_longer_file_leaves_nothing_of_it)
{
    temp_folder folder;
    const auto path = folder / "old.pmr";
    file_write(path, startup_file + std::string(4000, 'x'));
    ASSERT_EQ(parameter_save(path, startup_state(), 50), std::nullopt);
    EXPECT_EQ(file_bytes(path), startup_file);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"old.pmr"});
}

TEST(ParameterSave, an_existing_file_keeps_its_permission_bits)
{
    temp_folder folder;
    const auto path = folder / "shared.pmr";
    file_write(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(parameter_save(path, startup_state(), 50), std::nullopt);
    struct stat status {
    };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(file_bytes(path), startup_file);
}

TEST(ParameterSave, saving_through_a_link_replaces_the_file_it_names)
{
    // Renaming over the link itself would cut it off from the file it stands for.
    temp_folder folder;
    std::filesystem::create_directory(folder / "real");
    file_write(folder / "real" / "target.pmr", "old");
    std::filesystem::create_symlink("real/target.pmr", folder / "link.pmr");
    ASSERT_EQ(parameter_save(folder / "link.pmr", startup_state(), 50), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pmr"));
    EXPECT_EQ(file_bytes(folder / "real" / "target.pmr"), startup_file);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"link.pmr", "real"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST(ParameterFile, japanese_folder_and_file_names_save_and_load)
{
    temp_folder folder;
    const std::filesystem::path sub = folder.path() / std::filesystem::path(u8"設定フォルダ");
    std::filesystem::create_directory(sub);
    const auto path = sub / std::filesystem::path(u8"サイコロ設定.pmr");
    const auto saved = distinct_state();
    ASSERT_EQ(parameter_save(path, saved, 350), std::nullopt);
    auto loaded = startup_state();
    int interval = 50;
    ASSERT_EQ(parameter_load(path, loaded, interval), std::nullopt);
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(interval, 350);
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
    auto state = distinct_state();
    int interval = 700;
    ASSERT_EQ(parameter_load(path, state, interval), std::nullopt);
    EXPECT_EQ(state, startup_state());
    EXPECT_EQ(interval, 50);
}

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
