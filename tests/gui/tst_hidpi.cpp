// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures on a screen scaled by 2 or 1.5 (QT_SCALE_FACTOR): the main window, grabbed
// at its device pixels, shows the aircraft and the banner exactly as rendered for that
// ratio from their SVG sources, in their usual place, with the aircraft's white background
// left unpainted; the rest of the window keeps its layout in window coordinates.
#include <QTest>
#include <cmath>
#include <optional>

#include "tests/support/Editor.h"
#include "tests/support/TestMain.h"
#include "ui/Picture.h"

namespace {

/** a committed render of app/images: `name` at `ratio` ("aircraft", 2 -> aircraft@2x.png) */
QImage Render(const QString& name, qreal ratio) {
  const QString suffix = ratio == 1 ? QString() : QString("@%1x").arg(ratio);
  return QImage(QStringLiteral(QWL_IMAGES_DIR "/") + name + suffix + ".png")
      .convertToFormat(QImage::Format_RGB32);
}

/** how many pixels two images of one size differ in */
int Differences(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

/** the device pixels an image whose corner falls on `origin` may be drawn from */
QList<QPoint> Around(QPointF origin) {
  QList<QPoint> starts;
  for (int x : {int(std::floor(origin.x())), int(std::ceil(origin.x()))})
    for (int y : {int(std::floor(origin.y())), int(std::ceil(origin.y()))})
      if (!starts.contains(QPoint(x, y))) starts << QPoint(x, y);
  return starts;
}

struct Comparison {
  int Compared = 0;
  QString FirstDifference;  // empty: every compared pixel is as expected
};

/**
 * The grab against the render drawn from `start`, at the pixels `inView` lets through: a
 * pixel of the render's `background` colour must show the window's colour, any other
 * pixel itself.
 */
template <typename InView>
Comparison Compare(const QImage& shot, const QImage& render, QPoint start, InView inView,
                   std::optional<QRgb> background, QRgb window) {
  Comparison result;
  for (int y = 0; y < render.height(); ++y) {
    for (int x = 0; x < render.width(); ++x) {
      const QPoint at = start + QPoint(x, y);
      if (!inView(at)) continue;
      ++result.Compared;
      const QRgb pixel = render.pixel(x, y);
      const QRgb expected = background && pixel == *background ? window : pixel;
      if (shot.pixel(at) == expected || !result.FirstDifference.isEmpty()) continue;
      result.FirstDifference = QString("render pixel %1,%2 shows as #%3, not #%4")
                                   .arg(x)
                                   .arg(y)
                                   .arg(shot.pixel(at) & 0xffffff, 6, 16, QChar('0'))
                                   .arg(expected & 0xffffff, 6, 16, QChar('0'));
    }
  }
  return result;
}

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void artworkIsNotTheOneTimesImageScaledUp_data();
  void artworkIsNotTheOneTimesImageScaledUp();
  void picturesAreDrawnFromTheirRender_data();
  void picturesAreDrawnFromTheirRender();

 private:
  qreal ratio_ = 1;
};

void HiDpiTest::initTestCase() {
  testsupport::Editor editor;
  editor.Start({});
  ratio_ = editor.Form1().devicePixelRatioF();
  // Run without a scale, the test would compare the 1x image with itself.
  const qreal asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
  QVERIFY2(asked == 2 || asked == 1.5, "run with QT_SCALE_FACTOR=2 or 1.5");
  QCOMPARE(ratio_, asked);
}

void HiDpiTest::artworkIsNotTheOneTimesImageScaledUp_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("aircraft") << "aircraft";
  QTest::newRow("banner") << "banner";
}

// Otherwise the grab below could not tell the render from the 1x image blurred up.
void HiDpiTest::artworkIsNotTheOneTimesImageScaledUp() {
  QFETCH(QString, name);
  const QImage render = Render(name, ratio_);
  const QImage plain = Render(name, 1);
  QCOMPARE(render.size(), plain.size() * ratio_);
  for (Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
    const QImage scaledUp = plain.scaled(render.size(), Qt::IgnoreAspectRatio, mode);
    QVERIFY2(Differences(render, scaledUp) > render.width(), qPrintable(name));
  }
}

void HiDpiTest::picturesAreDrawnFromTheirRender_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("transparent");
  QTest::newRow("Image1 aircraft, background left unpainted") << "Image1"
                                                              << "aircraft" << true;
  QTest::newRow("Image2 banner, clipped at the edges") << "Image2"
                                                       << "banner" << false;
}

void HiDpiTest::picturesAreDrawnFromTheirRender() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(bool, transparent);
  testsupport::Editor editor;
  editor.Start({});
  TForm1& form = editor.Form1();
  auto* picture = form.findChild<ui::Picture*>(control);
  QVERIFY(picture);
  const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shot.size(), QSize(613, 314) * ratio_);
  const QRgb window = form.palette().color(QPalette::Window).rgb();
  QVERIFY2(window != qRgb(255, 255, 255), "the check needs a background other than white");

  const QImage render = Render(name, ratio_);
  const QRgb background = render.pixel(0, render.height() - 1);
  const QRect area(picture->mapTo(&form, QPoint(0, 0)) * ratio_, picture->size() * ratio_);
  // In window coordinates the image stands where the 1x image stands. Where that place falls
  // between device pixels, the image is drawn at one of the pixels beside it.
  const QPointF origin = QPointF(picture->mapTo(&form, picture->Offset())) * ratio_;
  QString best;
  for (const QPoint& start : Around(origin)) {
    // A device pixel is in view when no control covers any part of it.
    const auto inView = [&](QPoint at) {
      const QPoint first(int(std::floor(at.x() / ratio_)), int(std::floor(at.y() / ratio_)));
      const QPoint last(int(std::ceil((at.x() + 1) / ratio_)) - 1,
                        int(std::ceil((at.y() + 1) / ratio_)) - 1);
      return area.intersected(shot.rect()).contains(at) && form.childAt(first) == picture &&
             form.childAt(last) == picture;
    };
    const Comparison comparison = Compare(shot, render, start, inView,
                                          transparent ? background : std::optional<QRgb>(), window);
    QVERIFY2(comparison.Compared > render.width() * render.height() / 2,
             qPrintable(QString::number(comparison.Compared)));
    if (comparison.FirstDifference.isEmpty()) return;
    best = comparison.FirstDifference;
  }
  QFAIL(qPrintable(best));
}

QWL_TEST_MAIN(HiDpiTest)
#include "tst_hidpi.moc"
