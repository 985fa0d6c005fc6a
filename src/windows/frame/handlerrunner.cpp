// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frame/handlerrunner.h"

#include "logic/calcfailure.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

// One notice per window, reused, so that repeated failures do not pile up boxes.
QMessageBox *failureNotice(QWidget *window)
{
    auto *notice = window->findChild<QMessageBox *>(QStringLiteral("failureNotice"),
                                                     Qt::FindDirectChildrenOnly);
    if (notice)
        return notice;
    notice = new QMessageBox(QMessageBox::Warning, window->windowTitle(), QString(),
                             QMessageBox::Ok, window);
    notice->setObjectName(QStringLiteral("failureNotice"));
    // A system dialog, not part of the window's own colour scheme.
    notice->setPalette(QApplication::palette());
    notice->setWindowModality(Qt::NonModal);
    return notice;
}

} // namespace

void runHandler(QWidget *window, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const CalcFailure &failure) {
        QMessageBox *notice = failureNotice(window);
        notice->setText(failure.message());
        if (notice->isVisible())
            notice->raise();
        else
            notice->show();
    }
}
