// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Saving and loading through the main window when the file system works against
// it: a write that stops part-way, a folder where the file should be, a folder that
// is not there, a file the user protected from writing, a file that ends too soon,
// and names in Japanese.
#include "tests/main_window/fake_file_chooser.h"
#include "tests/main_window/main_window_helpers.h"
#include "tests/main_window/modal_closer.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

// Lowers this process's file-size limit so that writing to a regular file stops at
// the given size; with SIGXFSZ ignored the write that crosses it fails with EFBIG
// instead of killing the test. Everything else in the process is held to the limit
// too, so lift it as soon as the write has failed.
class FileSizeLimit
{
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        lowered_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool lowered() const { return lowered_; }

    void lift()
    {
        if (!lowered_)
            return;
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
        lowered_ = false;
    }

  private:
    rlimit saved_{};
    void (*old_handler_)(int) = SIG_DFL;
    bool lowered_ = false;
};

// While it lives, this thread is held to file permissions as an ordinary user is:
// root, as CI runs the tests, loses the capabilities that let it write, read and
// enter whatever it likes, and gets them back at the end. Its own files and folders
// stay open to it as to their owner, so the test's folders need not be handed to
// another user. An ordinary user has none of these capabilities to lose.
class FilePermissionsHeld
{
  public:
    FilePermissionsHeld()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct held[2] = {saved_[0], saved_[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            held[capability / 32].effective &= ~(1u << (capability % 32));
        held_ = syscall(SYS_capset, &header_, held) == 0;
    }
    ~FilePermissionsHeld()
    {
        if (held_)
            syscall(SYS_capset, &header_, saved_);
    }
    FilePermissionsHeld(const FilePermissionsHeld&) = delete;
    FilePermissionsHeld& operator=(const FilePermissionsHeld&) = delete;

    // False when this thread still writes past permission bits: the test cannot tell.
    bool held() const { return held_ || ::geteuid() != 0; }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool held_ = false;
};

// Two dice at 300 ms, and die 2 may show a 9: nothing like the start-up state, so
// a state that survives a failure cannot be mistaken for a fresh one.
const QByteArray two_dice_text = settings_file_text("2,300", 11, "0,7,0");
const QByteArray one_die_text = settings_file_text("1,500");

QByteArray file_read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every entry under folder, hidden ones included, with each file's bytes: equal
// snapshots mean nothing was created, removed or changed, not even a stray
// temporary file.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        entries.insert(QDir(folder).relativeFilePath(entry.filePath()),
                       entry.isDir() ? QByteArray("<folder>") : file_read(entry.filePath()));
    }
    return entries;
}

struct Fixture {
    FakeFileChooser* chooser;
    std::unique_ptr<MainWindow> window;
};

Fixture window_make()
{
    auto chooser = std::make_unique<FakeFileChooser>();
    Fixture fixture{chooser.get(), nullptr};
    fixture.window = std::make_unique<MainWindow>(std::move(chooser));
    return fixture;
}

bool die_shown(const MainWindow& window, int d)
{
    return !die(window, d).isHidden();
}

// read_only_file: an old file with mode 0444, and the command runs held to permissions.
enum class Prepared { nothing, old_file, folder, file, read_only_file };

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup();

    void failure_warns_changes_nothing_and_next_commands_work_data();
    void failure_warns_changes_nothing_and_next_commands_work();
    void japanese_names_save_and_load_back();

  private:
    void load_works(Fixture& fixture, const QString& folder, const QByteArray& text);
    void save_works(Fixture& fixture, const QString& folder, const QByteArray& expected);
};

void TestHostileFiles::cleanup()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

// A good load of text, through the menu command, with no message.
void TestHostileFiles::load_works(Fixture& fixture, const QString& folder, const QByteArray& text)
{
    // Named after its first line, so that two good files never meet.
    const QString first_line = QString::fromLatin1(text.left(text.indexOf('\r')));
    const QString path = QDir(folder).filePath(QStringLiteral("good %1.pmr").arg(first_line));
    QVERIFY(file_write(path, text));
    fixture.chooser->answer = path;
    ModalCloser closer;
    action(*fixture.window, "load_action").trigger();
    QCOMPARE(closer.seen, 0);
    QCOMPARE(current_folder(), program_folder());
}

// A good save through the menu command, with no message, writing exactly expected.
void TestHostileFiles::save_works(Fixture& fixture, const QString& folder,
                                  const QByteArray& expected)
{
    const QString path = QDir(folder).filePath(QStringLiteral("saved.pmr"));
    fixture.chooser->answer = path;
    ModalCloser closer;
    action(*fixture.window, "save_action").trigger();
    QCOMPARE(closer.seen, 0);
    QCOMPARE(current_folder(), program_folder());
    QCOMPARE(file_read(path), expected);
}

