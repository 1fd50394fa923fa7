// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QShowEvent>

#include "forms/BakedPictures.h"
#include "forms/ChangesWindow.h"
#include "forms/ControlNames.h"
#include "forms/Unit2.h"
#include "ui/CheckListBox.h"
#include "ui/FitCaption.h"
#include "ui/Fonts.h"
#include "ui/Hints.h"
#include "ui/Label.h"
#include "ui/NativePath.h"
#include "ui/OpenDialog.h"
#include "ui/Picture.h"

namespace {

struct RackBoxPlace {
  int Pylon;
  int Position;
  QPoint TopLeft;
  void (TForm1::*Handler)();
};

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("Form1");
  ShowTitle();
  setFont(ui::WindowsFont(8));
  move(208, 169);
  setFixedSize(613, 314);
  setAcceptDrops(true);
  CreateActions();
  CreateControls();
  document_.Watch([this](const loadout::DocumentChange& change) { DocumentChanged(change); });
}

TForm1::~TForm1() = default;

// Creation order is also the keyboard focus order: the rack boxes, Read, the list, Save, Update.
void TForm1::CreateControls() {
  CreatePictures();
  CreateRackBoxes();
  CreateButtons();
}

// Image1, the pylon numbers, Label10 and Image2, in the order they are stacked.
void TForm1::CreatePictures() {
  Image1 = new ui::Picture(this);
  Image1->setObjectName("Image1");
  Image1->setAccessibleName(tr("Aircraft, front view"));
  Image1->setGeometry(168, 8, 433, 169);
  Image1->SetImage(baked::ImageOf(baked::Aircraft), baked::PaintedOf(baked::Aircraft),
                   QStringLiteral(":/images/aircraft.png"), true);

  CreatePylonLabels();

  Label10 = new ui::Label(this);
  Label10->setObjectName("Label10");
  Label10->setAccessibleDescription(tr("Selected weapon"));
  Label10->setFont(ui::WindowsFontByCharHeight(16));
  Label10->move(184, 24);
  Label10->setText(" ");
  Label10->adjustSize();

  Image2 = new ui::Picture(this);
  Image2->setObjectName("Image2");
  Image2->setAccessibleName(tr("Banner"));
  Image2->setGeometry(0, 248, 617, 65);
  Image2->SetImage(baked::ImageOf(baked::Banner), baked::PaintedOf(baked::Banner),
                   QStringLiteral(":/images/banner.png"), false);
}

void TForm1::CreatePylonLabels() {
  static constexpr std::array<int, 9> Left{160, 208, 256, 304, 376, 440, 496, 544, 592};
  static constexpr std::array<void (TForm1::*)(), 9> Handlers{
      &TForm1::Label1Click, &TForm1::Label2Click, &TForm1::Label3Click,
      &TForm1::Label4Click, &TForm1::Label5Click, &TForm1::Label6Click,
      &TForm1::Label7Click, &TForm1::Label8Click, &TForm1::Label9Click};
  const QFont font = ui::WindowsFontByCellHeight(20, true);
  for (int pylon = 1; pylon <= 9; ++pylon) {
    auto* label = new ui::Label(this);
    label->setObjectName(PylonLabelName(pylon));
    label->setAccessibleName(tr("Pylon %1").arg(pylon));
    label->setText(QString::number(pylon));
    label->setFont(font);
    label->setGeometry(Left[pylon - 1], 192, 11, 20);
    label->SetHint(tr("Click for activate pylons"));
    label->SetKeyBinding(Action(Command(int(Command::Pylon1) + pylon - 1))->shortcut().toString());
    connect(label, &ui::Label::Click, this, Handlers[pylon - 1]);
  }
}

void TForm1::CreateRackBoxes() {
  static constexpr std::array<RackBoxPlace, 21> Places{{
      {2, 1, {200, 128}, &TForm1::Pylon21Click}, {2, 3, {208, 144}, &TForm1::Pylon23Click},
      {2, 2, {216, 128}, &TForm1::Pylon22Click}, {3, 1, {248, 128}, &TForm1::Pylon31Click},
      {3, 3, {256, 144}, &TForm1::Pylon33Click}, {3, 2, {264, 128}, &TForm1::Pylon32Click},
      {4, 1, {296, 128}, &TForm1::Pylon41Click}, {4, 2, {312, 128}, &TForm1::Pylon42Click},
      {4, 3, {304, 144}, &TForm1::Pylon43Click}, {1, 1, {160, 112}, &TForm1::Pylon11Click},
      {5, 1, {376, 168}, &TForm1::Pylon51Click}, {6, 1, {448, 128}, &TForm1::Pylon61Click},
      {6, 3, {440, 144}, &TForm1::Pylon63Click}, {6, 2, {432, 128}, &TForm1::Pylon62Click},
      {7, 1, {504, 128}, &TForm1::Pylon71Click}, {7, 2, {488, 128}, &TForm1::Pylon72Click},
      {7, 3, {496, 144}, &TForm1::Pylon73Click}, {8, 1, {552, 128}, &TForm1::Pylon81Click},
      {8, 2, {536, 128}, &TForm1::Pylon82Click}, {8, 3, {544, 144}, &TForm1::Pylon83Click},
      {9, 1, {592, 112}, &TForm1::Pylon91Click},
  }};
  for (const RackBoxPlace& place : Places) {
    auto* box = new QCheckBox(this);
    box->setObjectName(RackBoxName(place.Pylon, place.Position));
    box->setAccessibleName(tr("Pylon %1, rack %2").arg(place.Pylon).arg(place.Position));
    box->setGeometry(QRect(place.TopLeft, QSize(17, 17)));
    connect(box, &QCheckBox::toggled, this, place.Handler);
    rackBoxes_[place.Pylon][place.Position - 1] = box;
  }
}

