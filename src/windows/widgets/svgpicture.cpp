// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString &resource, QWidget *parent)
    : QFrame(parent), m_resource(resource)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void SvgPicture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_renderer)
        m_renderer = new QSvgRenderer(m_resource, this);

    const QRectF inside = contentsRect();
    QSizeF size = m_renderer->defaultSize();
    if (size.width() > inside.width() || size.height() > inside.height())
        size.scale(inside.size(), Qt::KeepAspectRatio);

    QPainter painter(this);
    painter.setClipRect(inside);
    m_renderer->render(&painter, QRectF(inside.topLeft(), size));
}
