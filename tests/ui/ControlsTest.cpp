// SPDX-License-Identifier: GPL-3.0-or-later
// The small controls: label clicks, check box change reports, hints, pictures and fonts.
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "tests/support/TestMain.h"
#include "ui/Fonts.h"
#include "ui/Hints.h"
#include "ui/Label.h"
#include "ui/Picture.h"

namespace {

enum class BoxChange { UserClick, SetTrue, SetFalse };

// The target is filled with this colour before drawing, so a pixel that still holds it afterwards
// was left unpainted by the picture.
constexpr QRgb Fill = 0xff102030;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;

// 5 x 4, white background (bottom-left), with red and blue pixels and one more white one
// inside the drawing.
QImage SampleImage() {
  // Format_RGB32 makes pixel() return values that compare directly with the QRgb constants above.
  QImage image(5, 4, QImage::Format_RGB32);
  // Every pixel not set below stays white, which is the colour the transparent rows expect to be
  // left unpainted.
  image.fill(White);
  // The painted pixels are red at (1, 1) and (3, 1) and blue at (2, 1) and (3, 2); the clipped
  // rows of the background test read two of these.
  image.setPixel(1, 1, Red);
  image.setPixel(2, 1, Blue);
  image.setPixel(3, 1, Red);
  image.setPixel(3, 2, Blue);
  return image;
}

// With empty render flags Qt draws no window background and no children, so only what the picture
// paints itself covers the Fill.
QImage Render(ui::Picture& picture) {
  QImage target(picture.size(), QImage::Format_RGB32);
  target.fill(Fill);
  picture.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
  return target;
}

// Reports whether a tool tip is on screen after a tool tip help event at the widget's centre.
bool ShowsHintOn(QWidget* widget) {
  QToolTip::hideText();  // fades out, so wait until it is gone
  // If the earlier tip has not gone after 2000 ms, this returns true without sending the event,
  // because a tip is already showing; waiting first keeps a stale tip from passing for a new one.
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) return true;
  const QPoint centre = widget->rect().center();
  // The tip is placed by the global position, so both the local and the mapped screen position are
  // given.
  QHelpEvent event(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
  QApplication::sendEvent(widget, &event);
  return QToolTip::isVisible();
}

}  // namespace

// Registering the enum lets it be a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(BoxChange)

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void labelReportsLeftClicksInside_data();
  void labelReportsLeftClicksInside();
  void checkBoxReportsEveryChangeOfState_data();
  void checkBoxReportsEveryChangeOfState();
  void hintsShowOnControlsButNeverOnLabels();
  void pictureIsCentredTruncatingTowardZero_data();
  void pictureIsCentredTruncatingTowardZero();
  void pictureLeavesBackgroundPixelsUnpainted_data();
  void pictureLeavesBackgroundPixelsUnpainted();
  void windowsFontMapsToAnInstalledSansSerif();
};

// The press is always at (5, 10), the centre of the 11 x 20 label, and x = 30 lies past its right
// edge, so only a left press released inside counts as one click.
void ControlsTest::labelReportsLeftClicksInside_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QPoint>("releaseAt");  // the press is at the centre
  QTest::addColumn<int>("clicks");
  QTest::newRow("left click") << int(Qt::LeftButton) << QPoint(5, 10) << 1;
  QTest::newRow("right click") << int(Qt::RightButton) << QPoint(5, 10) << 0;
  QTest::newRow("left press, released outside") << int(Qt::LeftButton) << QPoint(30, 10) << 0;
}

void ControlsTest::labelReportsLeftClicksInside() {
  QFETCH(int, button);
  QFETCH(QPoint, releaseAt);
  QFETCH(int, clicks);
  ui::Label label;
  label.setText(QStringLiteral("3"));
  // This geometry puts the centre at (5, 10), which is where the press in every row lands.
  label.setGeometry(0, 0, 11, 20);
  int runs = 0;
  // The counter records each Click the label emits; every row expects either 0 or 1.
  connect(&label, &ui::Label::Click, [&runs] { ++runs; });
  QTest::mousePress(&label, Qt::MouseButton(button), {}, QPoint(5, 10));
  QTest::mouseRelease(&label, Qt::MouseButton(button), {}, releaseAt);
  QCOMPARE(runs, clicks);
}

// A platform assumption, not our code: the rack boxes are Qt's own QCheckBox, and the main
// window's handlers rely on its toggled signal reporting exactly these changes of state.
void ControlsTest::checkBoxReportsEveryChangeOfState_data() {
  // A row reports nothing when the state does not change, and a disabled box still reports a
  // change made from code, because being disabled only blocks user input.
  QTest::addColumn<bool>("checkedBefore");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<BoxChange>("change");
  QTest::addColumn<bool>("checkedAfter");
  QTest::addColumn<int>("reports");
  QTest::newRow("user click checks") << false << true << BoxChange::UserClick << true << 1;
  QTest::newRow("user click unchecks") << true << true << BoxChange::UserClick << false << 1;
  QTest::newRow("user click on a disabled box does nothing")
      << false << false << BoxChange::UserClick << false << 0;
  QTest::newRow("program checks") << false << true << BoxChange::SetTrue << true << 1;
  QTest::newRow("program unchecks") << true << true << BoxChange::SetFalse << false << 1;
  QTest::newRow("program sets a disabled box") << false << false << BoxChange::SetTrue << true << 1;
  QTest::newRow("program sets the state it has") << true << true << BoxChange::SetTrue << true << 0;
  QTest::newRow("program clears the state it has")
      << false << true << BoxChange::SetFalse << false << 0;
}