// Read, the weapon list, Save and Update, in creation order. Each button is its command's
// action on the window: its caption is the action's text, a click triggers the action, and it
// is enabled as the action is.
void TForm1::CreateButtons() {
  const auto makeButton = [this](const char* name, Command command, int left, const QString& hint) {
    QAction* action = Action(command);
    auto* button = new QPushButton(action->text(), this);
    button->setObjectName(name);
    button->setGeometry(left, 216, 89, 25);
    ui::FitCaption(*button);
    ui::SetHint(button, hint);
    button->setEnabled(action->isEnabled());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    return button;
  };
  Button1 = makeButton("Button1", Command::Read, 160,
                       tr("Click for read weapons load data from quorix4.wld"));
  CreateWeaponList();
  Button2 = makeButton("Button2", Command::Save, 520,
                       tr("Clik if You want save changed data to quorix4.wld"));
  Button3 = makeButton("Button3", Command::Update, 336,
                       tr("If you change number of racks on pylon, click Update"));

  OpenDialog1 = new ui::OpenDialog(this);
  OpenDialog1->setObjectName("OpenDialog1");
  OpenDialog1->SetTitle(tr("Select quorix4.wld file"));
  //: The file dialog's name of the file type; its pattern *.WLD stays as it is.
  OpenDialog1->SetFilter(tr("Quorix 4.0 Weapons Load Data"), {"*.WLD"});
}

void TForm1::CreateWeaponList() {
  CheckListBox1 = new ui::CheckListBox(this);
  CheckListBox1->setObjectName("CheckListBox1");
  CheckListBox1->setAccessibleName(tr("Weapons"));
  CheckListBox1->setGeometry(8, 8, 137, 233);
  // Long names are cut at the edge, as in a classic list box, rather than scrolled to.
  CheckListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CheckListBox1->SetItemHeight(13);
  QStringList texts;
  for (int index = 0; index < loadout::WeaponCount; ++index)
    texts << QString::fromStdString(loadout::WeaponText(index));
  CheckListBox1->SetItems(texts);
  ui::SetHint(
      CheckListBox1,
      tr("If You want add new weapon ccheck checkbox, for deleting weapon uncheck checkbox"));
  // Typing finds a weapon by its code or its name: "mk-8" finds "05     MK-82".
  CheckListBox1->SetSearchMatch([](int index, const QString& typed) {
    const auto begins = [&typed](std::string_view text) {
      return QString::fromUtf8(text.data(), qsizetype(text.size()))
          .startsWith(typed, Qt::CaseInsensitive);
    };
    return begins(loadout::WeaponCode(index + 1)) || begins(loadout::WeaponName(index));
  });
  connect(CheckListBox1, &ui::CheckListBox::Click, this, &TForm1::CheckListBox1Click);
}

// The show handler runs once, when the program first shows the window, before it is
// drawn; restoring the window from the task bar is no new show.
void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  FormShow();
  QMetaObject::invokeMethod(
      this,
      [this] {
        raise();
        activateWindow();
      },
      Qt::QueuedConnection);
}

void TForm1::FormShow() {
  if (helpWindow_) helpWindow_->Show();
  for (int g = 0; g < loadout::GroupCount; ++g) EnableGroupBoxes(g, false, false, false);
  view_.RackCount.fill(0);
  if (startFile_)
    ReadFile(*startFile_);
  else
    ChooseFile();
}

// Every way of naming a file (this dialog, the command line, a drop) ends in the document's
// ChooseFile, so the file Read reads and Save refers to has one owner.
void TForm1::ChooseFile() {
  OpenDialog1->SetFileName(FromNativePath(document_.FileName()));
  if (OpenDialog1->Execute()) document_.ChooseFile(ToNativePath(OpenDialog1->FileName()));
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!MayDiscardChanges(PendingAction::Close)) {
    event->ignore();
    return;
  }
  event->accept();
  // The main window's close ends the program, whatever other windows are open.
  QCoreApplication::quit();
}
