// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "form1.h"
#include "form3.h"
#include "scripted_random.h"

#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace
{

void run_deferred_deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList dice_texts(const Form1& main)
{
    QStringList texts;
    for (const QLabel* die : main.Label1)
        texts << die->text();
    return texts;
}

} // namespace

// The version window as the main window's version command opens it.
class TestForm3OverForm1 : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // Seven steps, so each die's draw differs from its previous one on every tick.
        auto random = std::make_unique<scripted_random>(spread_values(7));
        random_ = random.get();
        main_ = std::make_unique<Form1>(nullptr, std::move(random));
        main_->show();
    }
    void cleanup()
    {
        main_.reset();
        run_deferred_deletes();
    }

    void version_command_opens_it_in_front_of_a_disabled_main_window()
    {
        main_->mnuversion_Click();
        auto* form = main_->findChild<Form3*>();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(form->isEnabled());
        QCOMPARE(form->parentWidget(), main_.get());
        QVERIFY(form->isWindow());
        QVERIFY(!main_->isEnabled());
        QVERIFY(!main_->menuBar()->isEnabled());
        QVERIFY(!main_->Command1->isEnabled());
        QVERIFY(!main_->Label1[0]->isEnabled());
        QCOMPARE(form->windowIcon().pixmap(32).toImage(), main_->windowIcon().pixmap(32).toImage());

        form->Command1_Click();
        run_deferred_deletes();
        QVERIFY(main_->findChild<Form3*>() == nullptr);
        QVERIFY(main_->isEnabled());
        QVERIFY(main_->Command1->isEnabled());
    }

    // The roll timer belongs to the main window alone: the dice must go on rolling
    // behind the version window and still be rolling after it closes.
    void dice_keep_rolling_while_it_is_open()
    {
        main_->Command1_Click();
        QVERIFY(main_->Timer1->isActive());
        main_->mnuversion_Click();
        QPointer<Form3> form = main_->findChild<Form3*>();
        QVERIFY(form);
        QVERIFY(!main_->isEnabled());

        const QStringList before = dice_texts(*main_);
        const int draws_before = random_->taken();
        QVERIFY(QTest::qWaitFor([&] { return random_->taken() >= draws_before + 6 * 3; }));
        QVERIFY(main_->Timer1->isActive());
        QVERIFY(dice_texts(*main_) != before);
        QVERIFY(form->isVisible());

        form->Command1_Click();
        run_deferred_deletes();
        QVERIFY(form.isNull());
        QVERIFY(main_->Timer1->isActive());
        QCOMPARE(main_->Command1->text(), QStringLiteral("STOP"));
        main_->Command1_Click();
        QVERIFY(!main_->Timer1->isActive());
    }

  private:
    scripted_random* random_ = nullptr;
    std::unique_ptr<Form1> main_;
};

QTEST_MAIN(TestForm3OverForm1)
#include "tst_form3_over_form1.moc"
