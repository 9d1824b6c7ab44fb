// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/language/layout_font.h"

#include "ui/toolkit/look/twips.h"
#include "ui/toolkit/texts/program_language.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

QString japanese_font_family()
{
    return QStringLiteral("ＭＳ Ｐゴシック");
}

namespace
{

// IPAPGothic is the closer match in metrics; Noto Sans CJK JP covers systems that
// only have the Noto set.
QStringList japanese_font_substitutes()
{
    return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
}

} // namespace

void japanese_font_substitutes_register()
{
    // The static initialiser runs once, even across threads, so the substitutions are inserted
    // only on the first call.
    static const bool registered = [] {
        QFont::insertSubstitutions(japanese_font_family(), japanese_font_substitutes());
        return true;
    }();
    Q_UNUSED(registered);
}

QString japanese_font_installed()
{
    // Worked out on the first call and kept for the process, so fonts installed later are not
    // seen; the name returned is spelled as in the wanted list.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        QStringList wanted = japanese_font_substitutes();
        wanted.prepend(japanese_font_family());
        for (const QString& name : wanted)
            if (installed.contains(name, Qt::CaseInsensitive))
                return name;
        // With none installed, the family itself is left to fontconfig's fallback and the
        // registered substitutes.
        return japanese_font_family();
    }();
    return family;
}

QFont layout_font(qreal point_size)
{
    japanese_font_substitutes_register();
    QFont font(program_language() == ProgramLanguage::english ? QGuiApplication::font().family()
                                                              : japanese_font_installed());
    // For example, 9 points at a scale of 1.5 gives 13.5 points.
    font.setPointSizeF(point_size * twips_scale());
    font.setWeight(QFont::Normal);
    return font;
}

QFont dialog_font()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(9 * twips_scale());
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Marks every property as set, so a parent's or the application's font fills nothing in.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}
