#include "form3.h"

Form3::Form3(QWidget* owner) : QWidget(owner, Qt::Dialog)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form3");
}
