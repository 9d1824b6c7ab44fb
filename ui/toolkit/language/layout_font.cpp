// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "layout_font.h"

#include "program_language.h"
#include "twips.h"

#include <QGuiApplication>
#include <QStringList>

QString japanese_font_family()
{
    return QStringLiteral("ＭＳ Ｐゴシック");
}

void japanese_font_substitutes_register()
{
    // IPAPGothic is the closer match in metrics; Noto Sans CJK JP covers systems
    // that only have the Noto set.
    static const bool registered = [] {
        QFont::insertSubstitutions(japanese_font_family(), {QStringLiteral("IPAPGothic"),
                                                            QStringLiteral("Noto Sans CJK JP")});
        return true;
    }();
    Q_UNUSED(registered);
}

QFont layout_font(qreal point_size)
{
    japanese_font_substitutes_register();
    QFont font(program_language() == ProgramLanguage::english ? QGuiApplication::font().family()
                                                              : japanese_font_family());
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
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}
