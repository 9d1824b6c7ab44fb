#pragma once

#include <QWidget>

// The version window: icon, name, version, author and date. Owned by the main
// window, which it disables while it is open; deletes itself when closed.
class Form3 : public QWidget {
    Q_OBJECT

public:
    explicit Form3(QWidget* owner);
};
