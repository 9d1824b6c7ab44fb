// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/version_window/version_window.h"

#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/look/display_scale.h"
#include "ui/toolkit/look/twips.h"
#include "ui/toolkit/texts/program_language.h"
#include "ui/toolkit/texts/version.h"
#include "ui/toolkit/windows/app_icon.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace
{

QLabel* text_label(QWidget* parent, const char* name, const QString& caption, qreal points,
                   QRect place)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(caption);
    label->setFont(layout_font(points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twips_rect(place.x(), place.y(), place.width(), place.height()));
    // The places fit the Japanese Gothic face; the desktop's own face, which English
    // uses, may need more room across, and there is room to the right.
    if (program_language() == ProgramLanguage::english)
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

} // namespace

VersionWindow::VersionWindow(QWidget* owner)
    : OwnedWindow(owner, QStringLiteral("version_window"), tr("バージョン情報"),
                  client_size.width(), client_size.height())
{
    setAccessibleName(windowTitle());
    // The OK caption keeps the window's own font, whatever font the desktop sets.
    setFont(dialog_font());
    controls_create();
}

void VersionWindow::controls_create()
{
    auto* const icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setAccessibleName(tr("Vexel のアイコン"));
    // Shown as large as the window is scaled, from the 32 x 32 original.
    const QPixmap picture = scaled_picture(app_icon_picture());
    icon->setGeometry(twips_rect(120, 120, 615, 495));
    icon->setPixmap(picture);
    icon->resize(picture.deviceIndependentSize().toSize());

    // The window reads as a sentence in either language; --version keeps the
    // terse form that scripts match.
    const QString version = tr("Vexel ver.%1.%2")
                                .arg(vexel_version_major)
                                .arg(vexel_version_minor, 2, 10, QLatin1Char('0'));
    text_label(this, "name_and_version", version, 11.25, QRect(840, 120, 2055, 255));
    text_label(this, "author", QStringLiteral("by Nuvrel"), 9.75, QRect(1080, 360, 855, 255));
    text_label(this, "date", tr("2000.4.2"), 9.75, QRect(1080, 600, 975, 375));

    // "OK" in Japanese, as the window has always said; "Close" in English, which
    // says what it does.
    ok_button_ = new QPushButton(tr("OK", "the version window's button"), this);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    ok_button_->setAccessibleName(ok_button_->text());
    ok_button_->setGeometry(twips_rect(2160, 420, 735, 375));
    ok_button_->setDefault(true);
    ok_button_->setFocus();
    connect(ok_button_, &QPushButton::clicked, this, &VersionWindow::close);
}

void VersionWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the default button wherever the focus is; there is no
    // cancel button, so Esc is left alone like every other key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ok_button_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
