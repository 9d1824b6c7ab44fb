// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/files/dialog_file_chooser.h"
#include "ui/toolkit/files/recent_folder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

// Every case runs in a home and a configuration folder of its own inside the build
// folder, so neither the user's nor another test's remembered folder can leak in.
class TestRecentFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root_;

    QString home() const { return root_->filePath(QStringLiteral("home")); }
    QString documents() const { return home() + QStringLiteral("/Documents"); }
    QString store_file() const
    {
        return root_->filePath(QStringLiteral("config/vexel/vexel.conf"));
    }

  private slots:
    void init()
    {
        // Each case gets a fresh folder under the current folder; the XXXXXX becomes a unique
        // suffix, and the folder with everything in it is removed when root_ is reset in
        // cleanup().
        root_ = std::make_unique<QTemporaryDir>(QDir::currentPath() +
                                                QStringLiteral("/recent_folder-XXXXXX"));
        QVERIFY(root_->isValid());
        QVERIFY(QDir().mkpath(home()));
        // HOME is pointed at the case's own home, so the default documents folder,
        // $HOME/Documents, lies inside the temporary folder.
        qputenv("HOME", QFile::encodeName(home()));
        // The documents folder is the XDG default, $HOME/Documents, unless a case makes it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_->filePath(QStringLiteral("xdg"))));
        // User-scope native settings now live under root/config. remembering_survives_a_restart
        // reads the store at store_file() and relies on this.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           root_->filePath(QStringLiteral("config")));
    }
    void cleanup() { root_.reset(); }

    // The data function runs before init(), when root_ does not exist yet. That is why each row
    // holds a function of the test object, not a path: the paths can only be built once the case's
    // folder exists.
    void the_start_folder_data()
    {
        using Setup = std::function<QString(TestRecentFolder&)>;
        QTest::addColumn<Setup>("setup"); // prepares the case and returns the expected folder
        QTest::addRow("first run opens the documents folder") << Setup([](TestRecentFolder& t) {
            QDir().mkpath(t.documents());
            return t.documents();
        });
        QTest::addRow("first run without a documents folder opens the home folder")
            << Setup([](TestRecentFolder& t) { return t.home(); });
        QTest::addRow("a loaded or saved file's folder is remembered")
            << Setup([](TestRecentFolder& t) {
                   const QString folder = t.home() + QStringLiteral("/dice sets");
                   QDir().mkpath(folder);
                   // remember() takes a file's path; the folder expected back is the folder that
                   // holds the file.
                   recent_folder::remember(folder + QStringLiteral("/loaded.pmr"));
                   return folder;
               });
        QTest::addRow("the last of several files wins") << Setup([](TestRecentFolder& t) {
            QDir().mkpath(t.home() + QStringLiteral("/a"));
            QDir().mkpath(t.home() + QStringLiteral("/b"));
            recent_folder::remember(t.home() + QStringLiteral("/a/one.pmr"));
            // The second call overwrites the first; only the latest folder is returned.
            recent_folder::remember(t.home() + QStringLiteral("/b/two.pmr"));
            return t.home() + QStringLiteral("/b");
        });
        QTest::addRow("a remembered folder that is gone falls back to the documents")
            << Setup([](TestRecentFolder& t) {
                   QDir().mkpath(t.documents());
                   const QString folder = t.home() + QStringLiteral("/usb stick");
                   QDir().mkpath(folder);
                   recent_folder::remember(folder + QStringLiteral("/x.pmr"));
                   // The folder is removed only after it is remembered, so the store names a
                   // folder that no longer exists.
                   QDir(folder).removeRecursively();
                   return t.documents();
               });
        QTest::addRow("a broken store is read as an empty one") << Setup([](TestRecentFolder& t) {
            QDir().mkpath(t.documents());
            QDir().mkpath(QFileInfo(t.store_file()).absolutePath());
            QFile store(t.store_file());
            store.open(QIODevice::WriteOnly);
            // Writes a fixed run of bytes that does not form a well-formed store. The length is
            // given explicitly, so the write is not cut short at an embedded zero byte.
            store.write("\xff\xfe[files\nlast_folder=\0\n=\n", 24);
            return t.documents();
        });
        QTest::addRow("a store that cannot be written changes nothing")
            << Setup([](TestRecentFolder& t) {
                   QDir().mkpath(t.documents());
                   // A folder where the file should be: no user, root included, can write it.
                   QDir().mkpath(t.store_file());
                   // The write cannot succeed, and the home folder must not become the start
                   // folder; start() still gives the documents folder.
                   recent_folder::remember(t.home() + QStringLiteral("/elsewhere.pmr"));
                   return t.documents();
               });
    }
    void the_start_folder()
    {
        using Setup = std::function<QString(TestRecentFolder&)>;
        QFETCH(Setup, setup);
        // Setup runs here, after init(), so it works inside this case's folders. Its return value
        // is what start() must give back.
        const QString expected = setup(*this);
        // This is an exact string comparison, so start() must return the same form of path that
        // setup builds, with no trailing separator.
        QCOMPARE(recent_folder::start(), expected);
    }

    void remembering_survives_a_restart()
    {
        const QString folder = home() + QStringLiteral("/saved");
        QDir().mkpath(folder);
        recent_folder::remember(folder + QStringLiteral("/mine.pmr"));
        // A separate QSettings reads the file afresh, as a restarted program would. This shows the
        // value reached the file under files/last_folder and was not only held in memory.
        QSettings written(store_file(), QSettings::NativeFormat);
        QCOMPARE(written.value(QStringLiteral("files/last_folder")).toString(), folder);
    }

    void both_file_dialogs_open_in_the_start_folder_data()
    {
        QTest::addColumn<QFileDialog::AcceptMode>("mode");
        QTest::addRow("load") << QFileDialog::AcceptOpen;
        QTest::addRow("save") << QFileDialog::AcceptSave;
    }
    void both_file_dialogs_open_in_the_start_folder()
    {
        QFETCH(QFileDialog::AcceptMode, mode);
        const QString folder = home() + QStringLiteral("/last");
        QDir().mkpath(folder);
        recent_folder::remember(folder + QStringLiteral("/dice.pmr"));
        const DialogFileChooser chooser(QStringLiteral("(*.pmr)"));
        QFileDialog dialog;
        // With Qt's own dialog, directory() and selectedFiles() report the dialog's state
        // directly.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        chooser.configure(dialog, mode);
        // Both accept modes must start in the remembered folder, not only the load dialog.
        QCOMPARE(dialog.directory().absolutePath(), folder);
        if (mode == QFileDialog::AcceptSave) {
            // A bare name typed in is saved in the folder the dialog shows.
            dialog.selectFile(QStringLiteral("mine"));
            // The relative name "mine" is resolved against the folder the dialog shows, not
            // against the process's current folder.
            QCOMPARE(dialog.selectedFiles(), QStringList{folder + QStringLiteral("/mine")});
        }
    }
};

QTEST_MAIN(TestRecentFolder)
#include "tst_recent_folder.moc"
