// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The icon as desktops, Windows and macOS read it: drawn at each size, not
// scaled from one bitmap, and in containers that an independent reader accepts.
class tst_IconRender : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    QByteArray errors;

    int render(const QString &output, const QStringList &sizes)
    {
        QProcess process;
        process.start(QStringLiteral(ICONRENDER), QStringList{QStringLiteral(ICON_SVG), output} + sizes);
        const bool finished = process.waitForFinished(30000);
        errors = process.readAllStandardError();
        if (!finished || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    // A round icon: clear in the corners, solid in the middle.
    static QString drawingProblem(const QImage &image)
    {
        const int last = image.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            if (qAlpha(image.pixel(corner)) != 0)
                return u"corner (%1,%2) is not transparent"_s.arg(corner.x()).arg(corner.y());
        }
        if (qAlpha(image.pixel(image.width() / 2, image.height() / 2)) != 255)
            return u"the middle is not opaque"_s;
        return {};
    }

    static void checkContainer(const QString &path, const QByteArray &format, const QList<int> &sizes)
    {
        QImageReader reader(path, format);
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QCOMPARE(reader.imageCount(), sizes.size());
        QList<int> read;
        for (int index = 0; index < reader.imageCount(); ++index) {
            QVERIFY(reader.jumpToImage(index));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            const QString problem = drawingProblem(image);
            QVERIFY2(problem.isEmpty(), qPrintable(u"%1x%1: "_s.arg(image.width()) + problem));
            read << image.width();
        }
        std::sort(read.begin(), read.end());
        QCOMPARE(read, sizes);
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }
#ifdef HICOLOR_DIR
    void themeIcons_data();
    void themeIcons();
#endif
    void windowsIcon();
    void macIcon();
    void rawImage_data();
    void rawImage();
    void refusesWhatItsFormatCannotHold_data();
    void refusesWhatItsFormatCannotHold();
};

#ifdef HICOLOR_DIR
void tst_IconRender::themeIcons_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

// The PNG sizes that the hicolor theme of the build holds for the desktop.
void tst_IconRender::themeIcons()
{
    QFETCH(int, size);
    const QString path = u"%1/%2x%2/apps/%3.png"_s.arg(QStringLiteral(HICOLOR_DIR)).arg(size).arg(QStringLiteral(APP_ID));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    const QString problem = drawingProblem(image);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}
#endif

void tst_IconRender::windowsIcon()
{
    const QString path = folder.filePath(u"wyndlet.ico"_s);
    QVERIFY2(render(path, {u"16"_s, u"20"_s, u"24"_s, u"32"_s, u"40"_s, u"48"_s, u"64"_s, u"256"_s}) == 0, errors);
    checkContainer(path, "ico", {16, 20, 24, 32, 40, 48, 64, 256});
}

void tst_IconRender::macIcon()
{
    if (!QImageReader::supportedImageFormats().contains("icns"))
        QFAIL("Qt's icns reader is missing: install qt6-image-formats-plugins");
    const QString path = folder.filePath(u"wyndlet.icns"_s);
    QVERIFY2(render(path, {u"16"_s, u"32"_s, u"64"_s, u"128"_s, u"256"_s, u"512"_s, u"1024"_s}) == 0, errors);
    checkContainer(path, "icns", {16, 32, 64, 128, 256, 512, 1024});
}

void tst_IconRender::rawImage_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 48, 128})
        QTest::addRow("%dx%d", side, side) << side;
}

// The program's window icon: the same pixels as the PNG of that size, as
// premultiplied ARGB32 words row by row.
void tst_IconRender::rawImage()
{
    QFETCH(int, side);
    const QString size = QString::number(side);
    const QString rawPath = folder.filePath(size + u".argb32"_s);
    const QString pngPath = folder.filePath(size + u".png"_s);
    QVERIFY2(render(rawPath, {size}) == 0, errors);
    QVERIFY2(render(pngPath, {size}) == 0, errors);
    QFile file(rawPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    QCOMPARE(raw.size(), qsizetype(side) * side * 4);
    const QImage image(reinterpret_cast<const uchar *>(raw.constData()), side, side, side * 4,
                       QImage::Format_ARGB32_Premultiplied);
    const QString problem = drawingProblem(image);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), QImage(pngPath).convertToFormat(QImage::Format_ARGB32));
}

void tst_IconRender::refusesWhatItsFormatCannotHold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QString>("reason");
    QTest::addRow("two sizes in a PNG") << u"two.png"_s << QStringList{u"16"_s, u"32"_s} << u"one size"_s;
    QTest::addRow("ico over 256") << u"big.ico"_s << QStringList{u"16"_s, u"512"_s} << u"over 256x256"_s;
    QTest::addRow("two sizes in a raw image") << u"two.argb32"_s << QStringList{u"16"_s, u"32"_s} << u"one size"_s;
    QTest::addRow("size icns lacks") << u"odd.icns"_s << QStringList{u"48"_s} << u"no 48x48"_s;
    QTest::addRow("unknown format") << u"icon.bmp"_s << QStringList{u"16"_s} << u"unknown icon format"_s;
    QTest::addRow("no size") << u"none.png"_s << QStringList{} << u"usage"_s;
    QTest::addRow("not a number") << u"word.png"_s << QStringList{u"large"_s} << u"not an icon size"_s;
}

void tst_IconRender::refusesWhatItsFormatCannotHold()
{
    QFETCH(QString, file);
    QFETCH(QStringList, sizes);
    QFETCH(QString, reason);
    const QString path = folder.filePath(file);
    QCOMPARE_NE(render(path, sizes), 0);
    QVERIFY2(QString::fromLocal8Bit(errors).contains(reason), errors);
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(tst_IconRender)
#include "tst_iconrender.moc"
