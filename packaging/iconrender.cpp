// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's SVG icon as the bitmaps that desktops ask for:
//
//   wyndlet_iconrender ICON.svg OUT.png SIZE          one square PNG
//   wyndlet_iconrender ICON.svg OUT.ico SIZE...       a Windows icon, one PNG image per size
//   wyndlet_iconrender ICON.svg OUT.icns SIZE...      a macOS icon, one PNG image per size
//   wyndlet_iconrender ICON.svg OUT.argb32 SIZE       one square image as raw premultiplied
//                                                     ARGB32 words, row by row, no header
//
// Both container formats accept PNG images, so the one PNG encoder of Qt is all
// that is needed and no outside icon tool has to be installed. The raw form is
// the program's own window icon, in the form Qt paints with: its pixmaps use it
// where it lies in the resources, with no SVG renderer, no image reader and no
// copy at start-up. Its words are in the byte order of the machine the tool is
// built for, which is the program's.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>

namespace {

QImage render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

QByteArray renderPng(QSvgRenderer &renderer, int size)
{
    const QImage image = render(renderer, size);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

template <typename T>
void append(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

template <typename T>
void appendBigEndian(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    qToBigEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

QByteArray renderArgb32(QSvgRenderer &renderer, int size)
{
    const QImage image = render(renderer, size);
    return QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
}

// ICONDIR, one ICONDIRENTRY per image, then the images; 256 is written as 0.
QByteArray ico(const QList<QByteArray> &pngs, const QList<int> &sizes)
{
    QByteArray bytes;
    append<quint16>(bytes, 0);
    append<quint16>(bytes, 1);
    append<quint16>(bytes, quint16(pngs.size()));
    quint32 offset = quint32(6 + 16 * pngs.size());
    for (qsizetype index = 0; index < pngs.size(); ++index) {
        const auto side = quint8(sizes[index] >= 256 ? 0 : sizes[index]);
        append<quint8>(bytes, side);
        append<quint8>(bytes, side);
        append<quint8>(bytes, 0);
        append<quint8>(bytes, 0);
        append<quint16>(bytes, 1);
        append<quint16>(bytes, 32);
        append<quint32>(bytes, quint32(pngs[index].size()));
        append<quint32>(bytes, offset);
        offset += quint32(pngs[index].size());
    }
    for (const QByteArray &png : pngs)
        bytes += png;
    return bytes;
}

// The icns element type of a PNG image of each pixel size.
const QMap<int, QByteArray> &icnsTypes()
{
    static const QMap<int, QByteArray> types = {
        {16, "icp4"}, {32, "icp5"}, {64, "icp6"}, {128, "ic07"},
        {256, "ic08"}, {512, "ic09"}, {1024, "ic10"},
    };
    return types;
}

QByteArray icns(const QList<QByteArray> &pngs, const QList<int> &sizes)
{
    QByteArray elements;
    for (qsizetype index = 0; index < pngs.size(); ++index) {
        elements += icnsTypes().value(sizes[index]);
        appendBigEndian<quint32>(elements, quint32(8 + pngs[index].size()));
        elements += pngs[index];
    }
    QByteArray bytes("icns");
    appendBigEndian<quint32>(bytes, quint32(8 + elements.size()));
    return bytes + elements;
}

int fail(const QString &message)
{
    QTextStream(stderr) << "wyndlet_iconrender: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A build machine has no display; the offscreen platform is enough to draw.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() < 3)
        return fail(QStringLiteral("usage: wyndlet_iconrender ICON.svg OUTPUT.{png,ico,icns,argb32} SIZE..."));
    const QString output = arguments[1];
    const QString kind = QFileInfo(output).suffix();
    QList<int> sizes;
    for (const QString &argument : arguments.mid(2)) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < 1 || size > 1024)
            return fail(QStringLiteral("not an icon size: ") + argument);
        if (kind == u"icns" && !icnsTypes().contains(size))
            return fail(QStringLiteral("an icns file has no %1x%1 image").arg(size));
        if (kind == u"ico" && size > 256)
            return fail(QStringLiteral("an ico file has no image over 256x256"));
        sizes << size;
    }
    if (kind == u"png" && sizes.size() != 1)
        return fail(QStringLiteral("a PNG file holds one size"));
    if (kind == u"argb32" && sizes.size() != 1)
        return fail(QStringLiteral("a raw ARGB32 file holds one size"));
    if (kind != u"png" && kind != u"ico" && kind != u"icns" && kind != u"argb32")
        return fail(QStringLiteral("unknown icon format: ") + output);

    QSvgRenderer renderer(arguments[0]);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read ") + arguments[0]);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QByteArray bytes;
    if (kind == u"argb32") {
        bytes = renderArgb32(renderer, sizes.first());
    } else {
        QList<QByteArray> pngs;
        for (const int size : std::as_const(sizes))
            pngs << renderPng(renderer, size);
        bytes = pngs.first();
        if (kind == u"ico")
            bytes = ico(pngs, sizes);
        else if (kind == u"icns")
            bytes = icns(pngs, sizes);
    }

    QDir().mkpath(QFileInfo(output).absolutePath());
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
