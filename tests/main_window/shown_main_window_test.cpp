// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/main_window/shown_main_window_test.h"

#include <QCoreApplication>
#include <QtTest>

void ShownMainWindowTest::init()
{
    main_ = std::make_unique<MainWindow>();
    main_->show();
    // Tests begin only once the window is on screen, so geometry and grabs read what is really
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
}

void ShownMainWindowTest::cleanup()
{
    main_.reset();
    // Runs the deferred deletions the window queued, so nothing it scheduled outlives it into the
    // next function.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