void TestHostileFiles::failure_warns_changes_nothing_and_next_commands_work_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("target"); // relative to the chosen folder
    QTest::addColumn<int>("prepared");   // Prepared
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("size_limit"); // bytes a file may grow to; 0 for no limit
    QTest::addColumn<QString>("reason");

    const QString a_folder = QStringLiteral("フォルダーです。ファイル名を指定してください。");
    const QString not_found = QStringLiteral("ファイルまたはフォルダーが見つかりません。");
    const QString ends_early =
        QStringLiteral("ファイルが途中で終わっています（数値は 56 個必要です）。");

    // The limit lets the first 64 bytes through and refuses the rest, so the save
    // fails with part of the text on the disk: the old file must still be whole.
    QTest::newRow("save: write cut short by the file size limit")
        << true << "old.pmr" << int(Prepared::old_file) << one_die_text << 64
        << QStringLiteral("ファイルに書き込めません。");
    // The folder would take a new file: only the file's own protection can stop the save.
    QTest::newRow("save: read-only file")
        << true << "protected.pmr" << int(Prepared::read_only_file) << one_die_text << 0
        << QStringLiteral("ファイルは書き込み禁止になっています。");
    QTest::newRow("save: target is a folder")
        << true << "dice.pmr" << int(Prepared::folder) << QByteArray() << 0 << a_folder;
    QTest::newRow("save: folder does not exist")
        << true << "gone/dice.pmr" << int(Prepared::nothing) << QByteArray() << 0 << not_found;
    // A copy that stopped four bytes short: the last number and the line end are lost.
    QTest::newRow("load: file cut inside its last line")
        << false << "cut.pmr" << int(Prepared::file) << one_die_text.chopped(4) << 0 << ends_early;
    QTest::newRow("load: empty file")
        << false << "empty.pmr" << int(Prepared::file) << QByteArray() << 0 << ends_early;
    QTest::newRow("load: target is a folder")
        << false << "dice.pmr" << int(Prepared::folder) << QByteArray() << 0 << a_folder;
}

void TestHostileFiles::failure_warns_changes_nothing_and_next_commands_work()
{
    QFETCH(bool, saving);
    QFETCH(QString, target);
    QFETCH(int, prepared);
    QFETCH(QByteArray, content);
    QFETCH(int, size_limit);
    QFETCH(QString, reason);

    QTemporaryDir chosen;
    QTemporaryDir elsewhere;
    const QString path = QDir(chosen.path()).filePath(target);
    switch (static_cast<Prepared>(prepared)) {
    case Prepared::nothing:
        break;
    case Prepared::old_file:
    case Prepared::file:
        QVERIFY(file_write(path, content));
        break;
    case Prepared::read_only_file:
        QVERIFY(file_write(path, content));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        break;
    case Prepared::folder:
        QVERIFY(QDir().mkpath(path));
        QVERIFY(file_write(QDir(path).filePath(QStringLiteral("keep.txt")), "kept"));
        break;
    }

    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    fixture.chooser->browsed_to = elsewhere.path();
    load_works(fixture, elsewhere.path(), two_dice_text);
    if (QTest::currentTestFailed())
        return;
    const vexel::dice_settings before = window.settings();
    const auto files_before = snapshot(chosen.path());

    fixture.chooser->answer = path;
    fixture.chooser->browsed_to = chosen.path();
    ModalCloser closer;
    std::optional<FileSizeLimit> limit;
    if (size_limit > 0) {
        limit.emplace(static_cast<rlim_t>(size_limit));
        QVERIFY(limit->lowered());
        closer.on_shown = [&limit] { limit->lift(); };
    }
    std::optional<FilePermissionsHeld> permissions;
    if (static_cast<Prepared>(prepared) == Prepared::read_only_file) {
        permissions.emplace();
        QVERIFY(permissions->held());
    }
    action(window, saving ? "save_action" : "load_action").trigger();
    permissions.reset();
    limit.reset();

    file_warning_verify(closer, saving ? FileCommand::save : FileCommand::load, path, reason);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(snapshot(chosen.path()), files_before);
    QCOMPARE(current_folder(), program_folder());
    QVERIFY(before == window.settings());
    QCOMPARE(window.settings().interval_ms(), 300);
    QVERIFY(die_shown(window, 2));
    QVERIFY(!die_shown(window, 3));

    // Nothing is left half done: the same settings save to the very bytes it was
    // loaded from, and another file loads as usual.
    fixture.chooser->browsed_to = elsewhere.path();
    save_works(fixture, elsewhere.path(), two_dice_text);
    load_works(fixture, elsewhere.path(), one_die_text);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window.settings().dice_count(), 1);
    QCOMPARE(window.settings().interval_ms(), 500);
    QVERIFY(!die_shown(window, 2));
}

void TestHostileFiles::japanese_names_save_and_load_back()
{
    QTemporaryDir base;
    const QString folder = QDir(base.path()).filePath(QStringLiteral("サイコロの設定"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("いかさま　ダイス２.pmr"));

    auto saver = window_make();
    saver.chooser->browsed_to = folder;
    load_works(saver, base.path(), two_dice_text);
    saver.chooser->answer = path;
    ModalCloser closer;
    action(*saver.window, "save_action").trigger();
    QCOMPARE(closer.seen, 0);
    QCOMPARE(current_folder(), program_folder());
    // Other programs look the file up by its name in UTF-8.
    struct stat status = {};
    QCOMPARE(::stat(path.toUtf8().constData(), &status), 0);
    QCOMPARE(file_read(path), two_dice_text);

    auto loader = window_make();
    loader.chooser->answer = path;
    loader.chooser->browsed_to = folder;
    action(*loader.window, "load_action").trigger();
    QCOMPARE(closer.seen, 0);
    QCOMPARE(current_folder(), program_folder());
    QVERIFY(saver.window->settings() == loader.window->settings());
    QCOMPARE(loader.window->settings().interval_ms(), 300);
    QVERIFY(die_shown(*loader.window, 2));
    QVERIFY(!die_shown(*loader.window, 3));
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
