// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// What the store keeps and gives back: counts that add up across writes and runs,
// the times of the first and last roll, settings kept apart by their dice alone,
// reset, and the stops in order.

#include "store/statistics_store.h"
#include "tests/engine/named_case.h"
#include "tests/store/store_testing.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace vexel;

namespace
{

// Three settings that differ in dice count and weights, with counts that touch every
// die they use, several pairs a die, and one count beyond 32 bits.
struct kept_settings {
    // The counts stored for these settings in the tests below; with `doubled` they give the
    // expected result of two adds.
    dice_settings settings;
    roll_counts counts;
};

std::vector<kept_settings> several_settings()
{
    // The last number of each entry is a count, as the StoreTimes test shows by reading pair(1, 2,
    // 2) back as 3 after adding {1, 2, 2, 3}. The value 1ULL << 40 needs more than 32 bits.
    return {
        {loaded(1, 3, 0), counts_of({{1, 3, 0, 7}, {1, 4, 2, 1}})},
        {loaded(2, 9, 7), counts_of({{1, 9, 7, 5}, {2, 9, 7, 5}, {2, 0, 0, 1}})},
        {loaded(3, 0, 5),
         counts_of(
             {{1, 0, 5, 1ULL << 40}, {2, 0, 5, 1ULL << 40}, {3, 0, 5, 1ULL << 40}, {3, 8, 1, 2}})},
    };
}

roll_counts doubled(const roll_counts& counts)
{
    // Adding a copy to itself gives the expected total after the same counts have been written
    // twice.
    roll_counts sum = counts;
    sum.add(counts);
    return sum;
}

} // namespace

TEST(StoreCounts, adding_twice_sums_every_settings_counts_also_after_reopening)
{
    const store_folder folder;
    const auto all = several_settings();
    {
        const auto store = store_ready(folder.database());
        ASSERT_NE(store, nullptr);
        for (const auto& kept : all)
            ASSERT_TRUE(store->counts_add(kept.settings, kept.counts, 100, 200));
    }
    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    for (const auto& kept : all)
        ASSERT_TRUE(store->counts_add(kept.settings, kept.counts, 300, 400));
    for (const auto& kept : all) {
        // tally returns an optional; an empty one would mean the read failed, not that nothing was
        // counted.
        const auto tally = store->tally(kept.settings);
        ASSERT_TRUE(tally.has_value());
        EXPECT_EQ(pairs_of(tally->counts), pairs_of(doubled(kept.counts)))
            << statistics_store::settings_key(kept.settings);
    }
}

TEST(StoreCounts, settings_never_rolled_read_all_zero_without_times)
{
    const store_folder folder;
    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    for (const auto& kept : several_settings())
        ASSERT_TRUE(store->counts_add(kept.settings, kept.counts, 100, 200));

    // loaded(3, 5, 5) matches none of the stored settings. Its tally must still be present, with
    // all-zero counts, no times, no stops and an empty newest list.
    const auto tally = store->tally(loaded(3, 5, 5));
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(pairs_of(tally->counts), pairs_of(roll_counts{}));
    EXPECT_EQ(tally->first_roll, std::nullopt);
    EXPECT_EQ(tally->last_roll, std::nullopt);
    EXPECT_EQ(store->stop_count(loaded(3, 5, 5)), 0U);
    EXPECT_TRUE(store->stops_newest(loaded(3, 5, 5), 10).empty());
}

struct times_case : named_case<times_case> {
    // The first and last times of the two adds, followed by the first and last the tally must
    // report; the result is the earliest first and the latest last.
    store_time first1, last1, first2, last2;
    store_time first, last;
};
using StoreTimes = case_table<times_case>;

