// SPDX-License-Identifier: GPL-3.0-or-later
// The two windows as they are built: every control's kind, place, caption, font, hint,
// state and spoken name, the windows' own properties, the focus order, the weapon list,
// the help text and the pictures, drawn as the user sees them.
#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <array>

#include "loadout/Catalogue.h"
#include "tests/support/Editor.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "ui/CheckListBox.h"
#include "ui/Fonts.h"
#include "ui/Label.h"
#include "ui/OpenDialog.h"
#include "ui/Picture.h"

namespace {

/** the font a control asks for: by points, by character height, or by cell height */
struct FontWanted {
  // A size field left at -1 is never compared, because controls() checks each size field only when
  // it is greater than zero.
  int Points = -1;
  int CharPixels = -1;
  int CellPixels = -1;
  // Unlike the size fields, Bold is always compared, so a row that leaves it false requires a font
  // that is not bold.
  bool Bold = false;
};

// Each helper fills exactly one size field and leaves the other two at -1. Only the cell-height
// form asks for bold, and the nine pylon number labels are the rows that use it.
FontWanted Points(int points) { return {points, -1, -1, false}; }
FontWanted CharPixels(int pixels) { return {-1, pixels, -1, false}; }
FontWanted BoldCellPixels(int pixels) { return {-1, -1, pixels, true}; }

/** one control as its window is built, before the show handler has run */
struct Control {
  // Window() resolves this value, and any string other than "Form1" selects Form2.
  QString Window;  // "Form1" or "Form2"
  QString Kind;    // the class
  // For example, Label10's {184, 24, 0, 0} has an empty size, so controls() compares only its
  // top-left corner.
  QRect Geometry;  // an empty size means: position only, the control sizes itself
  QString Text;
  FontWanted Font;
  QString ToolTip;
  QString KeptHint;    // a ui::Label's hint, kept but never shown
  // Whether this field is empty or not, controls() fails on an empty spoken name.
  QString SpokenName;  // what a screen reader says; empty: any non-empty name
};

// Expected on each of the nine pylon labels through KeptHint and read back with ui::Label::Hint.
// Those same rows expect an empty toolTip.
const QString LabelHint = QStringLiteral("Click for activate pylons");

// A misspelled window name is not rejected here: it silently selects the help window.
QWidget* Window(testsupport::Editor& editor, const QString& name) {
  if (name == "Form1") return &editor.Form1();
  return &editor.Form2();
}

// A widget without an accessible interface yields an empty string, and controls() treats that as a
// failure in both of its branches.
QString SpokenName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// Only labels and buttons have a caption. Every other kind yields an empty string, which is why
// the rows for pictures, the list and the memo expect "".
QString Caption(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

/** the direct children of `window` that Tab stops on, in focus-chain order */
QStringList TabStops(QWidget* window) {
  QStringList names;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
    if (w->parentWidget() == window && (w->focusPolicy() & Qt::TabFocus)) names << w->objectName();
  return names;
}

// For example, flags with CustomizeWindowHint and WindowMinimizeButtonHint but no
// WindowMaximizeButtonHint give false.
bool HasMaximizeButton(Qt::WindowFlags flags) {
  // Without CustomizeWindowHint the window manager gives the full set of buttons.
  return !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMaximizeButtonHint);
}

QColor PixelAt(const QImage& image, QPoint point) { return image.pixelColor(point); }

}  // namespace

// Without this registration, QTest::addColumn<Control> and QFETCH could not carry Control values
// through the data table.
Q_DECLARE_METATYPE(Control)

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void controls_data();
  void controls();
  void stackingFollowsCreationOrder();
  void mainWindowProperties();
  void helpWindowProperties();
  void windowsStandWhereTheyBelongWhenShown();
  void focusOrder();
  void weaponList();
  void helpText();
  void pictures_data();
  void pictures();
  void renderedMainWindowShowsThroughThePicturesBackground();
  void selectedGroupsPylonNumbersAreDrawnAsSelected();
};

