// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "forms/Questions.h"
#include "loadout/Document.h"

class ChangesWindow;
class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class TForm2;

namespace ui {
class CheckListBox;
class Label;
class Notice;
class OpenDialog;
class Picture;
class SaveDialog;
}  // namespace ui

/**
 * The main window: the aircraft with its rack boxes, the pylon numbers, the weapon list
 * and the Read, Update and Save commands. It shows the program's one document and turns the
 * user's actions into the document's operations; what it keeps itself is only what it shows.
 */
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  /** the help window that the show handler opens */
  void SetHelpWindow(TForm2* helpWindow) { helpWindow_ = helpWindow; }

  /** What the window works on beside the document: state of what it shows, not of the file. */
  struct ViewState {
    int CurrentGroup = 0;  // the group the weapon list and Update work on; 0 until a pylon click
    std::array<int, loadout::GroupCount> RackCount{};  // per group, its left pylon's checked boxes
    int CheckedCount = 0;      // the weapon list's checked entries, counted at its latest click
    bool GroupChosen = false;  // a pylon number has chosen CurrentGroup
  };

  const loadout::Document& Document() const { return document_; }
  const ViewState& View() const { return view_; }

  /** start-up reads this file, as Read does, instead of asking for one; call before show */
  void SetStartFile(const std::string& path) { startFile_ = path; }
  /** makes `path` the file name and runs Read, as choosing it and clicking Read does */
  void ReadFile(const std::string& path);

  /**
   * The window's commands. Each is one action, made once with its text, keys and enabled rule,
   * that its button, its keys, the context menu and a screen reader all trigger.
   */
  enum class Command {
    Read,
    Save,
    Update,
    Open,
    Undo,
    Redo,
    Copy,
    Paste,
    Import,
    Export,
    Changes,
    Restore,
    Help,
    ContextMenu,
    Pylon1,  // Alt+1 to Alt+9: a click on the pylon number, then on to the weapon list
    Pylon2,
    Pylon3,
    Pylon4,
    Pylon5,
    Pylon6,
    Pylon7,
    Pylon8,
    Pylon9,
  };
  static constexpr int CommandCount = int(Command::Pylon9) + 1;
  /** the one action of `command` */
  QAction* Action(Command command) const { return actions_[std::size_t(command)]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Building the window.
  void CreateControls();
  void CreatePictures();
  void CreatePylonLabels();
  void CreateRackBoxes();
  void CreateButtons();
  void CreateWeaponList();

  // Show handler.
  // On first show: help window, boxes locked, counters zeroed, then the file dialog, or
  // Read of the file named on the command line.
  void FormShow();
  void ChooseFile();  // the file dialog, from the chosen file; Open chooses another, Cancel none

  // Rack boxes.
  QCheckBox* Box(int pylon, int position) const;
  void EnableGroupBoxes(int g, bool e1, bool e2, bool e3);
  void CheckGroupBoxes(int g, bool c1, bool c2, bool c3);
  void UncheckAllBoxes();
  void RecountRacks();
  void ShowRacks(int id);
  /** true when the boxes show what ShowRacks(id) would show */
  bool ShowsRacks(int id) const;
  /** the boxes as the block holds the selected weapon, as a click on it shows them; none
   * checked while no weapon is selected */
  void ShowSelectedRacks();
  void PylonBoxClick(int pylon, int position);

  // Pylon selection and weapon list.
  void SelectGroup(int g);
  void FillWeaponList(const std::bitset<loadout::WeaponCount>& marks);
  int CountCheckedEntries() const;
  void RefuseWeapon(int index);
  void CheckListBox1Click();  // weapon list click: add or remove the weapon, show its racks
  /** names the list after the chosen group and what it holds, for screen readers */
  void NameWeaponList();

  // The commands' actions, and the one guard they all run through.
  void CreateActions();
  /** runs the command's handler while the window takes input; else the command is dropped */
  void RunCommand(Command command);
  void RunHandler(Command command);
  /** the enabled state of every action, from the document and what was last seen outside */
  void EnableActions();
  /** whether the original can be read, as Restore original needs it */
  void LookAtOriginal();
  /** a pylon number's key: its click, then the focus to the list it fills */
  void PressPylonKey(int pylon);

  // Undo, redo and the document's watcher.
  void UndoClick();
  void RedoClick();
  /** the watcher of the document: everything shown of it, after each change */
  void DocumentChanged(const loadout::DocumentChange& change);
  /** shows blocks that changed wholesale: the current group's marks, the selected weapon's racks */
  void ShowBlocks();
  /** the title, which says when the file read is read-only */
  void ShowTitle();

  // Saving safely.
  /** saves into the file the blocks were read from; false when nothing was saved */
  bool SaveBlocks();
  /** Save or Overwrite of the document, showing any wait for another program's lock */
  loadout::SaveResult WaitingSave(
      const std::function<loadout::SaveResult(const loadout::LockWaiting&)>& save);
  /** true when nothing unsaved would be lost by `pending`, or the user saved or discarded it */
  bool MayDiscardChanges(PendingAction pending);

  // Copy and paste of the current group, as the text form of a load-out.
  void CopyGroup();
  void PasteGroup();

  // Whole load-outs as files: Export, Import, and a dropped file told apart by content.
  /** the load data file the window edits: the one read from, or else the one chosen */
  std::string LoadDataFile() const;
  void ExportLoadout();
  void ImportLoadout();
  /** the groups the file names replace theirs, one undo step; an error changes nothing */
  void ImportLoadoutFile(const std::string& path);
  /** a load-out is imported, anything else read as a load data file */
  void OpenDroppedFile(const std::string& path);
  /**
   * true when the load-out from `file` (empty: the clipboard) brings no id that no weapon
   * has, or the user chose to take them; ids the file holds already are no news
   */
  bool MayTakeUnknownIds(const loadout::LoadoutParse& parsed, const QString& file);

  // The Changes window, built on first use, and Restore original.
  void ShowChanges();
  void ShowHelp();
  void RestoreOriginalClick();

  // The context menu, built on first use: every command with its key, those that cannot run
  // now disabled.
  void ShowContextMenu(QPoint globalPlace);
  /** where the menu opens from the keyboard: at the focused control */
  QPoint KeyboardMenuPlace() const;
  void CreateContextMenu();

  // Commands.
  /** one line of news about what a command did, for a few seconds over the banner; the
   * notice is made on first use */
  void Tell(const QString& news);
  void Button1Click();  // Read: the five blocks from the file
  void ReadBlocks();    // Read once nothing unsaved stands in the way
  void Button2Click();  // Save: the five blocks into the file
  void Button3Click();  // Update: the rack boxes' count into the selected weapon's slot

  // Pylon-number labels under the aircraft: each selects its pylon's group.
  void Label1Click() { SelectGroup(0); }
  void Label2Click() { SelectGroup(1); }
  void Label3Click() { SelectGroup(2); }
  void Label4Click() { SelectGroup(3); }
  void Label5Click() { SelectGroup(4); }
  void Label6Click() { SelectGroup(3); }
  void Label7Click() { SelectGroup(2); }
  void Label8Click() { SelectGroup(1); }
  void Label9Click() { SelectGroup(0); }

  // Rack boxes: Pylon<p><k> is rack position k over pylon p; each mirrors to its partner.
  void Pylon11Click() { PylonBoxClick(1, 1); }
  void Pylon21Click() { PylonBoxClick(2, 1); }
  void Pylon22Click() { PylonBoxClick(2, 2); }
  void Pylon23Click() { PylonBoxClick(2, 3); }
  void Pylon31Click() { PylonBoxClick(3, 1); }
  void Pylon32Click() { PylonBoxClick(3, 2); }
  void Pylon33Click() { PylonBoxClick(3, 3); }
  void Pylon41Click() { PylonBoxClick(4, 1); }
  void Pylon42Click() { PylonBoxClick(4, 2); }
  void Pylon43Click() { PylonBoxClick(4, 3); }
  void Pylon51Click() { PylonBoxClick(5, 1); }
  void Pylon61Click() { PylonBoxClick(6, 1); }
  void Pylon62Click() { PylonBoxClick(6, 2); }
  void Pylon63Click() { PylonBoxClick(6, 3); }
  void Pylon71Click() { PylonBoxClick(7, 1); }
  void Pylon72Click() { PylonBoxClick(7, 2); }
  void Pylon73Click() { PylonBoxClick(7, 3); }
  void Pylon81Click() { PylonBoxClick(8, 1); }
  void Pylon82Click() { PylonBoxClick(8, 2); }
  void Pylon83Click() { PylonBoxClick(8, 3); }
  void Pylon91Click() { PylonBoxClick(9, 1); }

  ui::Picture* Image1 = nullptr;              // the aircraft, front view
  ui::Label* Label10 = nullptr;               // the selected weapon's text, over the aircraft
  ui::Picture* Image2 = nullptr;              // the banner along the bottom
  QPushButton* Button1 = nullptr;             // "Read"
  ui::CheckListBox* CheckListBox1 = nullptr;  // the weapon list, 203 entries
  QPushButton* Button2 = nullptr;             // "Save"
  QPushButton* Button3 = nullptr;             // "Update"
  ui::OpenDialog* OpenDialog1 = nullptr;      // "Select quorix4.wld file"
  ui::Notice* notice_ = nullptr;              // over the banner; made on first use

  // The 21 rack boxes, Pylon11 to Pylon91, as [pylon][position - 1].
  std::array<std::array<QCheckBox*, 3>, 10> rackBoxes_{};
  TForm2* helpWindow_ = nullptr;
  std::array<QAction*, CommandCount> actions_{};
  ui::OpenDialog* importDialog_ = nullptr;  // made on first use
  ui::SaveDialog* exportDialog_ = nullptr;  // made on first use
  QMenu* contextMenu_ = nullptr;
  bool originalReadable_ = false;  // as last seen: Restore original needs a readable original
  std::optional<std::string> startFile_;  // the command line's file, read at start
  loadout::Document document_;
  ViewState view_;
  std::unique_ptr<ChangesWindow> changesWindow_;  // goes before the document it shows
};
