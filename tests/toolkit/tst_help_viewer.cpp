// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/windows/help_viewer.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace
{

// A contents page with one link down to a topic far enough below to need scrolling.
const char* const fixture = "<html><head><meta charset=\"utf-8\"><title>テスト</title></head><body>"
                            "<h1><a name=\"contents\"></a>目次</h1>"
                            "<p><a href=\"#topic\">項目へ</a></p>"
                            "%1"
                            "<h2><a name=\"topic\"></a>項目の本文</h2>"
                            "<p><a href=\"#contents\">目次へ戻る</a></p></body></html>";

// Writes the fixture as vexel.hlp into the folder, with 200 filler paragraphs in place of %1 so
// that the topic lies below the first screen. Returns the path, or an empty string if the file
// cannot be opened for writing.
QString fixture_write(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("vexel.hlp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QString::fromUtf8(fixture).arg(QStringLiteral("<p>・</p>").repeated(200)).toUtf8());
    return path;
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

  private slots:
    void opens_the_file_at_its_contents();
    void internal_link_moves_to_its_topic_and_contents_returns();
    void missing_file_is_told_in_the_viewer();
};

// After opening, the browser must show the file's own URL with no fragment, take its title from
// the <title> element, start its text at the contents heading, sit scrolled to the top, and be a
// window of its own.
void TestHelpViewer::opens_the_file_at_its_contents()
{
    QTemporaryDir folder;
    const QString path = fixture_write(folder);
    QVERIFY(!path.isEmpty());
    HelpViewer viewer(path);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));

    QCOMPARE(viewer.browser()->source(), QUrl::fromLocalFile(path));
    QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("テスト"));
    QVERIFY(viewer.browser()->toPlainText().startsWith(QStringLiteral("目次")));
    QCOMPARE(viewer.browser()->verticalScrollBar()->value(), 0);
    QVERIFY(viewer.isWindow());
}

void TestHelpViewer::internal_link_moves_to_its_topic_and_contents_returns()
{
    QTemporaryDir folder;
    const QString path = fixture_write(folder);
    HelpViewer viewer(path);
    // A small window makes the filler overflow, so moving to the topic has to change the scroll
    // position.
    viewer.resize(400, 300);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTextBrowser* browser = viewer.browser();

    // What a click on the link does: the browser follows the href against the source.
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("#topic"))));
    QCOMPARE(browser->source().fragment(), QStringLiteral("topic"));
    // Scrolling to the anchor may happen only after layout, so the check waits and retries.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    // Following the link adds a history entry, so going back is possible.
    QVERIFY(browser->isBackwardAvailable());

    // contents_show must return to the bare file URL with no fragment and scroll back to the top.
    viewer.contents_show();
    QCOMPARE(browser->source(), QUrl::fromLocalFile(path));
    QTRY_COMPARE(browser->verticalScrollBar()->value(), 0);
}

void TestHelpViewer::missing_file_is_told_in_the_viewer()
{
    QTemporaryDir folder;
    // The temporary folder is new and empty, so this path never exists. The viewer must still open
    // and state the missing path with native separators.
    const QString path = folder.filePath(QStringLiteral("vexel.hlp"));
    HelpViewer viewer(path);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));

    const QString shown = viewer.browser()->toPlainText();
    // On failure, QVERIFY2 prints the text that was actually shown.
    QVERIFY2(shown.contains(QStringLiteral("見つからない")), qPrintable(shown));
    QVERIFY(shown.contains(QDir::toNativeSeparators(path)));
    QVERIFY(viewer.isVisible());
}

QTEST_MAIN(TestHelpViewer)
#include "tst_help_viewer.moc"