void ControlsTest::checkBoxReportsEveryChangeOfState() {
  QFETCH(bool, checkedBefore);
  QFETCH(bool, enabled);
  QFETCH(BoxChange, change);
  QFETCH(bool, checkedAfter);
  QFETCH(int, reports);
  QCheckBox box;
  // mouseClick without a position clicks the widget's centre, (8, 8) here, which is inside the
  // box.
  box.resize(17, 17);
  // The state is set before the slot is connected, so setting it up is never counted as a report.
  box.setChecked(checkedBefore);
  box.setEnabled(enabled);
  int runs = 0;
  // The seen state starts at checkedBefore, so a row with no report still compares equal to
  // checkedAfter.
  bool stateSeen = checkedBefore;
  connect(&box, &QCheckBox::toggled, [&](bool checked) {
    ++runs;
    stateSeen = checked;
  });
  // A disabled widget ignores the mouse, so the disabled row gets no toggle.
  if (change == BoxChange::UserClick) QTest::mouseClick(&box, Qt::LeftButton);
  if (change == BoxChange::SetTrue) box.setChecked(true);
  if (change == BoxChange::SetFalse) box.setChecked(false);
  QCOMPARE(box.isChecked(), checkedAfter);
  QCOMPARE(runs, reports);
  QCOMPARE(stateSeen, checkedAfter);
}

