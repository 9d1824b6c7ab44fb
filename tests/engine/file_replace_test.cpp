// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// How a save's bytes reach the disk: replaced whole or not at all, through links,
// keeping permissions and owners, in place where nothing else can work, and what an
// ordinary user may and may not write.
#include "engine/file_replace.h"
#include "tests/engine/failing_calls.h"
#include "tests/engine/named_case.h"
#include "tests/engine/temp_folder.h"
#include "tests/support/unprivileged_run.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace vexel;
using enum file_problem;

namespace
{

// What every save here writes: any bytes will do, so long as there are more of them
// than the file-size limit below lets through.
const std::string new_text = [] {
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "new line " + std::to_string(i) + "\r\n";
    return text;
}();

// A failure that errno value error caused: the cause says it, and the system's own
// words come with it only where the cause has none of its own.
void expect_caused_by(const file_error& error, int errno_value)
{
    const auto cause = file_cause_of(errno_value);
    EXPECT_EQ(error.cause, cause);
    EXPECT_EQ(error.detail,
              cause == file_cause::other ? std::generic_category().message(errno_value) : "");
}

} // namespace

TEST(FileReplace, saving_over_a_longer_file_leaves_nothing_of_it)
{
    temp_folder folder;
    const auto path = folder / "old.pmr";
    file_write(path, new_text + std::string(4000, 'x'));
    ASSERT_EQ(file_replace(path, new_text), std::nullopt);
    EXPECT_EQ(file_bytes(path), new_text);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"old.pmr"});
}

TEST(FileReplace, an_existing_file_keeps_its_permission_bits)
{
    temp_folder folder;
    const auto path = folder / "shared.pmr";
    file_write(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(file_replace(path, new_text), std::nullopt);
    struct stat status {
    };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(file_bytes(path), new_text);
}

TEST(FileReplace, saving_through_a_link_replaces_the_file_it_names)
{
    // Renaming over the link itself would cut it off from the file it stands for.
    temp_folder folder;
    std::filesystem::create_directory(folder / "real");
    file_write(folder / "real" / "target.pmr", "old");
    std::filesystem::create_symlink("real/target.pmr", folder / "link.pmr");
    ASSERT_EQ(file_replace(folder / "link.pmr", new_text), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pmr"));
    EXPECT_EQ(file_bytes(folder / "real" / "target.pmr"), new_text);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"link.pmr", "real"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"),
                            std::filesystem::directory_iterator{}),
              1);
}

namespace
{

// A save whose call fails with error, and the problem it must then report.
struct failed_call : named_case<failed_call> {
    failing_calls::call call;
    int error;
    file_problem problem;
};

using FailingSave = case_table<failed_call>;

} // namespace

TEST_P(FailingSave, keeps_the_old_file_and_leaves_no_temporary_file)
{
    const auto& c = GetParam();
    temp_folder folder;
    const auto path = folder / "kept.pmr";
    const std::string old = "old content that must survive\r\n";
    file_write(path, old);
    failing_calls calls(c.call, c.error);
    const auto error = file_replace(path, new_text, calls);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, c.problem);
    expect_caused_by(*error, c.error);
    EXPECT_EQ(file_bytes(path), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.pmr"});

    // Nothing of the failure lingers to spoil the next save.
    EXPECT_EQ(file_replace(path, new_text), std::nullopt);
    EXPECT_EQ(file_bytes(path), new_text);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FailingSave,
    testing::Values(failed_call{"create", failing_calls::call::create, ENOSPC, cannot_create},
                    failed_call{"fchown", failing_calls::call::fchown, EIO, cannot_write},
                    failed_call{"fchmod", failing_calls::call::fchmod, EPERM, cannot_write},
                    failed_call{"write_part_way", failing_calls::call::write, ENOSPC, cannot_write},
                    failed_call{"fsync", failing_calls::call::fsync, EIO, cannot_write},
                    failed_call{"close", failing_calls::call::close, EDQUOT, cannot_write},
                    failed_call{"rename", failing_calls::call::rename, EXDEV, cannot_write}),
    FailingSave::case_name);

