// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/windows/app_icon.h"
#include "ui/version_window/version_window.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace
{

using Closer = std::function<void(VersionWindow*)>;

// Deletion on close is deferred; run it so a closed window is really gone.
void run_deferred_deletes()
{
    // Windows closed with delete-on-close are only queued for deletion; this delivers the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a user sees of the window, to compare one opening with the next.
QStringList appearance(const VersionWindow* form)
{
    // The title and the size come first, then one entry per child widget. Each entry holds the
    // object name, the text, the geometry and the point size, for example "ok_button 'OK' x,y wxh
    // 9pt".
    QStringList seen{form->windowTitle(),
                     QString::number(form->width()) + 'x' + QString::number(form->height())};
    // findChildren searches recursively in creation order. Two windows built the same way give
    // lists in the same order, so the lists can be compared entry by entry.
    for (const QWidget* child : form->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        const auto* button = qobject_cast<const QPushButton*>(child);
        // Widgets that are neither labels nor buttons contribute an empty text.
        const QString text = label ? label->text() : button ? button->text() : QString();
        const QRect r = child->geometry();
        seen << QStringLiteral("%1 '%2' %3,%4 %5x%6 %7pt")
                    .arg(child->objectName(), text)
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(child->font().pointSizeF());
    }
    return seen;
}

} // namespace

class TestVersionWindow : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // A main window with a central push button. Tests can then check that disabling the owner
        // reaches its children.
        owner_ = new QMainWindow;
        owner_->setCentralWidget(new QPushButton(QStringLiteral("START")));
        owner_->show();
    }
    void cleanup()
    {
        // Deleting the owner also deletes any version window still parented to it.
        delete owner_;
        run_deferred_deletes();
    }

    void shows_its_captions_in_their_fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("points");
        QTest::newRow("name and version") << "name_and_version"
                                          << "Vexel ver.1.00" << 11.25;
        QTest::newRow("author") << "author"
                                << "by Nuvrel" << 9.75;
        QTest::newRow("date") << "date"
                              << "2000.4.2" << 9.75;
    }
    void shows_its_captions_in_their_fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(qreal, points);
        // Each row opens a fresh window through open(), the way the main window does.
        auto* form = open();
        auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        // The accessible name must equal the caption, so a screen reader speaks the same words the
        // user sees.
        QCOMPARE(label->accessibleName(), caption);
        // QCOMPARE on qreal compares with a tolerance, so a size such as 11.25 must come back as
        // set, not rounded to a whole point.
        QCOMPARE(label->font().pointSizeF(), points);
        QVERIFY(!label->font().bold());
        QVERIFY(label->isVisible());
        // Only the left-alignment bit is required; vertical alignment may be anything.
        QVERIFY(label->alignment() & Qt::AlignLeft);
    }

    void is_a_fixed_window_with_a_close_box_only()
    {
        auto* form = open();
        QCOMPARE(form->windowTitle(), QStringLiteral("バージョン情報"));
        QCOMPARE(form->size(), QSize(199, 56));
        // A minimum equal to the maximum means the user cannot resize the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->parentWidget(), owner_);
        QVERIFY(form->isVisible());
    }

    void shows_the_program_icon_sized_to_it()
    {
        auto* form = open();
        auto* picture = form->findChild<QLabel*>(QStringLiteral("icon"));
        QVERIFY(picture);
        QCOMPARE(picture->pos(), QPoint(8, 8));
        QCOMPARE(picture->size(), QSize(32, 32));
        QCOMPARE(picture->pixmap().size(), QSize(32, 32));
        QCOMPARE(picture->pixmap().toImage(), app_icon_picture().toImage());
        // The picture has no text of its own, so it needs an accessible name to be announced at
        // all.
        QVERIFY(!picture->accessibleName().isEmpty());
    }

    void disables_its_owner_but_not_itself()
    {
        auto* form = open();
        QVERIFY(!owner_->isEnabled());
        // The central widget is disabled only through its disabled owner; it reports this through
        // isEnabled().
        QVERIFY(!owner_->centralWidget()->isEnabled());
        QVERIFY(form->isEnabled());
        auto* ok = form->findChild<QPushButton*>(QStringLiteral("ok_button"));
        QVERIFY(ok);
        QVERIFY(ok->isEnabled());
        // As the default button, OK is what the Return and Enter rows below expect to activate.
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
    }

    void closes_and_enables_its_owner_again_data()
    {
        QTest::addColumn<Closer>("closer");
        QTest::newRow("mouse click on OK") << Closer([](VersionWindow* form) {
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ok_button")),
                              Qt::LeftButton);
        });
        QTest::newRow("Return key") << Closer([](VersionWindow* form) {
            QTest::keyClick(form->findChild<QPushButton*>(QStringLiteral("ok_button")),
                            Qt::Key_Return);
        });
        QTest::newRow("keypad Enter") << Closer([](VersionWindow* form) {
            QTest::keyClick(form->findChild<QPushButton*>(QStringLiteral("ok_button")),
                            Qt::Key_Enter, Qt::KeypadModifier);
        });
        // The key is sent to a label, not to the button. The window must still carry Return to its
        // default button.
        QTest::newRow("Return with focus on a label") << Closer([](VersionWindow* form) {
            QTest::keyClick(form->findChild<QLabel*>(QStringLiteral("name_and_version")),
                            Qt::Key_Return);
        });
        // close() is what the window's close box does.
        QTest::newRow("close box") << Closer([](VersionWindow* form) { form->close(); });
    }
    void closes_and_enables_its_owner_again()
    {
        QFETCH(Closer, closer);
        QPointer<VersionWindow> form = open();
        QVERIFY(!owner_->isEnabled());
        // The QPointer converts to the raw pointer that the closer takes.
        closer(form);
        run_deferred_deletes();
        // A null pointer shows that the window was deleted, not just hidden.
        QVERIFY(form.isNull());
        QVERIFY(owner_->isEnabled());
        QVERIFY(owner_->centralWidget()->isEnabled());
    }

    // There is no cancel button, so Esc must not act like one.
    void escape_leaves_the_window_open()
    {
        QPointer<VersionWindow> form = open();
        // Esc is sent both to the focused button and to the window itself. Neither may close it or
        // re-enable the owner.
        QTest::keyClick(form->findChild<QPushButton*>(QStringLiteral("ok_button")), Qt::Key_Escape);
        QTest::keyClick(form.data(), Qt::Key_Escape);
        run_deferred_deletes();
        QVERIFY(!form.isNull());
        QVERIFY(form->isVisible());
        QVERIFY(!owner_->isEnabled());
    }

    void every_opening_builds_the_same_window_afresh()
    {
        QPointer<VersionWindow> first = open();
        const QStringList seen_first = appearance(first);
        const QImage picture_first =
            first->findChild<QLabel*>(QStringLiteral("icon"))->pixmap().toImage();
        first->findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
        run_deferred_deletes();
        // The first window must be deleted before the second opens, or the count below would be
        // two.
        QVERIFY(first.isNull());

        QPointer<VersionWindow> second = open();
        // Title, size, every child's text, geometry and font must match the first opening exactly.
        QCOMPARE(appearance(second), seen_first);
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("icon"))->pixmap().toImage(),
                 picture_first);
        // Exactly one version window is left: the reopened one, with no leftover from the first.
        QCOMPARE(owner_->findChildren<VersionWindow*>().size(), 1);
        QVERIFY(!owner_->isEnabled());
    }

  private:
    // The way the main window opens it: parented, shown, not waited for.
    VersionWindow* open()
    {
        // Shown, not run modally, so open() returns at once and the test keeps control while the
        // window is up.
        auto* form = new VersionWindow(owner_);
        form->show();
        return form;
    }

    // Owned by the test; cleanup() deletes it, together with its children.
    QMainWindow* owner_ = nullptr;
};

QTEST_MAIN(TestVersionWindow)
#include "tst_version_window.moc"
