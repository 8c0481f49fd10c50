// The program's pictures: the committed images are what their drawings
// draw, the desktop's icon theme gets the logo in every size it asks for
// and as SVG, and the SVG image is the same picture as the PNG ones.
#include "icon_drawings.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace icons = quindle::icons;

// Compares the pictures in three places: the source tree, a fresh installation and the drawing
// code. The drawing code is the reference for the PNG files and for the rendered SVG.
class TestIcons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void committed_images_are_their_drawings_data();
    void committed_images_are_their_drawings();
    void theme_has_the_logo_in_every_size_data();
    void theme_has_the_logo_in_every_size();
    void svg_logo_is_the_png_logo();

private:
    // Made in initTestCase and kept for the whole run, as later tests read from it; the folder is
    // deleted along with this object.
    std::unique_ptr<QTemporaryDir> installed_;
};

namespace {

constexpr char app_id[] = "org.quindle.decoder";
// The icons in the source tree, not the installed ones, which are looked up under installed_.
const QString theme_folder = QStringLiteral(QUINDLE_SOURCE_DIR "/packaging/icons/hicolor");

// Brings images to one pixel format before they are compared, as a loaded PNG and a fresh drawing
// may differ in theirs. Premultiplying also makes fully transparent pixels equal, whatever colour
// they carried.
QImage comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The largest difference of one channel of one pixel, or -1 when the sizes differ.
int largest_difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = comparable(a), y = comparable(b);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            // The shifts pick blue, green, red and alpha in turn. The values are made int before
            // subtracting, since 3 - 5 in unsigned arithmetic would wrap to a huge number.
            for (const int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    }
    return largest;
}

// Reads the path data the logo's SVG is written in: M, L, C and Z with
// absolute coordinates.
QPainterPath parse_path(const QString& data)
{
    QPainterPath path;
    // Separators match nothing and drop out: "M1,2L3 4Z" gives M, 1, 2, L, 3, 4, Z. An unsupported
    // letter drops out too, but its number is then met where a command is due: "M0 0H5" stops at
    // the 5 and gives an empty path.
    static const QRegularExpression token(QStringLiteral("[MLCZ]|-?[0-9.]+"));
    QStringList tokens;
    for (const auto& match : token.globalMatch(data))
        tokens << match.captured();
    qsizetype i = 0;
    // Takes the next two tokens and moves past them. Past the end of the list value() gives an
    // empty string, which reads as 0, so data cut short does not index out of range.
    const auto point = [&] {
        const QPointF p(tokens.value(i).toDouble(), tokens.value(i + 1).toDouble());
        i += 2;
        return p;
    };
    while (i < tokens.size()) {
        const QString command = tokens[i++];
        if (command == u"M") {
            path.moveTo(point());
        } else if (command == u"L") {
            path.lineTo(point());
        } else if (command == u"C") {
            // Named first because each call to point() moves i: declarators are evaluated left to
            // right, whereas the order of function arguments is not fixed.
            const QPointF c1 = point(), c2 = point(), end = point();
            path.cubicTo(c1, c2, end);
        } else if (command == u"Z") {
            path.closeSubpath();
        } else {
            // The empty path is the sign of failure that render_svg looks for.
            return {};
        }
    }
    return path;
}

// Draws the SVG image as a browser would, for the few things the logo's uses.
QImage render_svg(const QByteArray& svg, int side, QString* problem)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QXmlStreamReader reader(svg);
    // atEnd() is also true after a parse error, so the loop ends on broken XML and the error is
    // picked up below it.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // A missing attribute reads as an empty string. The comparisons below then fall to flat
        // caps, miter joins and the winding fill, which are SVG's own defaults.
        const auto a = [&](const char* name) { return attributes.value(QLatin1String(name)).toString(); };
        if (reader.name() == u"svg") {
            const QStringList box = a("viewBox").split(u' ');
            // The box is only scaled, never moved, so an origin other than 0 0 would put the
            // drawing in the wrong place.
            if (box.size() != 4 || box[0] != u"0" || box[1] != u"0") {
                *problem = u"no view box from 0 0"_qs;
                return {};
            }
            // Maps the view box onto the image: a box 64 units wide drawn 16 pixels wide scales by
            // 0.25. The svg element comes before its paths, so the scale is set by the time they
            // are drawn.
            painter.scale(side / box[2].toDouble(), side / box[3].toDouble());
        } else if (reader.name() == u"path") {
            QPainterPath path = parse_path(a("d"));
            if (path.isEmpty()) {
                *problem = u"path data not understood"_qs;
                return {};
            }
            // A path is either stroked or filled here. Pen and brush are both set each time, as
            // the painter keeps them from the path before.
            if (a("fill") == u"none") {
                painter.setPen(QPen(QColor(a("stroke")),
                                    a("stroke-width").toDouble(), Qt::SolidLine,
                                    a("stroke-linecap") == u"round" ? Qt::RoundCap : Qt::FlatCap,
                                    a("stroke-linejoin") == u"round" ? Qt::RoundJoin : Qt::MiterJoin));
                painter.setBrush(Qt::NoBrush);
            } else {
                path.setFillRule(a("fill-rule") == u"evenodd" ? Qt::OddEvenFill : Qt::WindingFill);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(a("fill")));
            }
            painter.drawPath(path);
        }
    }
    if (reader.hasError())
        *problem = u"not well-formed: "_qs + reader.errorString();
    return image;
}

} // namespace

