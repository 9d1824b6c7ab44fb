#include "form3.h"

#include "app_icon.h"
#include "dialog_role.h"
#include "image_list.h"
#include "japanese_font.h"
#include "twips.h"

#include <QCloseEvent>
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
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    dialog_role_register();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setAccessibleName(windowTitle());
    setWindowIcon(app_icon());
    setFixedSize(twips(2985), twips(840));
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

    Label1 = make_label(this, "Label1", QStringLiteral("Vexel ver.1.00"), 11.25,
                        QRect(840, 120, 2055, 255));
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
    // Disabling the owner also disables its child windows, this one included;
    // a window may be enabled again on its own, so this one stays usable.
    if (QWidget* owner = parentWidget())
        owner->setEnabled(false);
    setEnabled(true);

    const QPixmap picture = ImageList1->image(1);
    Picture1->setPixmap(picture);
    Picture1->resize(picture.deviceIndependentSize().toSize());
}

void Form3::Command1_Click()
{
    close();
}

void Form3::Form_Unload()
{
    if (QWidget* owner = parentWidget())
        owner->setEnabled(true);
}

void Form3::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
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
