// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/texts/program_language.h"

#include "ui/toolkit/texts/japanese_translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace
{

// Set by program_language_install before any translation loads, so it holds the requested language
// even when that load fails.
ProgramLanguage in_force = ProgramLanguage::japanese;

// The language alone: "ja-JP", "ja_JP.UTF-8" and "ja" all give "ja", "C.UTF-8" gives "c".
QString primary_language(const QString& ui_language)
{
    // Counts the leading letters only, so an entry that is empty or starts with a non-letter gives
    // an empty string, which program_language_choose matches to nothing and passes over.
    qsizetype end = 0;
    while (end < ui_language.size() && ui_language.at(end).isLetter())
        ++end;
    return ui_language.left(end).toLower();
}

void translations_remove()
{
    // Only translators parented directly to the application are found, which are the ones both
    // installers leave behind.
    QCoreApplication* const app = QCoreApplication::instance();
    const QList<QTranslator*> installed =
        app->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    for (QTranslator* const translator : installed) {
        // Each one is taken out of the application's list before it is deleted.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

bool translation_install(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // On a failed load the unique_ptr deletes the translator and nothing is installed.
    if (!translator->load(name, folder))
        return false;
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    // Owned by the application, as Qt's own Japanese translation is.
    translator.release()->setParent(QCoreApplication::instance());
    return true;
}

} // namespace

ProgramLanguage program_language_choose(const QStringList& ui_languages)
{
    // Entries that decide nothing are skipped: {"de-DE", "ja", "en"} passes over "de" and returns
    // Japanese at "ja".
    for (const QString& entry : ui_languages) {
        const QString language = primary_language(entry);
        if (language == u"ja")
            return ProgramLanguage::japanese;
        if (language == u"en" || language == u"c" || language == u"posix")
            return ProgramLanguage::english;
    }
    return ProgramLanguage::english;
}

ProgramLanguage program_language_of_system()
{
    return program_language_choose(QLocale::system().uiLanguages());
}

bool program_language_install(ProgramLanguage language)
{
    // Removing first keeps a second switch from stacking one language's texts over the other's.
    translations_remove();
    in_force = language;
    // Qt's own texts are English already.
    return language == ProgramLanguage::english
               ? translation_install(QStringLiteral("vexel_en"), QStringLiteral(":/i18n"))
               : japanese_translation_install();
}

ProgramLanguage program_language()
{
    return in_force;
}
