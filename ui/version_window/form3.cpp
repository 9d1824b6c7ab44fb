// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "form3.h"

#include "app_icon.h"
#include "display_scale.h"
#include "image_list.h"
#include "japanese_font.h"
#include "twips.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace
{

QLabel* make_label(QWidget* parent, const char* name, const QString& caption, qreal points,
                   QRect design)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(caption);
    label->setFont(japanese_font(points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twips_rect(design.x(), design.y(), design.width(), design.height()));
    return label;
}

} // namespace

Form3::Form3(QWidget* owner)
    : OwnedWindow(owner, QStringLiteral("Form3"), QStringLiteral("バージョン情報"), 2985, 840)
{
    setAccessibleName(windowTitle());
    build_controls();
    Form_Load();
}

void Form3::build_controls()
{
    ImageList1 = new ImageList(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    ImageList1->add(app_icon_picture());

    // Empty until the window loads; its design size stands until then.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Vexel のアイコン"));
    Picture1->setGeometry(twips_rect(120, 120, 615, 495));

    Label1 = make_label(this, "Label1", name_and_version(), 11.25, QRect(840, 120, 2055, 255));
    Label2 =
        make_label(this, "Label2", QStringLiteral("by Nuvrel"), 9.75, QRect(1080, 360, 855, 255));
    Label3 =
        make_label(this, "Label3", QStringLiteral("2000.4.2"), 9.75, QRect(1080, 600, 975, 375));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("OK"));
    Command1->setGeometry(twips_rect(2160, 420, 735, 375));
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Form_Load()
{
    owner_disable();

    // Shown as large as the window is scaled; the list keeps the 32 x 32 original.
    const QPixmap picture = scaled_picture(ImageList1->image(1));
    Picture1->setPixmap(picture);
    Picture1->resize(picture.deviceIndependentSize().toSize());
}

void Form3::Command1_Click()
{
    close();
}

void Form3::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the default button wherever the focus is; there is no
    // cancel button, so Esc is left alone like every other key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