TEST_P(StoreTimes, first_and_last_roll_span_every_add)
{
    const times_case& c = GetParam();
    const store_folder folder;
    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    const auto settings = loaded(2, 6, 1);
    const auto counts = counts_of({{1, 6, 1, 1}, {2, 6, 1, 1}});
    ASSERT_TRUE(store->counts_add(settings, counts, c.first1, c.last1));
    ASSERT_TRUE(store->counts_add(settings, counts, c.first2, c.last2));

    const auto tally = store->tally(settings);
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(tally->first_roll, c.first);
    EXPECT_EQ(tally->last_roll, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    StoreAdds, StoreTimes,
    testing::Values(
        times_case{"later_add_moves_only_the_last", 1000, 2000, 3000, 4000, 1000, 4000},
        times_case{"earlier_add_moves_only_the_first", 3000, 4000, 1000, 2000, 1000, 4000},
        times_case{"add_within_changes_neither", 1000, 4000, 2000, 3000, 1000, 4000},
        times_case{"times_beyond_32_bits", 1'700'000'000'000, 1'700'000'000'500, 1'800'000'000'000,
                   1'800'000'000'001, 1'700'000'000'000, 1'800'000'000'001}),
    StoreTimes::case_name);

TEST(StoreTimes, an_add_without_rolls_leaves_the_times_alone)
{
    const store_folder folder;
    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    const auto settings = loaded(1, 2, 2);
    ASSERT_TRUE(store->counts_add(settings, counts_of({{1, 2, 2, 3}}), 1000, 2000));
    // The empty add carries times 0 and 9000. Since it holds no rolls, the times stay 1000 and
    // 2000 instead of widening to 0 and 9000.
    ASSERT_TRUE(store->counts_add(settings, roll_counts{}, 0, 9000));

    const auto tally = store->tally(settings);
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(tally->first_roll, 1000);
    EXPECT_EQ(tally->last_roll, 2000);
    EXPECT_EQ(tally->counts.pair(1, 2, 2), 3U);
}

// One change to the standard settings at a time.
struct key_change : named_case<key_change> {
    // The setter's own bool is returned, and the test asserts it, so a refused change fails the
    // case instead of silently testing nothing.
    bool (*change)(dice_settings&);
    bool same_tally;
};
using StoreKey = case_table<key_change>;

TEST_P(StoreKey, settings_share_a_tally_only_when_their_dice_are_the_same)
{
    const key_change& c = GetParam();
    const dice_settings original;
    dice_settings changed;
    // The key check and the stored-tally check must agree: equal keys mean the changed settings
    // read the original's data.
    ASSERT_TRUE(c.change(changed));
    EXPECT_EQ(statistics_store::settings_key(original) == statistics_store::settings_key(changed),
              c.same_tally);

    const store_folder folder;
    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    const auto counts = counts_of({{1, 1, 0, 4}, {2, 2, 0, 4}, {3, 3, 0, 4}});
    // stop_add also adds its counts, as the StoreStops counts test shows. A shared tally therefore
    // reads the counts doubled and one stop.
    ASSERT_TRUE(store->counts_add(original, counts, 10, 20));
    ASSERT_TRUE(store->stop_add(original, counts, 30, 40, roll_of(3, 1, 0), 50));
    const auto tally = store->tally(changed);
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(pairs_of(tally->counts), pairs_of(c.same_tally ? doubled(counts) : roll_counts{}));
    EXPECT_EQ(store->stop_count(changed), c.same_tally ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(
    StoreChanges, StoreKey,
    testing::Values(
        key_change{"interval", [](dice_settings& s) { return s.interval_set(500); }, true},
        key_change{"dice_count", [](dice_settings& s) { return s.dice_count_set(2); }, false},
        key_change{"digit_weight_of_die_1",
                   [](dice_settings& s) {
                       auto w = s.face_weights(1);
                       w[0] = 1;
                       return s.face_weights_set(1, w);
                   },
                   false},
        key_change{"digit_weight_of_die_3",
                   [](dice_settings& s) {
                       auto w = s.face_weights(3);
                       w[9] = 100;
                       return s.face_weights_set(3, w);
                   },
                   false},
        key_change{"colour_weight_of_die_2",
                   [](dice_settings& s) {
                       auto w = s.color_weights(2);
                       w[7] = 1;
                       return s.color_weights_set(2, w);
                   },
                   false}),
    StoreKey::case_name);

TEST(StoreReset, forgets_one_settings_counts_and_stops_and_keeps_the_others)
{
    const store_folder folder;
    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    const auto all = several_settings();
    // Each settings gets times 100 to 200 from counts_add and 300 to 400 from stop_add, which
    // gives 100 to 400 overall, doubled counts and one stop.
    for (const auto& kept : all) {
        ASSERT_TRUE(store->counts_add(kept.settings, kept.counts, 100, 200));
        ASSERT_TRUE(store->stop_add(kept.settings, kept.counts, 300, 400,
                                    roll_of(kept.settings.dice_count(), 1, 1), 500));
    }
    ASSERT_TRUE(store->reset(all[1].settings));

    // After a reset the tally still reads successfully, but empty, with no first roll and no
    // stops.
    const auto forgotten = store->tally(all[1].settings);
    ASSERT_TRUE(forgotten.has_value());
    EXPECT_EQ(pairs_of(forgotten->counts), pairs_of(roll_counts{}));
    EXPECT_EQ(forgotten->first_roll, std::nullopt);
    EXPECT_EQ(store->stop_count(all[1].settings), 0U);
    for (const std::size_t kept : {0U, 2U}) {
        const auto tally = store->tally(all[kept].settings);
        ASSERT_TRUE(tally.has_value());
        EXPECT_EQ(pairs_of(tally->counts), pairs_of(doubled(all[kept].counts)));
        EXPECT_EQ(tally->first_roll, 100);
        EXPECT_EQ(tally->last_roll, 400);
        EXPECT_EQ(store->stop_count(all[kept].settings), 1U);
    }

    // Counting starts again from nothing, the stops from number 1.
    ASSERT_TRUE(store->stop_add(all[1].settings, all[1].counts, 700, 800, roll_of(2, 9, 7), 900));
    const auto again = store->tally(all[1].settings);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(pairs_of(again->counts), pairs_of(all[1].counts));
    EXPECT_EQ(again->first_roll, 700);
    const auto stops = store->stops_newest(all[1].settings, 5);
    ASSERT_EQ(stops.size(), 1U);
    EXPECT_EQ(stops[0].number, 1U);
}

TEST(StoreReset, of_settings_never_rolled_succeeds_and_changes_nothing)
{
    const store_folder folder;
    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    const auto kept = several_settings()[0];
    ASSERT_TRUE(store->counts_add(kept.settings, kept.counts, 1, 2));
    // Resetting settings that were never stored returns true and leaves other settings' counts as
    // they were.
    EXPECT_TRUE(store->reset(loaded(3, 5, 5)));
    const auto tally = store->tally(kept.settings);
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(pairs_of(tally->counts), pairs_of(kept.counts));
}

namespace
{

// Stops of two settings interleaved: five of one die and three of three dice, each
// result and time telling which stop it was.
class StoreStops : public testing::Test
{
  protected:
    // The loop interleaves the two settings' stops. For one_, stop i has its count on digit i and
    // times i × 10, so the range runs from 10 to 50. An ASSERT failure here ends SetUp and the
    // test fails.
    void SetUp() override
    {
        store_ = store_ready(folder_.database());
        ASSERT_NE(store_, nullptr);
        for (int i = 1; i <= 5; ++i) {
            ASSERT_TRUE(store_->stop_add(one_, counts_of({{1, i, 0, 1}}), i * 10, i * 10,
                                         result_one(i), time_one(i)));
            if (i <= 3) {
                ASSERT_TRUE(store_->stop_add(three_, counts_of({{1, 0, i, 1}}), i, i,
                                             result_three(i), time_three(i)));
            }
        }
    }

    // Digit i and colour i mod color_count make each of the five results distinct.
    static roll result_one(int i) { return roll_of(1, i, i % color_count); }
    static roll result_three(int i)
    {
        // The second die is then overwritten with digit i and colour 7, so the dice within one
        // result differ.
        roll r = roll_of(3, 9 - i, i);
        r.dice[1] = {static_cast<std::uint8_t>(i), 7};
        return r;
    }
    // The time bases lie a million apart, so a stop read under the wrong settings would show a
    // wrong time.
    static store_time time_one(int i) { return 1'000'000 + i; }
    static store_time time_three(int i) { return 2'000'000 + i; }

    // What the stops of one_ should read, newest first.
    static std::vector<kept_stop> one_newest(int count)
    {
        std::vector<kept_stop> stops;
        // The loop counts down from 5 and yields `count` stops; for example, count 2 gives stops 5
        // and 4, and count 0 gives none.
        for (int i = 5; i > 5 - count; --i)
            stops.push_back({static_cast<std::uint64_t>(i), time_one(i), result_one(i)});
        return stops;
    }

    store_folder folder_;
    std::unique_ptr<statistics_store> store_;
    const dice_settings one_ = loaded(1, 4, 4);
    const dice_settings three_ = loaded(3, 4, 4);
};

std::vector<std::uint64_t> numbers_of(const std::vector<kept_stop>& stops)
{
    std::vector<std::uint64_t> numbers;
    for (const auto& stop : stops)
        numbers.push_back(stop.number);
    return numbers;
}

void expect_same_stops(const std::vector<kept_stop>& got, const std::vector<kept_stop>& want)
{
    // The numbers are asserted first, so the loop below only indexes vectors of equal size.
    ASSERT_EQ(numbers_of(got), numbers_of(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].time, want[i].time) << "stop " << got[i].number;
        EXPECT_TRUE(got[i].result == want[i].result) << "stop " << got[i].number;
    }
}

} // namespace

TEST_F(StoreStops, are_numbered_from_1_for_each_settings_and_read_newest_first)
{
    EXPECT_EQ(store_->stop_count(one_), 5U);
    EXPECT_EQ(store_->stop_count(three_), 3U);
    expect_same_stops(store_->stops_newest(one_, 100), one_newest(5));
    const auto three = store_->stops_newest(three_, 100);
    // The three-dice settings number their own stops 1 to 3, even though they were written between
    // one_'s stops.
    ASSERT_EQ(numbers_of(three), (std::vector<std::uint64_t>{3, 2, 1}));
    for (const auto& stop : three) {
        const int i = static_cast<int>(stop.number);
        EXPECT_EQ(stop.time, time_three(i));
        EXPECT_TRUE(stop.result == result_three(i)) << "stop " << i;
    }
}

TEST_F(StoreStops, newest_gives_at_most_the_limit)
{
    // Limit 0 must give nothing and limit 6 only the five that exist; min clamps the expected
    // count in the same way.
    for (const std::size_t limit : {0U, 1U, 2U, 5U, 6U})
        expect_same_stops(store_->stops_newest(one_, limit),
                          one_newest(static_cast<int>(std::min<std::size_t>(limit, 5))));
}

TEST_F(StoreStops, each_hands_over_every_stop_newest_first)
{
    std::vector<kept_stop> handed;
    // Returning true asks for the next stop, so every stop must be handed over.
    EXPECT_TRUE(store_->stops_each(one_, [&handed](const kept_stop& stop) {
        handed.push_back(stop);
        return true;
    }));
    expect_same_stops(handed, one_newest(5));
}

TEST_F(StoreStops, each_stops_as_soon_as_asked)
{
    std::vector<kept_stop> handed;
    // Returning false once two stops are held ends the walk after the second. stops_each still
    // returns true, so stopping early is not a failure.
    EXPECT_TRUE(store_->stops_each(one_, [&handed](const kept_stop& stop) {
        handed.push_back(stop);
        return handed.size() < 2;
    }));
    expect_same_stops(handed, one_newest(2));
}

TEST_F(StoreStops, add_their_counts_with_the_stop)
{
    const auto tally = store_->tally(one_);
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(tally->counts.rolls(), 5U);
    EXPECT_EQ(tally->first_roll, 10);
    EXPECT_EQ(tally->last_roll, 50);
}

TEST_F(StoreStops, a_stop_that_cannot_be_kept_keeps_none_of_its_counts)
{
    // A digit no die has: the stop's row is refused after its counts were written,
    // within the same transaction.
    roll impossible = result_one(1);
    // Digit 12 is outside every die's faces. If its counts and times were kept, they would change
    // the tally (1000 rolls, times 1 to 99,999,999).
    impossible.dice[0].digit = 12;
    const auto before = store_->tally(one_);
    ASSERT_TRUE(before.has_value());

    EXPECT_FALSE(
        store_->stop_add(one_, counts_of({{1, 4, 4, 1000}}), 1, 99'999'999, impossible, 3'000'000));

    const auto after = store_->tally(one_);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(pairs_of(after->counts), pairs_of(before->counts));
    EXPECT_EQ(after->first_roll, before->first_roll);
    EXPECT_EQ(after->last_roll, before->last_roll);
    EXPECT_EQ(store_->stop_count(one_), 5U);
    // And the store goes on writing.
    EXPECT_TRUE(store_->stop_add(one_, roll_counts{}, 0, 0, result_one(6), time_one(6)));
    EXPECT_EQ(store_->stops_newest(one_, 1).at(0).number, 6U);
}

namespace
{

struct environment_case : named_case<environment_case> {
    // nullptr in either field means the variable is unset for that case. An empty path means no
    // default path can be found.
    const char* data_home; // nullptr: unset
    const char* home;
    std::optional<std::filesystem::path> path;
};
using StoreDefaultPath = case_table<environment_case>;

// Sets a variable for the test's length and puts back what was there.
class environment_set
{
  public:
    environment_set(const char* name, const char* value) : name_(name)
    {
        // The old value is copied into a std::string because setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // The old value is put back, or the variable removed if none existed. Copying is deleted so
    // the variable is restored exactly once.
    ~environment_set() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    environment_set(const environment_set&) = delete;
    environment_set& operator=(const environment_set&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the guard, as the string literals passed
    // in do.
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST_P(StoreDefaultPath, follows_the_data_folder_of_the_environment)
{
    const environment_case& c = GetParam();
    // Both guards restore their variables when the test ends, in reverse order of setting.
    const environment_set data_home("XDG_DATA_HOME", c.data_home);
    const environment_set home("HOME", c.home);
    EXPECT_EQ(statistics_store::default_path(), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    StoreEnvironments, StoreDefaultPath,
    testing::Values(
        environment_case{"data_home", "/data", "/home/u",
                         std::filesystem::path("/data/vexel/statistics.sqlite")},
        environment_case{"home_without_data_home", nullptr, "/home/u",
                         std::filesystem::path("/home/u/.local/share/vexel/statistics.sqlite")},
        environment_case{"relative_data_home_is_ignored", "data", "/home/u",
                         std::filesystem::path("/home/u/.local/share/vexel/statistics.sqlite")},
        environment_case{"neither", nullptr, nullptr, std::nullopt}),
    StoreDefaultPath::case_name);