// Button1 exists in both windows, so each row's tag carries a "main" or "help" prefix to stay
// unique. The row's Window field decides which window is searched.
void LayoutTest::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<Control>("control");

  const auto row = [](const QString& tag, const QString& name, const Control& control) {
    QTest::newRow(qPrintable(tag)) << name << control;
  };

  row("main Image1 aircraft picture", "Image1",
      {"Form1", "ui::Picture", {168, 8, 433, 169}, "", Points(8), "", "", ""});

  // This array is indexed by pylon minus one, so Label5, for example, is expected at x 376.
  const int labelLeft[] = {160, 208, 256, 304, 376, 440, 496, 544, 592};
  for (int pylon = 1; pylon <= 9; ++pylon) {
    const QString name = QString("Label%1").arg(pylon);
    row("main " + name + " pylon number", name,
        {"Form1",
         "ui::Label",
         {labelLeft[pylon - 1], 192, 11, 20},
         QString::number(pylon),
         BoldCellPixels(20),
         "",
         LabelHint,
         QString("Pylon %1").arg(pylon)});
  }

  // Label10 uses the position-only geometry, and its caption is a single space, not an empty
  // string.
  row("main Label10 selected weapon", "Label10",
      {"Form1", "ui::Label", {184, 24, 0, 0}, " ", CharPixels(16), "", "", ""});
  row("main Image2 banner", "Image2",
      {"Form1", "ui::Picture", {0, 248, 617, 65}, "", Points(8), "", "", ""});

  // The object name joins the pylon and the position. For example, {4, 2, 312, 128} becomes
  // "Pylon42" at (312, 128), spoken as "Pylon 4, rack 2". Pylons 1, 5 and 9 have one rack each,
  // and every other pylon has three.
  struct Rack {
    int Pylon, Position, Left, Top;
  };
  // The entries follow the same order that stackingFollowsCreationOrder and focusOrder expect.
  // controls() itself does not depend on this order.
  const Rack racks[] = {
      {2, 1, 200, 128}, {2, 3, 208, 144}, {2, 2, 216, 128}, {3, 1, 248, 128}, {3, 3, 256, 144},
      {3, 2, 264, 128}, {4, 1, 296, 128}, {4, 2, 312, 128}, {4, 3, 304, 144}, {1, 1, 160, 112},
      {5, 1, 376, 168}, {6, 1, 448, 128}, {6, 3, 440, 144}, {6, 2, 432, 128}, {7, 1, 504, 128},
      {7, 2, 488, 128}, {7, 3, 496, 144}, {8, 1, 552, 128}, {8, 2, 536, 128}, {8, 3, 544, 144},
      {9, 1, 592, 112},
  };
  for (const Rack& rack : racks) {
    const QString name = QString("Pylon%1%2").arg(rack.Pylon).arg(rack.Position);
    row("main " + name + " rack box", name,
        {"Form1",
         "QCheckBox",
         {rack.Left, rack.Top, 17, 17},
         "",
         Points(8),
         "",
         "",
         QString("Pylon %1, rack %2").arg(rack.Pylon).arg(rack.Position)});
  }

  // Tool tips are compared verbatim, including their spelling, so any change to a control's tool
  // tip must be copied here exactly.
  row("main Button1 Read", "Button1",
      {"Form1",
       "QPushButton",
       {160, 216, 89, 25},
       "Read",
       Points(8),
       "Click for read weapons load data from quorix4.wld",
       "",
       "Read"});
  // This is the only control with a tool tip that is not a button, and it also gets the 2500 ms
  // duration check.
  row("main CheckListBox1 weapon list", "CheckListBox1",
      {"Form1",
       "ui::CheckListBox",
       {8, 8, 137, 233},
       "",
       Points(8),
       "If You want add new weapon ccheck checkbox, for deleting weapon uncheck checkbox",
       "",
       "Weapons"});
  row("main Button2 Save", "Button2",
      {"Form1",
       "QPushButton",
       {520, 216, 89, 25},
       "Save",
       Points(8),
       "Clik if You want save changed data to quorix4.wld",
       "",
       "Save"});
  row("main Button3 Update", "Button3",
      {"Form1",
       "QPushButton",
       {336, 216, 89, 25},
       "Update",
       Points(8),
       "If you change number of racks on pylon, click Update",
       "",
       "Update"});

  // Memo1 is the only row without a spoken name of its own, so it just needs some non-empty
  // accessible name.
  row("help Memo1 text", "Memo1",
      {"Form2", "QPlainTextEdit", {8, 16, 273, 337}, "", Points(8), "", "", ""});
  row("help Button1 OK", "Button1",
      {"Form2", "QPushButton", {8, 360, 273, 25}, "OK", Points(8), "", "", "OK"});
}