TEST(FileReplace, a_file_size_limit_hit_part_way_keeps_the_old_file)
{
    // The real kernel refusing a write, not a stand-in: the limit lets the first bytes
    // through and fails the rest, in a child so the limit stays there.
    temp_folder folder;
    const auto path = folder / "limited.pmr";
    const std::string old = "old\r\n";
    file_write(path, old);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto error = file_replace(path, new_text);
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

TEST(FileReplace, targets_that_cannot_be_a_file_fail_cleanly)
{
    EXPECT_EQ(file_replace("", new_text)->problem, cannot_reach);
    EXPECT_EQ(file_replace("", new_text)->cause, file_cause::not_found);
    temp_folder folder;
    std::filesystem::create_directory(folder / "a folder.pmr");
    ASSERT_EQ(::mkfifo((folder / "pipe.pmr").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop.pmr", folder / "loop.pmr");
    // Where the path cannot be walked the problem says so; where it leads to something
    // that is not a file, that thing cannot be opened as one.
    const std::vector<std::tuple<std::string, file_problem, file_cause>> targets = {
        {"missing/x.pmr", cannot_reach, file_cause::not_found},
        {"a folder.pmr", cannot_open, file_cause::is_folder},
        {"a folder.pmr/", cannot_open, file_cause::is_folder},
        {"pipe.pmr", cannot_open, file_cause::other},
        {"loop.pmr", cannot_reach, file_cause::too_many_links},
        {"pipe.pmr/x.pmr", cannot_reach, file_cause::not_found},
        {std::string(NAME_MAX + 1, 'x'), cannot_reach, file_cause::name_too_long},
    };
    for (const auto& [name, problem, cause] : targets) {
        SCOPED_TRACE(name);
        const auto error = file_replace(folder / name, new_text);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->problem, problem);
        EXPECT_EQ(error->cause, cause);
        // The system's words only where no cause of its own says it.
        EXPECT_EQ(error->detail.empty(), cause != file_cause::other);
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
    return error ? 1 + static_cast<int>(error->problem) : 0;
}

int save_code(std::optional<file_problem> problem)
{
    return problem ? 1 + static_cast<int>(*problem) : 0;
}

int text_save(const char* path)
{
    return save_code(file_replace(path, new_text));
}

struct ids {
    uid_t user;
    gid_t group;
};

// The ordinary user the child runs as, or root with that user's group, or a stranger:
// a user who is neither, with a group of its own.
enum class owner { user, root, stranger };

constexpr uid_t stranger_uid = 4242;
constexpr gid_t stranger_gid = 4242;

ids ids_of(owner o)
{
    const gid_t group = privileged() ? unprivileged_gid : ::getegid();
    if (o == owner::root)
        return {0, group};
    if (o == owner::stranger)
        return {stranger_uid, stranger_gid};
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

struct unprivileged_save : named_case<unprivileged_save> {
    owner folder_owner;
    mode_t folder_mode;
    owner file_owner;
    mode_t file_mode; // 0: there is no file yet
    std::optional<file_problem> problem;
    bool in_place; // the file itself holds the new text, not a replacement of it
};

using UnprivilegedSave = case_table<unprivileged_save>;

} // namespace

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

    EXPECT_EQ(unprivileged_run(folder, [] { return text_save("dice.pmr"); }), save_code(c.problem));

    if (c.file_mode == 0) {
        EXPECT_EQ(tree(folder), std::vector<std::string>{});
        return;
    }
    EXPECT_EQ(tree(folder), std::vector<std::string>{"dice.pmr"});
    EXPECT_EQ(file_bytes(path), c.problem ? old : new_text);
    const auto after = status_of(path);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_ino == before.st_ino, c.in_place || c.problem);
}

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
        unprivileged_save{"new_file_in_folder_555", owner::user, 0555, owner::user, 0,
                          cannot_create, false},
        // Renaming over one's own file is allowed in a sticky folder, so it stays atomic.
        unprivileged_save{"own_file_in_sticky_folder_of_root", owner::root, 01777, owner::user,
                          0644, std::nullopt, false},
        // Another user's file may be written through its group, but not renamed over.
        unprivileged_save{"shared_file_in_sticky_folder_of_root", owner::root, 01777, owner::root,
                          0664, std::nullopt, true},
        unprivileged_save{"read_only_file_in_sticky_folder_of_root", owner::root, 01777,
                          owner::user, 0444, write_protected, false}),
    UnprivilegedSave::case_name);

