// The Windows and macOS icon files the build packs from the rendered bitmaps, compared with
// those bitmaps.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QtEndian>
#include <QtTest>

namespace {

// Every size the icon is drawn in, and the 256 px image of Windows' large icon views.
constexpr int IcoSizes[] = {16, 32, 48, 64, 96, 128, 256};
constexpr qsizetype IcnsHeaderSize = 8;

QImage Bitmap(int pixels)
{
    return QImage(QStringLiteral(CORVANE_ICON_DIR "/corvane-%1.png").arg(pixels))
        .convertToFormat(QImage::Format_ARGB32);
}

// Equal where it shows: colour only counts where a pixel is not fully transparent.
bool SamePicture(const QImage &a, const QImage &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) != qAlpha(q) || (qAlpha(p) != 0 && p != q)) {
                return false;
            }
        }
    }
    return true;
}

QByteArray ReadAll(const char *path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

} // namespace

class TestIconContainers : public QObject
{
    Q_OBJECT

private slots:
    void icoHoldsEverySize();
    void icnsHoldsThePngSlots_data();
    void icnsHoldsThePngSlots();
    void icnsEntriesSpanTheFile();
};

void TestIconContainers::icoHoldsEverySize()
{
    QImageReader reader(QString::fromUtf8(CORVANE_ICON_ICO), "ico");
    QCOMPARE(reader.imageCount(), int(std::size(IcoSizes)));

    QList<int> found;
    for (int index = 0; index < reader.imageCount(); ++index) {
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY2(SamePicture(image, Bitmap(image.width())),
                 qPrintable(QStringLiteral("%1 px entry").arg(image.width())));
        found.append(image.width());
    }
    std::sort(found.begin(), found.end());
    QCOMPARE(found, QList<int>(std::begin(IcoSizes), std::end(IcoSizes)));
}

void TestIconContainers::icnsHoldsThePngSlots_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("pixels");
    // Slots by pixel size: ic11 and ic12 are the double-density 16 and 32 point icons. The
    // format has no PNG slot for 48 and 96 pixels.
    QTest::newRow("icp4") << QByteArray("icp4") << 16;
    QTest::newRow("icp5") << QByteArray("icp5") << 32;
    QTest::newRow("ic11") << QByteArray("ic11") << 32;
    QTest::newRow("icp6") << QByteArray("icp6") << 64;
    QTest::newRow("ic12") << QByteArray("ic12") << 64;
    QTest::newRow("ic07") << QByteArray("ic07") << 128;
}

void TestIconContainers::icnsHoldsThePngSlots()
{
    QFETCH(QByteArray, type);
    QFETCH(int, pixels);
    const QByteArray file = ReadAll(CORVANE_ICON_ICNS);
    QVERIFY(file.startsWith("icns"));

    int matches = 0;
    for (qsizetype at = IcnsHeaderSize; at + IcnsHeaderSize <= file.size();) {
        const qsizetype length = qFromBigEndian<quint32>(file.constData() + at + 4);
        QVERIFY(length >= IcnsHeaderSize && at + length <= file.size());
        if (file.mid(at, 4) == type) {
            ++matches;
            const QByteArray png = file.mid(at + IcnsHeaderSize, length - IcnsHeaderSize);
            const QImage image
                = QImage::fromData(png, "png").convertToFormat(QImage::Format_ARGB32);
            QVERIFY(SamePicture(image, Bitmap(pixels)));
        }
        at += length;
    }
    QCOMPARE(matches, 1);
}

void TestIconContainers::icnsEntriesSpanTheFile()
{
    const QByteArray file = ReadAll(CORVANE_ICON_ICNS);
    QVERIFY(file.size() > IcnsHeaderSize);
    QCOMPARE(qsizetype(qFromBigEndian<quint32>(file.constData() + 4)), file.size());

    // macOS rejects the whole file if the entries do not add up to it exactly.
    QMap<QByteArray, int> types;
    qsizetype at = IcnsHeaderSize;
    while (at + IcnsHeaderSize <= file.size()) {
        const qsizetype length = qFromBigEndian<quint32>(file.constData() + at + 4);
        QVERIFY(length >= IcnsHeaderSize);
        ++types[file.mid(at, 4)];
        at += length;
    }
    QCOMPARE(at, file.size());
    QCOMPARE(types.size(), 6);
}

QTEST_MAIN(TestIconContainers)
#include "tst_icon_containers.moc"