void LayoutTest::controls() {
  QFETCH(QString, name);
  QFETCH(Control, control);
  testsupport::Editor editor;
  // findChild searches the whole subtree, so the next check is what ensures the control is a
  // direct child of its window.
  QWidget* widget = Window(editor, control.Window)->findChild<QWidget*>(name);
  QVERIFY2(widget, qPrintable(name));
  QCOMPARE(widget->parentWidget(), Window(editor, control.Window));

  // className gives the exact most-derived class with its namespace, so a subclass of the expected
  // kind fails this check.
  QCOMPARE(QString(widget->metaObject()->className()), control.Kind);
  if (control.Geometry.size().isEmpty())
    QCOMPARE(widget->pos(), control.Geometry.topLeft());
  else
    QCOMPARE(widget->geometry(), control.Geometry);
  QCOMPARE(Caption(widget), control.Text);

  const QFont font = widget->font();
  QCOMPARE(font.family(), ui::WindowsFontFamily());
  QCOMPARE(font.bold(), control.Font.Bold);
  if (control.Font.Points > 0) QCOMPARE(font.pointSize(), control.Font.Points);
  if (control.Font.CharPixels > 0) QCOMPARE(font.pixelSize(), control.Font.CharPixels);
  // The cell height is taken as ascent plus descent. For example, ascent 16 plus descent 5 gives
  // 21, which passes against 20, while 22 would fail.
  if (control.Font.CellPixels > 0) {
    const QFontMetrics metrics(font);
    // The nearest cell the installed font offers; a pixel either way.
    QVERIFY2(qAbs(metrics.ascent() + metrics.descent() - control.Font.CellPixels) <= 1,
             qPrintable(QString::number(metrics.ascent() + metrics.descent())));
  }

  QCOMPARE(widget->toolTip(), control.ToolTip);
  // The 2500 ms display time is required only of controls that have a tool tip.
  if (!control.ToolTip.isEmpty()) QCOMPARE(widget->toolTipDuration(), 2500);
  if (auto* label = qobject_cast<ui::Label*>(widget)) QCOMPARE(label->Hint(), control.KeptHint);

  QVERIFY(widget->isEnabled());
  // Only push buttons and check boxes reach this check, and they must all start unchecked.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) QVERIFY(!button->isChecked());

  const QString spoken = SpokenName(widget);
  if (control.SpokenName.isEmpty())
    QVERIFY2(!spoken.trimmed().isEmpty(), "every control needs a name a screen reader can say");
  else
    QCOMPARE(spoken, control.SpokenName);
}

// Later controls lie on top: the labels and rack boxes must stand over the aircraft picture.
void LayoutTest::stackingFollowsCreationOrder() {
  // children() keeps the order of creation. Unnamed children are skipped, so only named controls
  // take part in the comparison.
  testsupport::Editor editor;
  QStringList names;
  for (QObject* child : editor.Form1().children())
    if (!child->objectName().isEmpty()) names << child->objectName();

  QStringList expected{"Image1"};
  // Label10 sits among the pylon labels here, and all ten come after Image1, which keeps them
  // drawn above the picture.
  for (int pylon = 1; pylon <= 10; ++pylon) expected << QString("Label%1").arg(pylon);
  expected << "Image2";
  for (const char* box :
       {"Pylon21", "Pylon23", "Pylon22", "Pylon31", "Pylon33", "Pylon32", "Pylon41",
        "Pylon42", "Pylon43", "Pylon11", "Pylon51", "Pylon61", "Pylon63", "Pylon62",
        "Pylon71", "Pylon72", "Pylon73", "Pylon81", "Pylon82", "Pylon83", "Pylon91"})
    expected << box;
  // OpenDialog1 is created last. Its type is checked separately below, since the name list alone
  // does not show it.
  expected << "Button1"
           << "CheckListBox1"
           << "Button2"
           << "Button3"
           << "OpenDialog1";
  QCOMPARE(names, expected);
  QVERIFY(editor.Form1().findChild<ui::OpenDialog*>("OpenDialog1"));
}

