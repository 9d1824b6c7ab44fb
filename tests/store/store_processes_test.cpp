// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Several programs counting into one database at once, one killed in the middle of
// writing, and a disk that refuses a write: no count is lost or counted twice, no
// stop number taken twice, and the file stays sound.

#include "store/statistics_store.h"
#include "tests/store/store_testing.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vexel;

namespace
{

// Both ends of a pipe, closed when the test is done with them.
class pipe_pair
{
  public:
    pipe_pair()
    {
        if (::pipe(ends_) != 0)
            ends_[0] = ends_[1] = -1;
    }
    ~pipe_pair()
    {
        read_close();
        write_close();
    }
    pipe_pair(const pipe_pair&) = delete;
    pipe_pair& operator=(const pipe_pair&) = delete;

    int read_end() const { return ends_[0]; }
    int write_end() const { return ends_[1]; }
    void read_close() { end_close(ends_[0]); }
    void write_close() { end_close(ends_[1]); }

  private:
    static void end_close(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int ends_[2];
};

// Runs body in a forked child that ends with its result; the parent gets the pid.
// body must not use the test framework's assertions.
template <class Body> pid_t child_start(Body body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    return child;
}

// The exit status of child, or -1 when it did not end normally.
int child_status(pid_t child)
{
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::vector<std::uint64_t> stop_numbers(const statistics_store& store,
                                        const dice_settings& settings)
{
    std::vector<std::uint64_t> numbers;
    store.stops_each(settings, [&numbers](const kept_stop& stop) {
        numbers.push_back(stop.number);
        return true;
    });
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<std::uint64_t> one_to(std::size_t count)
{
    std::vector<std::uint64_t> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

constexpr int writers = 2;
constexpr int transactions_each = 200;
// Every tenth transaction is a stop.
constexpr int stop_every = 10;

// One writer: adds one roll a transaction, each writer on a digit of its own so that
// its share can be told apart; returns 0 when every write went through.
int writer_run(const std::filesystem::path& path, int writer, int start_signal)
{
    char go = 0;
    // The parent closes its end to let every writer go at once.
    if (::read(start_signal, &go, 1) != 0)
        return 1;
    store_open_result result;
    auto store = statistics_store::open(path, result);
    if (store == nullptr)
        return 2;
    const auto settings = loaded(1, 0, 0);
    const auto counts = counts_of({{1, writer, 0, 1}});
    for (int t = 1; t <= transactions_each; ++t) {
        const store_time at = writer * 100'000 + t;
        const bool kept = t % stop_every == 0
                              ? store->stop_add(settings, counts, at, at, roll_of(1, writer, 0), at)
                              : store->counts_add(settings, counts, at, at);
        if (!kept)
            return 3;
    }
    return 0;
}

} // namespace

TEST(StoreProcesses, two_programs_adding_at_once_lose_no_count_and_share_no_stop_number)
{
    const store_folder folder;
    pipe_pair start;
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        const pid_t child = child_start([&] {
            start.write_close();
            return writer_run(folder.database(), writer, start.read_end());
        });
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    start.write_close();
    for (const pid_t child : children)
        EXPECT_EQ(child_status(child), 0);

    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    const auto settings = loaded(1, 0, 0);
    const auto tally = store->tally(settings);
    ASSERT_TRUE(tally.has_value());
    roll_counts expected;
    for (int writer = 0; writer < writers; ++writer)
        expected.add(1, writer, 0, transactions_each);
    EXPECT_EQ(pairs_of(tally->counts), pairs_of(expected));
    EXPECT_EQ(tally->first_roll, 1);
    EXPECT_EQ(tally->last_roll, (writers - 1) * 100'000 + transactions_each);
    EXPECT_EQ(stop_numbers(*store, settings),
              one_to(std::size_t{writers} * (transactions_each / stop_every)));
    EXPECT_EQ(integrity(folder.database()), "ok");
}

namespace
{

// Adds one roll a transaction, and every fifth a stop, until it is killed; writes a
// byte for each transaction once it has been committed ('s' for a stop).
int endless_writer(const std::filesystem::path& path, int report)
{
    store_open_result result;
    auto store = statistics_store::open(path, result);
    if (store == nullptr)
        return 2;
    const auto settings = loaded(2, 3, 4);
    const auto counts = counts_of({{1, 3, 4, 1}, {2, 3, 4, 1}});
    for (store_time t = 1;; ++t) {
        const bool stop = t % 5 == 0;
        const bool kept = stop ? store->stop_add(settings, counts, t, t, roll_of(2, 3, 4), t)
                               : store->counts_add(settings, counts, t, t);
        const char done = stop ? 's' : 'c';
        if (!kept || ::write(report, &done, 1) != 1)
            return 3;
    }
}

} // namespace

TEST(StoreProcesses, a_program_killed_while_writing_leaves_a_sound_file_with_every_commit)
{
    const store_folder folder;
    pipe_pair reports;
    const pid_t child = child_start([&] {
        reports.read_close();
        return endless_writer(folder.database(), reports.write_end());
    });
    ASSERT_GT(child, 0);
    reports.write_close();

    // Killed once it is well into its stream of commits.
    constexpr std::uint64_t reported_before_kill = 100;
    std::uint64_t commits = 0;
    std::uint64_t stops = 0;
    char done = 0;
    while (commits < reported_before_kill && ::read(reports.read_end(), &done, 1) == 1) {
        ++commits;
        stops += done == 's' ? 1 : 0;
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << WEXITSTATUS(status);
    // What it reported between the last read and its death was committed too.
    while (::read(reports.read_end(), &done, 1) == 1) {
        ++commits;
        stops += done == 's' ? 1 : 0;
    }
    ASSERT_GE(commits, reported_before_kill);

    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(integrity(folder.database()), "ok");
    const auto settings = loaded(2, 3, 4);
    const auto tally = store->tally(settings);
    ASSERT_TRUE(tally.has_value());
    // Each roll counts once on each die; the one transaction under way when it died
    // may or may not have been committed.
    EXPECT_GE(tally->counts.pair(1, 3, 4), commits);
    EXPECT_LE(tally->counts.pair(1, 3, 4), commits + 1);
    EXPECT_EQ(tally->counts.pair(2, 3, 4), tally->counts.pair(1, 3, 4));
    EXPECT_GE(store->stop_count(settings), stops);
    EXPECT_EQ(stop_numbers(*store, settings), one_to(store->stop_count(settings)));
}

namespace
{

// Another program, started before this one opens anything: a forked child that
// inherited this process's open SQLite files would share their locks and log instead
// of having its own. Told by a byte what to do: 'w' opens the store, adds one roll
// and closes it again; 'r' opens it and answers with the number of rolls kept; end of
// input ends it.
int other_program(const std::filesystem::path& path, const dice_settings& settings, int orders,
                  int answers)
{
    char order = 0;
    while (::read(orders, &order, 1) == 1) {
        auto store = store_ready_quietly(path);
        if (store == nullptr)
            return 1;
        char answer = 0;
        if (order == 'w') {
            answer = store->counts_add(settings, counts_of({{1, 6, 6, 1}}), 3, 3) ? 1 : 0;
        } else {
            const auto tally = store->tally(settings);
            answer = static_cast<char>(tally ? tally->counts.rolls() : 99);
        }
        if (::write(answers, &answer, 1) != 1)
            return 2;
    }
    return 0;
}

// Has the other program do order and returns its answer (-1: none).
int ask(const pipe_pair& orders, const pipe_pair& answers, char order)
{
    char answer = 0;
    if (::write(orders.write_end(), &order, 1) != 1 || ::read(answers.read_end(), &answer, 1) != 1)
        return -1;
    return answer;
}

} // namespace

TEST(StoreProcesses, two_stores_of_one_program_and_another_programs_keep_every_count)
{
    // SQLite's locks are the process's: a store opened second in the same program must
    // not drop the first one's, or another program closing while it thinks itself the
    // last would take the log away from under them.
    const store_folder folder;
    const auto settings = loaded(1, 6, 6);
    pipe_pair orders;
    pipe_pair answers;
    const pid_t other = child_start([&] {
        orders.write_close();
        answers.read_close();
        return other_program(folder.database(), settings, orders.read_end(), answers.write_end());
    });
    ASSERT_GT(other, 0);
    orders.read_close();
    answers.write_close();

    const auto one = counts_of({{1, 6, 6, 1}});
    const auto first = store_ready(folder.database());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->counts_add(settings, one, 1, 1));
    const auto second = store_ready(folder.database());
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->counts_add(settings, one, 2, 2));
    EXPECT_EQ(ask(orders, answers, 'w'), 1);
    ASSERT_TRUE(first->counts_add(settings, one, 4, 4));
    ASSERT_TRUE(second->counts_add(settings, one, 5, 5));

    EXPECT_EQ(ask(orders, answers, 'r'), 5);
    orders.write_close();
    EXPECT_EQ(child_status(other), 0);
}

TEST(StoreProcesses, a_write_the_disk_refuses_returns_false_and_keeps_none_of_it)
{
    const store_folder folder;
    const auto settings = loaded(3, 7, 2);
    const auto first = counts_of({{1, 7, 2, 5}, {2, 7, 2, 5}, {3, 7, 2, 5}});
    // In a child, since the file size limit holds for the whole process: a file may
    // no longer grow, as on a full disk.
    const pid_t child = child_start([&] {
        auto store = store_ready_quietly(folder.database());
        if (store == nullptr || !store->counts_add(settings, first, 10, 20))
            return 1;
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0)
            return 2;
        const auto more = counts_of({{1, 7, 2, 1000}, {2, 7, 2, 1000}, {3, 7, 2, 1000}});
        if (store->counts_add(settings, more, 5, 30) ||
            store->stop_add(settings, more, 5, 30, roll_of(3, 7, 2), 40))
            return 3;
        const auto tally = store->tally(settings);
        return tally && pairs_of(tally->counts) == pairs_of(first) ? 0 : 4;
    });
    ASSERT_GT(child, 0);
    EXPECT_EQ(child_status(child), 0);

    const auto store = store_ready(folder.database());
    ASSERT_NE(store, nullptr);
    const auto tally = store->tally(settings);
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(pairs_of(tally->counts), pairs_of(first));
    EXPECT_EQ(tally->first_roll, 10);
    EXPECT_EQ(tally->last_roll, 20);
    EXPECT_EQ(store->stop_count(settings), 0U);
    EXPECT_EQ(integrity(folder.database()), "ok");
}