namespace
{

struct dangling_link : named_case<dangling_link> {
    std::vector<std::pair<std::string, std::string>> links; // name, what it points to
    std::string saved;                                      // the name the user chose
};

using DanglingLink = case_table<dangling_link>;

} // namespace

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
    EXPECT_EQ(unprivileged_run(folder, [&saved] { return text_save(saved.c_str()); }), 0);

    for (const auto& [name, points_to] : c.links) {
        EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
        EXPECT_EQ(std::filesystem::read_symlink(folder / name), points_to) << name;
    }
    EXPECT_EQ(file_bytes(folder / "real" / "new.pmr"), new_text);
    EXPECT_EQ(std::filesystem::directory_iterator(folder / "real")->path().filename(), "new.pmr");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"),
                            std::filesystem::directory_iterator{}),
              1);
    EXPECT_EQ(status_of(folder / "real" / "new.pmr").st_uid, ids_of(owner::user).user);
}

INSTANTIATE_TEST_SUITE_P(
    Links, DanglingLink,
    testing::Values(
        dangling_link{"beside_its_folder", {{"link.pmr", "real/new.pmr"}}, "link.pmr"},
        dangling_link{"link_to_a_link",
                      {{"link.pmr", "real/new.pmr"}, {"chain.pmr", "link.pmr"}},
                      "chain.pmr"},
        // Relative to the folder the link is in, not to the working folder.
        dangling_link{"in_another_folder", {{"sub/link.pmr", "../real/new.pmr"}}, "sub/link.pmr"}),
    DanglingLink::case_name);

TEST(FileReplace, a_replaced_file_keeps_its_owner_and_group)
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
    ASSERT_EQ(file_replace(path, new_text), std::nullopt);
    const auto after = status_of(path);
    EXPECT_EQ(file_bytes(path), new_text);
    EXPECT_NE(after.st_ino, before.st_ino); // still replaced whole, not written in place
    EXPECT_EQ(after.st_uid, unprivileged_uid);
    EXPECT_EQ(after.st_gid, unprivileged_gid);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

TEST(FileReplace, an_owner_the_process_may_not_keep_is_no_reason_to_fail)
{
    // An ordinary user saving a file of someone else's that it may write.
    temp_folder folder;
    const auto path = folder / "theirs.pmr";
    file_write(path, "old");
    failing_calls calls(failing_calls::call::fchown, EPERM);
    EXPECT_EQ(file_replace(path, new_text, calls), std::nullopt);
    EXPECT_EQ(file_bytes(path), new_text);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"theirs.pmr"});
}