void LayoutTest::mainWindowProperties() {
  testsupport::Editor editor;
  TForm1& form = editor.Form1();
  QVERIFY(form.isWindow());
  // The title goes through testsupport::ShownTitle instead of windowTitle(), unlike the help
  // window's check.
  QCOMPARE(testsupport::ShownTitle(form), QString("Quorix 4.0 - Weapon Loader"));
  QCOMPARE(form.pos(), QPoint(208, 169));
  QCOMPARE(form.size(), QSize(613, 314));
  // Minimum, maximum and current size are all equal, which fixes the window at 613 by 314 pixels.
  QCOMPARE(form.minimumSize(), QSize(613, 314));
  QCOMPARE(form.maximumSize(), QSize(613, 314));
  const Qt::WindowFlags flags = form.windowFlags();
  // The main window must keep its minimize button and system menu, but lose maximize.
  QVERIFY(!HasMaximizeButton(flags));
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QCOMPARE(form.font().family(), ui::WindowsFontFamily());
  QCOMPARE(form.font().pointSize(), 8);
  QVERIFY(!form.font().bold());
  // The family asked for is the one drawn, not a fall-back of the system's, and 8 points is
  // drawn with a character height of 11 pixels, not in a bitmap face of another size.
  const QFontInfo drawn(form.font());
  QCOMPARE(drawn.family(), ui::WindowsFontFamily());
  QCOMPARE(drawn.pixelSize(), 11);
}

void LayoutTest::helpWindowProperties() {
  testsupport::Editor editor;
  TForm2& form = editor.Form2();
  QVERIFY(form.isWindow());
  // The help window must still be hidden after construction, before Start runs.
  QVERIFY(!form.isVisible());
  QCOMPARE(form.windowTitle(), QString("Help"));
  QCOMPARE(form.pos(), QPoint(65, 67));
  // Minimum and maximum differ, so the help window can be resized, which matches its maximize
  // button.
  QVERIFY(form.minimumSize() != form.maximumSize());
  const Qt::WindowFlags flags = form.windowFlags();
  QVERIFY(HasMaximizeButton(flags));
  // The minimize button is required only when the flags customise the set of buttons.
  QVERIFY(!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMinimizeButtonHint));
  QCOMPARE(form.font().family(), ui::WindowsFontFamily());
  QCOMPARE(form.font().pointSize(), 8);

  // Nothing inside follows a resize.
  auto* memo = form.findChild<QWidget*>("Memo1");
  auto* ok = form.findChild<QWidget*>("Button1");
  // One resize is larger and one is smaller than the shown 298 by 419. Since the child geometries
  // do not move in either case, no layout may be attached to the help window.
  form.resize(500, 600);
  QCOMPARE(memo->geometry(), QRect(8, 16, 273, 337));
  QCOMPARE(ok->geometry(), QRect(8, 360, 273, 25));
  form.resize(200, 200);
  QCOMPARE(memo->geometry(), QRect(8, 16, 273, 337));
  QCOMPARE(ok->geometry(), QRect(8, 360, 273, 25));
}

// The offscreen platform draws no frames, so outer and client geometry coincide there.
void LayoutTest::windowsStandWhereTheyBelongWhenShown() {
  testsupport::Editor editor;
  // Start with an empty argument list runs the show handler. Waiting for Form2 to be exposed means
  // Start must show the help window as well.
  editor.Start({});
  QVERIFY(QTest::qWaitForWindowExposed(&editor.Form2()));
  QCOMPARE(editor.Form1().frameGeometry().topLeft(), QPoint(208, 169));
  QCOMPARE(editor.Form1().size(), QSize(613, 314));
  // On this platform the 298 by 419 size is both the client size and the outer size.
  QCOMPARE(editor.Form2().frameGeometry(), QRect(65, 67, 298, 419));
}

