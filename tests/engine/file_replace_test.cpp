// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// How a save's bytes reach the disk: replaced whole or not at all, through links,
// keeping permissions and owners, in place where nothing else can work, and what an
// ordinary user may and may not write.
#include "failing_calls.h"
#include "file_replace.h"
#include "temp_folder.h"
#include "unprivileged_run.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    EXPECT_EQ(error->detail, std::generic_category().message(c.error));
    EXPECT_EQ(file_bytes(path), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.pmr"});

    // Nothing of the failure lingers to spoil the next save.
    EXPECT_EQ(file_replace(path, new_text), std::nullopt);
    EXPECT_EQ(file_bytes(path), new_text);
}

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
    temp_folder folder;
    std::filesystem::create_directory(folder / "a folder.pmr");
    ASSERT_EQ(::mkfifo((folder / "pipe.pmr").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop.pmr", folder / "loop.pmr");
    for (const char* name :
         {"missing/x.pmr", "a folder.pmr", "a folder.pmr/", "pipe.pmr", "loop.pmr"}) {
        SCOPED_TRACE(name);
        const auto error = file_replace(folder / name, new_text);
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

// The ordinary user the child runs as, or root with that user's group.
enum class owner { user, root };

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
    [](const testing::TestParamInfo<dangling_link>& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(error->detail, std::generic_category().message(c.error));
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
        in_place_failure{"ftruncate", failing_calls::call::ftruncate, EIO, cannot_write},
        in_place_failure{"write_part_way", failing_calls::call::write, ENOSPC, may_be_incomplete},
        in_place_failure{"fsync", failing_calls::call::fsync, EIO, may_be_incomplete},
        in_place_failure{"close", failing_calls::call::close, EDQUOT, may_be_incomplete}),
    [](const testing::TestParamInfo<in_place_failure>& info) {
        return std::string(info.param.name);
    });

namespace
{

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
    [](const testing::TestParamInfo<refused_replacement>& info) {
        return std::string(info.param.name);
    });