TEST(FileReplace, every_name_of_a_hard_linked_file_sees_the_new_content)
{
    // A rename would give the new content to one name and leave the others the old one.
    temp_folder folder;
    file_write(folder / "a.pmr", "old");
    std::filesystem::create_hard_link(folder / "a.pmr", folder / "b.pmr");
    const auto before = status_of(folder / "a.pmr");
    ASSERT_EQ(file_replace(folder / "a.pmr", new_text), std::nullopt);
    EXPECT_EQ(file_bytes(folder / "a.pmr"), new_text);
    EXPECT_EQ(file_bytes(folder / "b.pmr"), new_text);
    EXPECT_EQ(status_of(folder / "a.pmr").st_ino, before.st_ino);
    EXPECT_EQ(status_of(folder / "b.pmr").st_nlink, 2u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.pmr", "b.pmr"}));
}

namespace
{

using InPlaceFailure = case_table<failed_call>;

} // namespace

TEST_P(InPlaceFailure, is_reported_and_leaves_no_other_file)
{
    // A second name makes the save write the file in place.
    const auto& c = GetParam();
    temp_folder folder;
    const std::string old = "old content\r\n";
    file_write(folder / "a.pmr", old);
    std::filesystem::create_hard_link(folder / "a.pmr", folder / "b.pmr");
    failing_calls calls(c.call, c.error);
    const auto error = file_replace(folder / "a.pmr", new_text, calls);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, c.problem);
    expect_caused_by(*error, c.error);
    if (c.problem == cannot_write) {
        EXPECT_EQ(file_bytes(folder / "a.pmr"), old);
    }
    EXPECT_EQ(file_bytes(folder / "b.pmr"), file_bytes(folder / "a.pmr"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.pmr", "b.pmr"}));

    EXPECT_EQ(file_replace(folder / "a.pmr", new_text), std::nullopt);
    EXPECT_EQ(file_bytes(folder / "b.pmr"), new_text);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, InPlaceFailure,
    testing::Values(
        // Nothing is lost before the old content goes.
        failed_call{"ftruncate", failing_calls::call::ftruncate, EIO, cannot_write},
        failed_call{"write_part_way", failing_calls::call::write, ENOSPC, may_be_incomplete},
        failed_call{"fsync", failing_calls::call::fsync, EIO, may_be_incomplete},
        failed_call{"close", failing_calls::call::close, EDQUOT, may_be_incomplete}),
    InPlaceFailure::case_name);

namespace
{

struct refused_replacement : named_case<refused_replacement> {
    failing_calls::call call;
    int error;
};

using RefusedReplacement = case_table<refused_replacement>;

} // namespace

TEST_P(RefusedReplacement, writes_the_file_in_place_instead)
{
    const auto& c = GetParam();
    temp_folder folder;
    const auto path = folder / "kept.pmr";
    file_write(path, new_text + "and a longer old tail");
    const auto before = status_of(path);
    failing_calls calls(c.call, c.error);
    EXPECT_EQ(file_replace(path, new_text, calls), std::nullopt);
    EXPECT_EQ(file_bytes(path), new_text);
    EXPECT_EQ(status_of(path).st_ino, before.st_ino);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.pmr"});
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedReplacement,
    testing::Values(refused_replacement{"create_eacces", failing_calls::call::create, EACCES},
                    refused_replacement{"create_eperm", failing_calls::call::create, EPERM},
                    refused_replacement{"rename_eperm", failing_calls::call::rename, EPERM},
                    refused_replacement{"rename_eacces", failing_calls::call::rename, EACCES}),
    RefusedReplacement::case_name);

// ---- shared folders: sticky and world-writable, as /tmp

namespace
{

// What stands in the shared folder before the save: a link or a regular file.
struct planted_entry {
    std::string name; // relative to the shared folder
    owner by;
    // What a link names; an absolute one is taken from the test's base folder. Empty
    // for a regular file, which anyone may write (0666): only the rule can keep the
    // save out of it.
    std::string link_to;
};

struct shared_save : named_case<shared_save> {
    std::vector<planted_entry> planted;
    std::string saved; // what the user saves to, relative to the base folder
    // The file that then holds the new text, relative to the base folder; empty when
    // the save is refused.
    std::string written;
    mode_t shared_mode = 01777;
};

using SharedFolder = case_table<shared_save>;

// Everything about every entry below folder that a save could change: kind, mode,
// owner, inode, size, times and content, and what a link names. A folder's times show
// whether a name was added or removed there, even for a moment.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat status = {};
        EXPECT_EQ(::lstat(entry.path().c_str(), &status), 0) << entry.path();
        std::ostringstream about;
        about << std::oct << status.st_mode << std::dec << ' ' << status.st_uid << ':'
              << status.st_gid << " ino " << status.st_ino << " size " << status.st_size
              << " mtime " << status.st_mtim.tv_sec << '.' << status.st_mtim.tv_nsec;
        if (S_ISLNK(status.st_mode))
            about << " -> " << std::filesystem::read_symlink(entry.path()).string();
        else if (S_ISREG(status.st_mode))
            about << " [" << file_bytes(entry.path()) << ']';
        entries[entry.path().lexically_relative(folder).string()] = about.str();
    }
    return entries;
}

} // namespace

