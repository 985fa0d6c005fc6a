// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QSvgRenderer;

// A picture box: a sunken frame showing a vector drawing at the top left of its
// inside, at its own size, so that it stays crisp on any screen. A drawing larger
// than the inside is shrunk to fit rather than cut. The drawing is loaded when
// the box is first painted.
class SvgPicture : public QFrame
{
    Q_OBJECT

public:
    explicit SvgPicture(const QString &resource, QWidget *parent = nullptr);

    QString resource() const { return m_resource; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    QSvgRenderer *m_renderer = nullptr;
};