void LayoutTest::focusOrder() {
  testsupport::Editor editor;
  const QStringList expected{"Pylon21", "Pylon23", "Pylon22",       "Pylon31", "Pylon33",
                             "Pylon32", "Pylon41", "Pylon42",       "Pylon43", "Pylon11",
                             "Pylon51", "Pylon61", "Pylon63",       "Pylon62", "Pylon71",
                             "Pylon72", "Pylon73", "Pylon81",       "Pylon82", "Pylon83",
                             "Pylon91", "Button1", "CheckListBox1", "Button2", "Button3"};
  // Labels, pictures and OpenDialog1 are not in the expected list, so none of them may accept Tab
  // focus. The rack boxes come first, in creation order, and the buttons and list come after.
  QCOMPARE(TabStops(&editor.Form1()), expected);
}

// The list is not touched by the show handler; after start it is laid out as the user sees it.
void LayoutTest::weaponList() {
  testsupport::Editor editor;
  editor.Start({});
  ui::CheckListBox* list = editor.List();
  // Each item must carry the catalogue's text for its index, be checkable, and start unchecked.
  QCOMPARE(list->Count(), loadout::WeaponCount);
  for (int index = 0; index < loadout::WeaponCount; ++index) {
    QCOMPARE(list->item(index)->text(), QString::fromStdString(loadout::WeaponText(index)));
    QVERIFY(list->item(index)->flags() & Qt::ItemIsUserCheckable);
    QVERIFY2(!list->Checked(index), qPrintable(QString::number(index)));
  }
  // An ItemIndex of -1 means no row is current after Start.
  QCOMPARE(list->ItemIndex(), -1);
  const QRect first = list->visualItemRect(list->item(0));
  const QRect second = list->visualItemRect(list->item(1));
  // Rows are 13 pixels tall and their tops are 13 pixels apart, so the rows abut with no spacing
  // between them.
  QCOMPARE(first.height(), 13);
  QCOMPARE(second.height(), 13);
  QCOMPARE(second.top() - first.top(), 13);
}

void LayoutTest::helpText() {
  testsupport::Editor editor;
  auto* memo = editor.Form2().findChild<QPlainTextEdit*>("Memo1");
  QVERIFY(memo);
  QVERIFY(memo->isReadOnly());
  QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The memo's base colour must equal the window colour of the palette that QApplication holds for
  // QMenu.
  QCOMPARE(memo->palette().color(QPalette::Base),
           QApplication::palette("QMenu").color(QPalette::Window));

  const QStringList fixed{
      "QUORIX 4.0 Weapon Loader v1.0",
      "",
      "Short introduction",
      "",
      "In OpenFile window, select quorix4.wld file. Click ",
      "\"Open\"  and than \"Read\" button. On the left side is ",
      "Weapons list. If You check box, right weapon will be ",
      "add to selected pylon. To select pylon, click on ",
      "number ",
      "below pylons. After changing number of racks on ",
      "pylon, ",
      "You must click Update. Update only updates data in ",
      "memory. If you want Save all information to ",
      "quorix4.wld, ",
      "click Save button.",
      "",
      // Where the notices are read again, a paragraph the classic text did not have.
      "Each command says what it did in a notice over ",
      "the banner at the bottom of the window. To read ",
      "the latest notices again, point at the banner.",
      "",
      "Thats all.",
      "",
      "Sorry for my english.",
      "",
  };
  QStringList lines;
  // Each text block is one paragraph. Trailing spaces are kept, so lines such as "number " must
  // match exactly, spaces included.
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
    lines << block.text();
  // 28 lines: the 24 fixed lines, a project line, a blank line and two contact lines.
  QCOMPARE(lines.size(), 28);
  QCOMPARE(lines.mid(0, 24), fixed);
  // The project line is checked only for being non-blank, so its wording can change freely.
  QVERIFY2(!lines[24].trimmed().isEmpty(), "line 25 names the project");
  QCOMPARE(lines[25], QString());
  // The contact lines are checked only by shape. The host must lie under the one domain in the
  // pattern, with any subdomain allowed, and the web line's scheme and path are optional.
  const QRegularExpression mail(R"(^E-mail: [A-Za-z0-9._%+-]+@([A-Za-z0-9-]+\.)*example\.org$)");
  const QRegularExpression web(R"(^WWW: (https?://)?([A-Za-z0-9-]+\.)*example\.org(/\S*)?$)");
  QVERIFY2(mail.match(lines[26]).hasMatch(), qPrintable(lines[26]));
  QVERIFY2(web.match(lines[27]).hasMatch(), qPrintable(lines[27]));
}