TEST_P(SharedFolder, follows_and_writes_only_what_the_user_or_the_folder_owner_put_there)
{
    // The user is nobody; the shared folder belongs to root, as /tmp does; the user's
    // own files are in home/, out of everyone else's reach.
    const auto& c = GetParam();
    if (!privileged())
        GTEST_SKIP() << "only root can plant links and files of other users";
    temp_folder base(std::filesystem::current_path());
    ASSERT_EQ(::chmod(base.path().c_str(), 0755), 0);
    const auto home = base / "home";
    const auto shared = base / "shared";
    std::filesystem::create_directory(home);
    file_write(home / "mine.pmr", "the user's own settings\r\n");
    give(home / "mine.pmr", owner::user);
    give(home, owner::user);
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), c.shared_mode), 0);
    for (const auto& entry : c.planted) {
        const auto path = shared / entry.name;
        if (entry.link_to.empty()) {
            file_write(path, "someone's settings\r\n");
            ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        } else {
            std::filesystem::create_symlink(
                entry.link_to.front() == '/' ? base.path().string() + entry.link_to : entry.link_to,
                path);
        }
        give(path, entry.by);
    }
    auto before = snapshot(base.path());

    const auto saved = c.saved;
    const int code = unprivileged_run(base.path(), [&saved] { return text_save(saved.c_str()); });

    auto after = snapshot(base.path());
    if (c.written.empty()) {
        // Nothing written anywhere, not even for a moment.
        EXPECT_EQ(code, save_code(shared_folder_refused));
        EXPECT_EQ(after, before);
        return;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(file_bytes(base / c.written), new_text);
    // Nothing changed but that file and the folder it is in; every link stays.
    const auto folder = std::filesystem::path(c.written).parent_path().string();
    for (auto* entries : {&before, &after}) {
        entries->erase(c.written);
        entries->erase(folder);
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SharedFolder,
    testing::Values(
        // A stranger plants links that name the user's files, as in /tmp.
        shared_save{"strangers_link_to_the_users_file",
                    {{"party.pmr", owner::stranger, "../home/mine.pmr"}},
                    "shared/party.pmr",
                    ""},
        shared_save{"strangers_link_to_a_file_not_there_yet",
                    {{"fresh.pmr", owner::stranger, "../home/fresh.pmr"}},
                    "shared/fresh.pmr",
                    ""},
        shared_save{"strangers_absolute_link",
                    {{"party.pmr", owner::stranger, "/home/mine.pmr"}},
                    "shared/party.pmr",
                    ""},
        // The user's own link is followed, to the stranger's, which is not.
        shared_save{"chain_whose_second_hop_is_the_strangers",
                    {{"own.pmr", owner::user, "party.pmr"},
                     {"party.pmr", owner::stranger, "../home/mine.pmr"}},
                    "shared/own.pmr",
                    ""},
        shared_save{"strangers_link_to_a_folder_on_the_way",
                    {{"folder", owner::stranger, "../home"}},
                    "shared/folder/mine.pmr",
                    ""},
        shared_save{
            "strangers_file", {{"theirs.pmr", owner::stranger, ""}}, "shared/theirs.pmr", ""},
        shared_save{"folder_owners_link_is_followed",
                    {{"roots.pmr", owner::root, "../home/mine.pmr"}},
                    "shared/roots.pmr",
                    "home/mine.pmr"},
        shared_save{"users_own_link_is_followed",
                    {{"own.pmr", owner::user, "../home/mine.pmr"}},
                    "shared/own.pmr",
                    "home/mine.pmr"},
        shared_save{"users_own_link_to_a_file_not_there_yet_creates_it",
                    {{"own.pmr", owner::user, "../home/new.pmr"}},
                    "shared/own.pmr",
                    "home/new.pmr"},
        shared_save{
            "chain_of_the_user_and_the_folder_owner_is_followed",
            {{"own.pmr", owner::user, "roots.pmr"}, {"roots.pmr", owner::root, "../home/mine.pmr"}},
            "shared/own.pmr",
            "home/mine.pmr"},
        shared_save{"folder_owners_link_to_a_folder_is_followed",
                    {{"folder", owner::root, "../home"}},
                    "shared/folder/mine.pmr",
                    "home/mine.pmr"},
        shared_save{"folder_owners_file_is_written",
                    {{"roots.pmr", owner::root, ""}},
                    "shared/roots.pmr",
                    "shared/roots.pmr"},
        shared_save{"a_new_file_is_created", {}, "shared/new.pmr", "shared/new.pmr"},
        // The rule is for folders where anyone may add a name but not take another's
        // away; in a folder that anyone may change at will there is nothing to keep.
        shared_save{"strangers_link_where_the_folder_is_not_sticky",
                    {{"party.pmr", owner::stranger, "../home/mine.pmr"}},
                    "shared/party.pmr",
                    "home/mine.pmr",
                    0777}),
    SharedFolder::case_name);

// ---- the folder held open

namespace
{

// Swaps something on the save's path the moment the save creates its new file,
// between the checks and the write, as another process could.
class swapping_calls final : public vexel::file_calls
{
  public:
    explicit swapping_calls(std::function<void()> swap) : swap_(std::move(swap)) {}
    int create(int folder, const char* name) override
    {
        swap_();
        return file_calls::create(folder, name);
    }

  private:
    std::function<void()> swap_;
};

} // namespace

TEST(FileReplace, a_folder_swapped_for_a_link_meanwhile_does_not_redirect_the_write)
{
    temp_folder folder;
    std::filesystem::create_directory(folder / "chosen");
    std::filesystem::create_directory(folder / "elsewhere");
    file_write(folder / "chosen" / "dice.pmr", "old\r\n");
    file_write(folder / "elsewhere" / "dice.pmr", "elsewhere's own\r\n");
    swapping_calls calls([&folder] {
        std::filesystem::rename(folder / "chosen", folder / "moved");
        std::filesystem::create_symlink("elsewhere", folder / "chosen");
    });
    EXPECT_EQ(file_replace(folder / "chosen" / "dice.pmr", new_text, calls), std::nullopt);
    EXPECT_EQ(file_bytes(folder / "moved" / "dice.pmr"), new_text);
    EXPECT_EQ(file_bytes(folder / "elsewhere" / "dice.pmr"), "elsewhere's own\r\n");
    EXPECT_EQ(tree(folder.path()),
              (std::vector<std::string>{"chosen", "elsewhere", "elsewhere/dice.pmr", "moved",
                                        "moved/dice.pmr"}));
}

TEST(FileReplace, a_file_swapped_for_a_link_meanwhile_is_replaced_not_followed)
{
    temp_folder folder;
    std::filesystem::create_directory(folder / "chosen");
    std::filesystem::create_directory(folder / "elsewhere");
    file_write(folder / "chosen" / "dice.pmr", "old\r\n");
    file_write(folder / "elsewhere" / "dice.pmr", "elsewhere's own\r\n");
    swapping_calls calls([&folder] {
        std::filesystem::remove(folder / "chosen" / "dice.pmr");
        std::filesystem::create_symlink("../elsewhere/dice.pmr", folder / "chosen" / "dice.pmr");
    });
    EXPECT_EQ(file_replace(folder / "chosen" / "dice.pmr", new_text, calls), std::nullopt);
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "chosen" / "dice.pmr"));
    EXPECT_EQ(file_bytes(folder / "chosen" / "dice.pmr"), new_text);
    EXPECT_EQ(file_bytes(folder / "elsewhere" / "dice.pmr"), "elsewhere's own\r\n");
}

