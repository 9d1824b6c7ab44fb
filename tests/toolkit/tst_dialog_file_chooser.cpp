// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/files/dialog_file_chooser.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

// The chooser's dialogs are only configured here, never shown: a test must not
// wait for a user.
class TestDialogFileChooser : public QObject
{
    Q_OBJECT

  private slots:
    void dialog_is_configured_for_its_mode_data();
    void dialog_is_configured_for_its_mode();
    void filter_lists_only_matching_files();
};

// Two rows, one for each accept mode. Each row pairs the mode with the file mode that the chooser
// must set for it, and the test method below runs once per row.
void TestDialogFileChooser::dialog_is_configured_for_its_mode_data()
{
    QTest::addColumn<QFileDialog::AcceptMode>("mode");
    QTest::addColumn<QFileDialog::FileMode>("file_mode");
    QTest::newRow("open picks an existing file")
        << QFileDialog::AcceptOpen << QFileDialog::ExistingFile;
    QTest::newRow("save picks any name") << QFileDialog::AcceptSave << QFileDialog::AnyFile;
}

// The chooser only configures a dialog that the caller has built, so the check works on a
// parented, never-shown dialog and reads back every property that configure may touch.
void TestDialogFileChooser::dialog_is_configured_for_its_mode()
{
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QFileDialog::FileMode, file_mode);
    // The owner is declared before the dialog so that the dialog, its child, is destroyed first.
    // In the reverse order the owner would delete an object that lives on the stack.
    QWidget owner;
    const DialogFileChooser chooser(QStringLiteral("(*.pmr)"));
    QFileDialog dialog(&owner);
    chooser.configure(dialog, mode);

    QCOMPARE(dialog.acceptMode(), mode);
    QCOMPARE(dialog.fileMode(), file_mode);
    // The single pattern is the only name filter, and it is also the selected one, so the dialog
    // opens with it applied.
    QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("(*.pmr)")});
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("(*.pmr)"));
    QVERIFY(!dialog.testOption(QFileDialog::HideNameFilterDetails));
    // With no default suffix, a name typed without ".pmr" comes back exactly as typed.
    QVERIFY(dialog.defaultSuffix().isEmpty());
    QCOMPARE(dialog.parentWidget(), &owner);
    // Qt names an untitled dialog after its mode; the chooser adds no title of its own.
    QFileDialog untitled;
    untitled.setAcceptMode(mode);
    QCOMPARE(dialog.windowTitle(), untitled.windowTitle());
}

// "dice.pmr.bak" contains the pattern's text but does not end with it, so only "dice.pmr" may be
// listed.
void TestDialogFileChooser::filter_lists_only_matching_files()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char* name : {"dice.pmr", "notes.txt", "dice.pmr.bak"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const DialogFileChooser chooser(QStringLiteral("(*.pmr)"));
    QFileDialog dialog;
    // Only Qt's own widget dialog has the inner "listView" child that the test reads, and a native
    // dialog has none.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    chooser.configure(dialog, QFileDialog::AcceptOpen);
    dialog.setDirectory(folder.path());

    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(list);
    // Collects the names of the rows under the view's root index, which is the folder the dialog
    // shows.
    const auto listed = [list] {
        QStringList names;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names << list->model()->index(row, 0, root).data().toString();
        return names;
    };
    // The file system model fills in asynchronously, so the comparison is retried until it matches
    // or times out.
    QTRY_COMPARE(listed(), QStringList{QStringLiteral("dice.pmr")});
}

QTEST_MAIN(TestDialogFileChooser)
#include "tst_dialog_file_chooser.moc"