void ControlsTest::hintsShowOnControlsButNeverOnLabels() {
  QWidget window;
  QPushButton button(QStringLiteral("Read"), &window);
  // Controls take their hint through ui::SetHint, while the label further down uses its own
  // SetHint member.
  ui::SetHint(&button, QStringLiteral("Click for read weapons load data from quorix4.wld"));
  ui::Label label(&window);
  label.setText(QStringLiteral("1"));
  // The label is placed at x = 100 so that its centre lies clear of the button.
  label.setGeometry(100, 0, 11, 20);
  label.SetHint(QStringLiteral("Click for activate pylons"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QVERIFY(ShowsHintOn(&button));
  QCOMPARE(QToolTip::text(), QStringLiteral("Click for read weapons load data from quorix4.wld"));
  // ui::SetHint must set both the tip's display time and the style's wake-up delay on the button.
  QCOMPARE(button.toolTipDuration(), ui::HintHideMs);
  QCOMPARE(button.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &button),
           ui::HintPauseMs);

  // The label keeps its hint text, yet a help event on it shows no tip.
  QVERIFY(!ShowsHintOn(&label));
  QCOMPARE(label.Hint(), QStringLiteral("Click for activate pylons"));
  // The tip is hidden so that none outlives this test.
  QToolTip::hideText();
}

void ControlsTest::pictureIsCentredTruncatingTowardZero_data() {
  QTest::addColumn<QSize>("area");
  QTest::addColumn<QSize>("image");
  QTest::addColumn<QPoint>("offset");
  // The offset is (area − image) / 2, truncated toward zero: (433 − 423) / 2 = 5; (617 − 624) / 2
  // = −3.5 gives −3; (65 − 67) / 2 = −1; (10 − 3) / 2 = 3.5 gives 3.
  QTest::newRow("aircraft in its area") << QSize(433, 169) << QSize(423, 169) << QPoint(5, 0);
  QTest::newRow("banner larger than its area")
      << QSize(617, 65) << QSize(624, 67) << QPoint(-3, -1);
  QTest::newRow("odd difference rounds down") << QSize(10, 10) << QSize(3, 3) << QPoint(3, 3);
  QTest::newRow("same size") << QSize(4, 4) << QSize(4, 4) << QPoint(0, 0);
}

void ControlsTest::pictureIsCentredTruncatingTowardZero() {
  QFETCH(QSize, area);
  QFETCH(QSize, image);
  QFETCH(QPoint, offset);
  ui::Picture picture;
  picture.resize(area);
  QImage content(image, QImage::Format_RGB32);
  content.fill(Red);
  // The flag is false, so the picture is opaque and every image pixel is drawn, red here.
  picture.SetImage(content, false);
  QCOMPARE(picture.Offset(), offset);
  // The drawing lands where Offset() says: the area's top-left pixel is the image's
  // pixel at -offset when clipped, or the fill when not reached.
  const QImage shown = Render(picture);
  // The offset is clamped at 0, so this reads the first area pixel the image covers, at the offset
  // or at the edge when the image is clipped.
  QCOMPARE(shown.pixel(qMax(offset.x(), 0), qMax(offset.y(), 0)), Red);
  // A positive offset leaves a gap before the image, and the pixel just left of it must still hold
  // the Fill.
  if (offset.x() > 0) QCOMPARE(shown.pixel(offset.x() - 1, qMax(offset.y(), 0)), Fill);
}

void ControlsTest::pictureLeavesBackgroundPixelsUnpainted_data() {
  QTest::addColumn<bool>("transparent");
  QTest::addColumn<QSize>("area");
  QTest::addColumn<QPoint>("areaPixel");
  QTest::addColumn<QRgb>("expected");
  // The sample is 5 x 4; in a 9 x 6 area it sits at (2, 1), in a 3 x 2 area at (-1, -1).
  QTest::newRow("transparent: red pixel painted") << true << QSize(9, 6) << QPoint(3, 2) << Red;
  QTest::newRow("transparent: blue pixel painted") << true << QSize(9, 6) << QPoint(5, 3) << Blue;
  QTest::newRow("transparent: white background left")
      << true << QSize(9, 6) << QPoint(2, 1) << Fill;
  // Area (6, 4) is image pixel (4, 3), which is white and so left unpainted.
  QTest::newRow("transparent: white inside left") << true << QSize(9, 6) << QPoint(6, 4) << Fill;
  // Area (8, 5) lies beyond the image, which spans x 2 to 6 and y 1 to 4.
  QTest::newRow("transparent: outside the image left")
      << true << QSize(9, 6) << QPoint(8, 5) << Fill;
  // When opaque, white pixels are drawn as well.
  QTest::newRow("opaque: white painted") << false << QSize(9, 6) << QPoint(2, 1) << White;
  QTest::newRow("opaque: red painted") << false << QSize(9, 6) << QPoint(3, 2) << Red;
  QTest::newRow("clipped: image pixel (1, 1) at the corner")
      << true << QSize(3, 2) << QPoint(0, 0) << Red;
  QTest::newRow("clipped: image pixel (3, 2) at the far corner")
      << true << QSize(3, 2) << QPoint(2, 1) << Blue;
}

void ControlsTest::pictureLeavesBackgroundPixelsUnpainted() {
  QFETCH(bool, transparent);
  QFETCH(QSize, area);
  QFETCH(QPoint, areaPixel);
  QFETCH(QRgb, expected);
  ui::Picture picture;
  picture.resize(area);
  // The transparent flag decides whether the white pixels are painted or left alone.
  picture.SetImage(SampleImage(), transparent);
  QCOMPARE(Render(picture).pixel(areaPixel), expected);
}

// What a font asked for as "MS Sans Serif" ends at, by Qt's own look-up and its substitutes, is
// the family the windows' fonts name directly, unless that is a bitmap font (Windows' own
// "MS Sans Serif"), which they pass over; 8 points has a character height of 11 pixels; and
// the bold font by cell height is the one a search through every size finds: the smallest
// size whose cell misses the least.
void ControlsTest::windowsFontMapsToAnInstalledSansSerif() {
  // These are the families an 8-point font may resolve to.
  const QStringList sansSerif{QStringLiteral("MS Sans Serif"),
                              QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Liberation Sans")};
  // This is the family Qt's own lookup and substitutes give for the name.
  const QString asked = QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family();
  // A scalable result must be the family used; a bitmap result must be passed over.
  if (QFontDatabase::isSmoothlyScalable(asked))
    QCOMPARE(ui::WindowsFontFamily(), asked);
  else
    QVERIFY2(ui::WindowsFontFamily() != asked, qPrintable(asked));
  const QFontInfo eightPoints(ui::WindowsFont(8));
  QVERIFY2(sansSerif.contains(eightPoints.family()), qPrintable(eightPoints.family()));
  QCOMPARE(eightPoints.pointSize(), 8);
  QCOMPARE(eightPoints.pixelSize(), 11);

  const QFontInfo sixteenPixels(ui::WindowsFontByCharHeight(16));
  QCOMPARE(sixteenPixels.pixelSize(), 16);

  const QFont labelFont = ui::WindowsFontByCellHeight(20, true);
  const QFontMetrics metrics(labelFont);
  QVERIFY(labelFont.bold());
  // The cell height, ascent plus descent, may miss 20 by at most one pixel.
  QVERIFY2(qAbs(metrics.ascent() + metrics.descent() - 20) <= 1,
           qPrintable(QString::number(metrics.ascent() + metrics.descent())));
  // A brute-force search over sizes 1 to 40; the strict < keeps the smallest size when misses tie,
  // and 1000 is larger than any miss.
  int searched = 1;
  int leastMiss = 1000;
  for (int size = 1; size <= 40; ++size) {
    QFont font(ui::WindowsFontFamily());
    font.setBold(true);
    font.setPixelSize(size);
    const QFontMetrics sized(font);
    const int miss = qAbs(sized.ascent() + sized.descent() - 20);
    if (miss < leastMiss) {
      leastMiss = miss;
      searched = size;
    }
  }
  // WindowsFontByCellHeight must pick exactly the size this search finds.
  QCOMPARE(labelFont.pixelSize(), searched);
}

QWL_TEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