// QtTest runs this before the other tests, and a failure here keeps them from running, so they can
// rely on the installed files.
void TestIcons::initTestCase()
{
    // Installed as the package installs it, into a prefix of the test's own.
    installed_ = std::make_unique<QTemporaryDir>();
    QVERIFY(installed_->isValid());
    QProcess install;
    // Puts error output together with normal output, so that the failure message below shows both.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QUINDLE_CMAKE),
                  {u"--install"_qs, QStringLiteral(QUINDLE_BUILD_DIR), u"--prefix"_qs, installed_->path()});
    // Waits up to two minutes; false also covers a program that could not be started.
    QVERIFY(install.waitForFinished(120000));
    // The exit code means something only after a normal exit, so the status is asked first.
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestIcons::committed_images_are_their_drawings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QImage>("drawn");
    for (const QString& name : icons::picture_names())
        QTest::newRow(qPrintable(name)) << QStringLiteral(QUINDLE_ICONS "/") + name << icons::draw_picture(name);
    // The side goes into the path twice: 48 would give 48x48/apps/ and the application's name.
    for (const int side : icons::desktop_icon_sizes) {
        QTest::addRow("theme %dx%d", side, side)
            << QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme_folder).arg(side).arg(QLatin1String(app_id))
            << icons::draw_logo(side);
    }
}

void TestIcons::committed_images_are_their_drawings()
{
    QFETCH(QString, path);
    QFETCH(QImage, drawn);
    const QImage committed(path);
    // Checked first so that a missing or unreadable file is reported as such and not as a
    // difference in pixels.
    QVERIFY2(!committed.isNull(), "no image there");
    QCOMPARE(comparable(committed), comparable(drawn));
}

void TestIcons::theme_has_the_logo_in_every_size_data()
{
    QTest::addColumn<int>("side");
    for (const int side : icons::desktop_icon_sizes)
        QTest::addRow("%dx%d", side, side) << side;
    // Side 0 is no real size; it marks the SVG row for the test.
    QTest::newRow("scalable") << 0;
}

void TestIcons::theme_has_the_logo_in_every_size()
{
    QFETCH(int, side);
    const QString theme = installed_->filePath(u"share/icons/hicolor/"_qs);
    if (side == 0) {
        QFile svg(theme + QStringLiteral("scalable/apps/%1.svg").arg(QLatin1String(app_id)));
        QVERIFY2(svg.open(QIODevice::ReadOnly), "no scalable logo installed");
        // The bytes must match exactly, unlike the pixel comparison for the PNG sizes, so even a
        // change of spacing in the SVG text fails.
        QCOMPARE(svg.readAll(), icons::logo_svg());
        return;
    }
    const QImage image(theme + QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(QLatin1String(app_id)));
    QVERIFY2(!image.isNull(), "no logo of that size installed");
    QCOMPARE(comparable(image), comparable(icons::draw_logo(side)));
}

void TestIcons::svg_logo_is_the_png_logo()
{
    // At every size, within the rounding of the written numbers.
    for (const int side : icons::desktop_icon_sizes) {
        QString problem;
        const QImage rendered = render_svg(icons::logo_svg(), side, &problem);
        // A problem leaves the picture empty or incomplete, so it is reported before the pixels
        // are compared.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const int difference = largest_difference(rendered, icons::draw_logo(side));
        // The lower bound matters: sizes that differ give -1, which would otherwise pass as at
        // most 2. Up to 2 steps of 255 a channel are allowed, where the PNG tests demand equality.
        QVERIFY2(difference >= 0 && difference <= 2,
                 qPrintable(u"%1x%1: a channel differs by %2"_qs.arg(side).arg(difference)));
    }
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
