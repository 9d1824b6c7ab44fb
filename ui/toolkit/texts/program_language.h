// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// The two languages the program speaks. Japanese is its own: every text is written
// in Japanese in the code. English comes from the translation built into the
// program (translations/vexel_en.ts).
enum class ProgramLanguage { japanese, english };

// The language for a user whose preferred languages are ui_languages, most wanted
// first, as QLocale::uiLanguages() gives them ("de-DE", "ja", "en-Latn-US", "C").
// The first one that decides wins: Japanese for "ja"; English for "en" and for the C
// or POSIX locale, which ask for no language at all (containers, ssh, cron: where
// nearly every program speaks English). A list where nothing decides, or an empty
// one, gets English, the language of everyone whose desktop is not Japanese.
ProgramLanguage program_language_choose(const QStringList& ui_languages);

// The choice for this process's locale, read as Qt reads it: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG (QLocale::system().uiLanguages()).
ProgramLanguage program_language_of_system();

// Makes language the one in force in the running application: removes the
// translations installed before and installs the program's English texts for
// English, Qt's own Japanese texts (file dialogs, message boxes, the command
// line's) for Japanese. Returns false when a translation could not be loaded; the
// language is then in force all the same, with the texts that loaded.
bool program_language_install(ProgramLanguage language);

// The language installed last; Japanese until one is.
ProgramLanguage program_language();
