// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Which settings files the main window remembers for the file dialogs' start folder:
// only one really loaded or saved, whichever way it was chosen.
#include "tests/main_window/fake_file_chooser.h"
#include "tests/main_window/main_window_helpers.h"
#include "tests/main_window/modal_closer.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/files/recent_folder.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

class TestStartFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root_;
    FakeFileChooser* chooser_ = nullptr;
    std::unique_ptr<MainWindow> window_;

    QString folder(const QString& name) const
    {
        const QString path = root_->filePath(name);
        QDir().mkpath(path);
        return path;
    }

  private slots:
    void init()
    {
        root_ = std::make_unique<QTemporaryDir>(QDir::currentPath() +
                                                QStringLiteral("/start_folder-XXXXXX"));
        QVERIFY(root_->isValid());
        // The store lives with the case, so no other test's file leaks in.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           root_->filePath(QStringLiteral("config")));
        qputenv("HOME", QFile::encodeName(folder(QStringLiteral("home"))));
        auto chooser = std::make_unique<FakeFileChooser>();
        chooser_ = chooser.get();
        window_ = std::make_unique<MainWindow>(std::move(chooser));
    }
    void cleanup()
    {
        window_.reset();
        root_.reset();
    }

    void only_a_file_really_loaded_or_saved_is_remembered_data()
    {
        // Each case acts on the window and names the folder the dialogs open in next;
        // an empty name means the first-run folder (home, as there are no documents).
        using Act = std::function<QString(TestStartFolder&)>;
        QTest::addColumn<Act>("act");
        QTest::addRow("saved through the dialog") << Act([](TestStartFolder& t) {
            const QString path = t.folder(QStringLiteral("saved")) + QStringLiteral("/mine");
            t.chooser_->answer = path;
            action(*t.window_, "save_action").trigger();
            return t.folder(QStringLiteral("saved"));
        });
        QTest::addRow("loaded through the dialog") << Act([](TestStartFolder& t) {
            const QString path = t.folder(QStringLiteral("loaded")) + QStringLiteral("/dice.pmr");
            file_write(path, settings_file_text("1,300"));
            t.chooser_->answer = path;
            action(*t.window_, "load_action").trigger();
            return t.folder(QStringLiteral("loaded"));
        });
        QTest::addRow("named on the command line or dropped") << Act([](TestStartFolder& t) {
            const QString path = t.folder(QStringLiteral("named")) + QStringLiteral("/dice.pmr");
            file_write(path, settings_file_text("2,100"));
            t.window_->settings_file_open(path);
            return t.folder(QStringLiteral("named"));
        });
        QTest::addRow("a load that fails") << Act([](TestStartFolder& t) {
            const QString path = t.folder(QStringLiteral("broken")) + QStringLiteral("/dice.pmr");
            file_write(path, "1,300\r\n");
            ModalCloser closer;
            t.window_->settings_file_open(path);
            return QString();
        });
        QTest::addRow("a save that fails") << Act([](TestStartFolder& t) {
            // The name is a folder's, in a folder that exists.
            t.chooser_->answer = t.folder(QStringLiteral("refused/a folder.pmr"));
            ModalCloser closer;
            action(*t.window_, "save_action").trigger();
            return QString();
        });
        QTest::addRow("a cancelled dialog") << Act([](TestStartFolder& t) {
            t.chooser_->answer = std::nullopt;
            action(*t.window_, "load_action").trigger();
            return QString();
        });
    }
    void only_a_file_really_loaded_or_saved_is_remembered()
    {
        using Act = std::function<QString(TestStartFolder&)>;
        QFETCH(Act, act);
        const QString expected = act(*this);
        QCOMPARE(recent_folder::start(),
                 expected.isEmpty() ? root_->filePath(QStringLiteral("home")) : expected);
    }
};

QTEST_MAIN(TestStartFolder)
#include "tst_start_folder.moc"
