// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/texts/japanese_translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

class TestJapaneseTranslation : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void standard_texts_are_japanese_data();
    void standard_texts_are_japanese();
    void standard_buttons_read_japanese();
};

// The translation is installed once for the whole case, and every test relies on it. If
// initTestCase fails, Qt Test runs none of the tests.
void TestJapaneseTranslation::initTestCase()
{
    QVERIFY(japanese_translation_install());
}

// Each row gives a Qt translation context and the English source text for that context, together
// with the Japanese expected back from the lookup.
void TestJapaneseTranslation::standard_texts_are_japanese_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("japanese");
    QTest::newRow("cancel button")
        << QByteArray("QPlatformTheme") << QByteArray("Cancel") << QStringLiteral("キャンセル");
    QTest::newRow("open dialog title")
        << QByteArray("QFileDialog") << QByteArray("Open") << QStringLiteral("開く");
    QTest::newRow("save dialog title")
        << QByteArray("QFileDialog") << QByteArray("Save As") << QStringLiteral("名前を付けて保存");
}

void TestJapaneseTranslation::standard_texts_are_japanese()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, japanese);
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), japanese);
}

// The same Cancel text as in the first row, here read from a real button box rather than looked up
// directly.
void TestJapaneseTranslation::standard_buttons_read_japanese()
{
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

QTEST_MAIN(TestJapaneseTranslation)
#include "tst_japanese_translation.moc"