TEST(FileReplace, a_strangers_link_swapped_in_a_shared_folder_is_refused_as_such)
{
    // The user saves over the own file in a shared folder; the moment the new file is
    // made, a stranger's link takes the file's name. The kernel then refuses to rename
    // over the stranger's link, and the file opened to be written in place instead is
    // that link: refused for the shared folder's rule, not for a loop of links.
    if (!privileged())
        GTEST_SKIP() << "only root can plant a link of another user";
    temp_folder base(std::filesystem::current_path());
    ASSERT_EQ(::chmod(base.path().c_str(), 0755), 0);
    const auto shared = base / "shared";
    const auto staging = base / "staging";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    std::filesystem::create_directory(staging);
    give(staging, owner::user);
    file_write(base / "target.pmr", "the link's target\r\n");
    file_write(shared / "mine.pmr", "old\r\n");
    give(shared / "mine.pmr", owner::user);
    std::filesystem::create_symlink("../target.pmr", staging / "bait.pmr");
    give(staging / "bait.pmr", owner::stranger);

    const int code = unprivileged_run(base.path(), [] {
        swapping_calls calls([] { ::rename("staging/bait.pmr", "shared/mine.pmr"); });
        return save_code(file_replace("shared/mine.pmr", new_text, calls));
    });

    EXPECT_EQ(code, save_code(shared_folder_refused));
    EXPECT_TRUE(std::filesystem::is_symlink(shared / "mine.pmr"));
    EXPECT_EQ(file_bytes(base / "target.pmr"), "the link's target\r\n");
    EXPECT_EQ(tree(shared), std::vector<std::string>{"mine.pmr"});
}
