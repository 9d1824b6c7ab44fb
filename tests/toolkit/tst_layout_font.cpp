// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/language/layout_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

class TestLayoutFont : public QObject
{
    Q_OBJECT

  private slots:
    void font_names_the_layout_family_at_the_asked_size();
    // Without the substitutes fontconfig answers the name with a Latin-only face,
    // and the windows' Japanese texts would come out as boxes.
    void layout_family_resolves_to_an_installed_japanese_font_data();
    void layout_family_resolves_to_an_installed_japanese_font();
};

void TestLayoutFont::font_names_the_layout_family_at_the_asked_size()
{
    const QFont font = layout_font(24);
    // The designed family or one of its substitutes, whichever is installed: asked for
    // a family it does not have, Qt would first sort every font for a fallback.
    const QStringList designed =
        QStringList{japanese_font_family()} + QFont::substitutes(japanese_font_family());
    QVERIFY2(designed.contains(font.family(), Qt::CaseInsensitive), qPrintable(font.family()));
    QVERIFY2(QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive),
             qPrintable(font.family()));
    QCOMPARE(font.pointSize(), 24);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
}

void TestLayoutFont::layout_family_resolves_to_an_installed_japanese_font_data()
{
    QTest::addColumn<int>("point_size");
    QTest::newRow("dice digits, 24 pt") << 24;
    QTest::newRow("dialog labels, 11 pt") << 11;
    QTest::newRow("small labels, 9 pt") << 9;
}

void TestLayoutFont::layout_family_resolves_to_an_installed_japanese_font()
{
    QFETCH(int, point_size);
    const QFontInfo resolved(layout_font(point_size));
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    QVERIFY2(installed.contains(resolved.family()),
             qPrintable(QStringLiteral("resolved to %1").arg(resolved.family())));
    QVERIFY(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Japanese));
    QCOMPARE(QFontMetrics(layout_font(point_size)).inFont(QChar(0x30B4)), true); // ゴ
}

QTEST_MAIN(TestLayoutFont)
#include "tst_layout_font.moc"
