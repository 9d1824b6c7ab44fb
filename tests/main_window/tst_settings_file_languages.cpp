// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// A settings file knows no language: the same settings saved under Japanese and
// under English give the same bytes, and a file saved under one language loads
// under the other.
#include "tests/main_window/fake_file_chooser.h"
#include "tests/main_window/main_window_helpers.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/texts/program_language.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace
{

// A scratch folder inside the test's own build folder, which it leaves behind empty.
QString scratch_template()
{
    // QTemporaryDir replaces XXXXXX with random characters and deletes the folder when it goes out
    // of scope.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/scratch-XXXXXX");
}

// Every value these tests set keeps the limits; were one refused, the test would go
// on comparing the value before it, so a refusal ends the program.
void taken(bool accepted)
{
    // qFatal ends the process, so no later comparison runs on the old value.
    if (!accepted)
        qFatal("the settings refuse a value this test sets");
}

// The language is installed before the window is built, so the window's texts are in that
// language. chooser points at the fake the window now owns and is valid only while that window
// lives.
std::unique_ptr<MainWindow> window_in(ProgramLanguage language, FakeFileChooser*& chooser)
{
    program_language_install(language);
    auto fake = std::make_unique<FakeFileChooser>();
    chooser = fake.get();
    return std::make_unique<MainWindow>(std::move(fake));
}

// Saves the settings to path from a main window in language.
void save_in(ProgramLanguage language, const vexel::dice_settings& saved, const QString& path)
{
    FakeFileChooser* chooser = nullptr;
    const auto window = window_in(language, chooser);
    window->settings_apply(saved);
    // The path the fake returns when the save action asks where to write.
    chooser->answer = path;
    action(*window, "save_action").trigger();
}

QByteArray file_read(const QString& path)
{
    QFile file(path);
    // An unopened file gives an empty array, which fails the header check and the comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QTest columns and QFETCH need both types registered as metatypes.
Q_DECLARE_METATYPE(vexel::dice_settings)
Q_DECLARE_METATYPE(ProgramLanguage)

class TestSettingsFileLanguages : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup();
    void both_languages_save_the_same_bytes_data();
    void both_languages_save_the_same_bytes();
    void a_file_saved_in_one_language_loads_in_the_other_data();
    void a_file_saved_in_one_language_loads_in_the_other();
};

void TestSettingsFileLanguages::cleanup()
{
    // Runs after every test function, so a language installed by a test does not carry into the
    // next one.
    program_language_install(ProgramLanguage::japanese);
}

void TestSettingsFileLanguages::both_languages_save_the_same_bytes_data()
{
    QTest::addColumn<vexel::dice_settings>("saved");
    const vexel::dice_settings start;
    QTest::newRow("start-up settings") << start;
    vexel::dice_settings uneven = start;
    taken(uneven.dice_count_set(1));
    taken(uneven.interval_set(1000));
    // Ten face weights, for faces 0 to 9, and eight colour weights, for colours 0 to 7. Die 3 is
    // changed although only one die is in use, so its weights are also part of the bytes compared.
    taken(uneven.face_weights_set(1, {0, 100, 7, 0, 33, 0, 0, 0, 1, 99}));
    taken(uneven.color_weights_set(1, {0, 0, 0, 0, 0, 0, 0, 100}));
    taken(uneven.color_weights_set(3, {12, 34, 56, 78, 90, 1, 2, 3}));
    QTest::newRow("one die, slowest interval, uneven weights") << uneven;
    vexel::dice_settings two = start;
    taken(two.dice_count_set(2));
    taken(two.interval_set(450));
    taken(two.face_weights_set(2, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QTest::newRow("two dice, die 2 always 0, 450 ms") << two;
}

void TestSettingsFileLanguages::both_languages_save_the_same_bytes()
{
    QFETCH(vexel::dice_settings, saved);
    QTemporaryDir folder(scratch_template());
    const QString japanese = folder.filePath(QStringLiteral("japanese.pmr"));
    const QString english = folder.filePath(QStringLiteral("english.pmr"));
    save_in(ProgramLanguage::japanese, saved, japanese);
    save_in(ProgramLanguage::english, saved, english);
    const QByteArray bytes = file_read(japanese);
    // The first line is the count and the interval: the uneven row must begin with "1,1000\r\n".
    QVERIFY(bytes.startsWith(QByteArray::number(saved.dice_count()) + ',' +
                             QByteArray::number(saved.interval_ms()) + "\r\n"));
    // The English file must equal the Japanese one byte for byte.
    QCOMPARE(file_read(english), bytes);
}

void TestSettingsFileLanguages::a_file_saved_in_one_language_loads_in_the_other_data()
{
    QTest::addColumn<ProgramLanguage>("saved_in");
    QTest::addColumn<ProgramLanguage>("loaded_in");
    QTest::newRow("saved in Japanese, loaded in English")
        << ProgramLanguage::japanese << ProgramLanguage::english;
    QTest::newRow("saved in English, loaded in Japanese")
        << ProgramLanguage::english << ProgramLanguage::japanese;
}

void TestSettingsFileLanguages::a_file_saved_in_one_language_loads_in_the_other()
{
    QFETCH(ProgramLanguage, saved_in);
    QFETCH(ProgramLanguage, loaded_in);
    vexel::dice_settings saved;
    taken(saved.dice_count_set(2));
    taken(saved.interval_set(300));
    taken(saved.face_weights_set(2, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
    taken(saved.color_weights_set(1, {1, 2, 3, 4, 5, 6, 7, 8}));
    QTemporaryDir folder(scratch_template());
    const QString path = folder.filePath(QStringLiteral("settings.pmr"));
    save_in(saved_in, saved, path);

    FakeFileChooser* chooser = nullptr;
    // The loading window is built in the other language and gets the same path from its own fake
    // chooser.
    const auto window = window_in(loaded_in, chooser);
    chooser->answer = path;
    action(*window, "load_action").trigger();
    QCOMPARE(window->settings().dice_count(), 2);
    QCOMPARE(window->settings().interval_ms(), 300);
    // Covers every die up to dice_max, including those beyond the two in use. Comparing each table
    // separately names the failing die before the whole-settings equality check.
    for (int die = 1; die <= vexel::dice_max; ++die) {
        QCOMPARE(window->settings().face_weights(die), saved.face_weights(die));
        QCOMPARE(window->settings().color_weights(die), saved.color_weights(die));
    }
    QVERIFY(window->settings() == saved);
}

QTEST_MAIN(TestSettingsFileLanguages)
#include "tst_settings_file_languages.moc"