void LayoutTest::pictures_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("imageSize");
  QTest::addColumn<QPoint>("offset");

  // Offsets centre each image in its control. For Image1, (433 - 423) / 2 = 5 and (169 - 169) / 2
  // = 0. For Image2, (617 - 624) / 2 rounds toward zero to -3 and (65 - 67) / 2 = -1, so the
  // banner overhangs its control.
  QTest::newRow("Image1 aircraft, centred inside") << "Image1" << QSize(423, 169) << QPoint(5, 0);
  QTest::newRow("Image2 banner, clipped at the edges")
      << "Image2" << QSize(624, 67) << QPoint(-3, -1);
}

void LayoutTest::pictures() {
  QFETCH(QString, name);
  QFETCH(QSize, imageSize);
  QFETCH(QPoint, offset);
  testsupport::Editor editor;
  auto* picture = editor.Form1().findChild<ui::Picture*>(name);
  QVERIFY(picture);
  const QImage& image = picture->Image();
  QCOMPARE(image.size(), imageSize);
  // Both conditions are required: the images must carry no alpha channel and must not be
  // greyscale.
  QVERIFY2(!image.hasAlphaChannel(), "24-bit colour, no alpha");
  QVERIFY(!image.isGrayscale());
  // Offset is where the image's top-left corner lies inside the picture control.
  QCOMPARE(picture->Offset(), offset);
}

// Transparency and placement as drawn: the aircraft's white background shows the window
// behind it, its other pixels are painted as they are, and the banner is drawn unmasked
// with its corner pixels clipped away.
void LayoutTest::renderedMainWindowShowsThroughThePicturesBackground() {
  testsupport::Editor editor;
  editor.Start({});
  TForm1& form = editor.Form1();
  // grab() renders the form with all of its children, so this shot shows the stacking as the user
  // sees it.
  const QImage shot = form.grab().toImage();
  QCOMPARE(shot.size(), QSize(613, 314));
  const QColor background = form.palette().color(QPalette::Window);
  // If the window were white, transparent and opaque white pixels would look the same, and the
  // checks below would prove nothing.
  QVERIFY2(background != QColor(Qt::white), "the check needs a background other than white");

  auto* aircraft = form.findChild<ui::Picture*>("Image1");
  const QImage& art = aircraft->Image();
  // For Image1 at (168, 8) with offset (5, 0), the art origin in form coordinates is (173, 8).
  const QPoint artOrigin = aircraft->mapTo(&form, aircraft->Offset());
  // Image1 is 169 pixels tall, so this is art pixel (0, 168), which must be white in the source
  // image.
  const QPoint bottomLeft(0, art.height() - 1);
  QCOMPARE(art.pixelColor(bottomLeft), QColor(Qt::white));
  // No label or rack box may cover this pixel, so the shot's colour there comes from the picture
  // alone.
  QCOMPARE(form.childAt(artOrigin + bottomLeft), aircraft);
  QCOMPARE(PixelAt(shot, artOrigin + bottomLeft), background);
  // The strip left of the centred picture is the window too.
  QCOMPARE(PixelAt(shot, aircraft->mapTo(&form, QPoint(2, 80))), background);

  // Some uncovered pixel of the aircraft itself is painted as it is.
  bool foundArt = false;
  // The scan samples every third pixel. It skips white pixels, pixels equal to the background, and
  // pixels covered by another control, because none of these can show the art being painted.
  for (int y = 0; y < art.height() && !foundArt; y += 3) {
    for (int x = 0; x < art.width() && !foundArt; x += 3) {
      const QPoint at = artOrigin + QPoint(x, y);
      const QColor colour = art.pixelColor(x, y);
      if (colour == QColor(Qt::white) || colour == background || form.childAt(at) != aircraft)
        continue;
      QCOMPARE(PixelAt(shot, at), colour);
      foundArt = true;
    }
  }
  QVERIFY2(foundArt, "the aircraft picture has no painted pixel in view");

  auto* banner = form.findChild<ui::Picture*>("Image2");
  const QImage& strip = banner->Image();
  // With offset (-3, -1), banner pixel (0, 0) shows image pixel (3, 1), and (612, 64) shows (615,
  // 65). Both lie inside the 624 by 67 image, so the corner rows and columns outside them are
  // clipped.
  for (const QPoint& inside : {QPoint(0, 0), QPoint(612, 64), QPoint(300, 30)})
    QCOMPARE(PixelAt(shot, banner->mapTo(&form, inside)), strip.pixelColor(inside + QPoint(3, 1)));
}

