#include "form1.h"
#include "japanese_font.h"
#include "japanese_translation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    japanese_translation_install();
    japanese_font_substitutes_register();
    Form1 window;
    window.show();
    return app.exec();
}