// Until a pylon number is clicked no group is chosen and the numbers are drawn as ever; then
// the chosen group's numbers fill their own rectangles in the highlight colours, and the
// others stay as they were to the pixel.
void LayoutTest::selectedGroupsPylonNumbersAreDrawnAsSelected() {
  testsupport::Editor editor;
  editor.Start({});
  TForm1& form = editor.Form1();
  // The region is grabbed from the form, not from the label, so anything drawn over the label's
  // rectangle is included.
  const auto drawn = [&](int pylon) {
    return form.grab(editor.PylonLabel(pylon)->geometry()).toImage();
  };
  // The arrays are indexed directly by pylon number 1 to 9, so element 0 is unused.
  std::array<QImage, 10> unselected;
  std::array<QRect, 10> places;
  for (int pylon = 1; pylon <= 9; ++pylon) {
    unselected[pylon] = drawn(pylon);
    places[pylon] = editor.PylonLabel(pylon)->geometry();
  }
  const QColor window = form.palette().color(QPalette::Window);
  const QColor highlight = form.palette().color(QPalette::Highlight);
  const QColor text = form.palette().color(QPalette::HighlightedText);
  QVERIFY(highlight != window);

  // For each unchosen pylon, the image must match its unselected grab byte for byte. For each
  // chosen pylon, no pixel may be in the window colour, the top-left pixel must be the highlight
  // colour, and more than four pixels must be in the highlighted-text colour.
  const auto verifyChosen = [&](std::initializer_list<int> chosen) {
    for (int pylon = 1; pylon <= 9; ++pylon) {
      const QImage image = drawn(pylon);
      // A chosen label must keep its geometry, so the highlight fills only its original rectangle.
      QCOMPARE(editor.PylonLabel(pylon)->geometry(), places[pylon]);
      if (std::find(chosen.begin(), chosen.end(), pylon) == chosen.end()) {
        QVERIFY2(image == unselected[pylon], qPrintable(QString::number(pylon)));
        continue;
      }
      int textPixels = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          QVERIFY2(pixel != window,
                   qPrintable(QString("pylon %1 at %2,%3").arg(pylon).arg(x).arg(y)));
          textPixels += pixel == text ? 1 : 0;
        }
      }
      QCOMPARE(image.pixelColor(0, 0), highlight);
      QVERIFY2(textPixels > 4, qPrintable(QString::number(pylon)));
    }
  };
  // Clicking 3 chooses the group {3, 7}, Alt+5 then chooses 5 alone, and clicking 8 chooses {2,
  // 8}. Each choice replaces the previous one, because labels that are no longer chosen must match
  // their unselected images again.
  editor.ClickPylonLabel(3);
  verifyChosen({3, 7});
  editor.PressKey(Qt::Key_5, Qt::AltModifier);
  verifyChosen({5});
  editor.ClickPylonLabel(8);
  verifyChosen({2, 8});
}

// The moc include that follows is needed because LayoutTest, a Q_OBJECT class, is declared in this
// .cpp file.
QWL_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
