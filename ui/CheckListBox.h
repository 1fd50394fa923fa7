// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QStringList>
#include <functional>
#include <vector>

namespace ui {

/**
 * A list of entries with check marks. Click() runs after every left-button click on an
 * entry (after the click toggled the mark, if it fell on the mark) and after every change
 * of the selected entry made by the user from the keyboard. Space, Return and Enter do what
 * a left click on the mark of the entry with the keyboard focus does (ClickMark); a held key
 * acts once. Marks set by the program run nothing. The right button and clicks on no entry
 * change nothing; a double click is two clicks.
 *
 * Typing finds an entry, as in list views: the next entry the typed text begins, ignoring
 * case; keys typed in quick succession add to the text, and the same letter typed again goes
 * on to the next entry with it. The entry found is selected as by Up and Down, Click() and
 * all; with none found, nothing changes. A Space typed while a search is under way joins the
 * search ("300 gal"); a Space after the pause that ends a search clicks the mark, as ever.
 *
 * To a screen reader the entries are check boxes inside the list; their toggle action is a
 * click on the mark (ClickMark), and every change of a mark, whoever made it, is reported.
 */
class CheckListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit CheckListBox(QWidget* parent = nullptr);

  void SetItems(const QStringList& texts);
  void SetItemHeight(int pixels);

  int Count() const { return count(); }
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  /** the selected entry, or -1 */
  int ItemIndex() const;
  /** does what a left-button click on the entry's mark does: selects the entry, toggles its
   * mark, then runs Click(); for the keyboard and screen readers */
  void ClickMark(int index);
  /** what typing finds: whether the entry at `index` begins with `typed`, ignoring case;
   * unset, the entry's text is what it begins with */
  void SetSearchMatch(std::function<bool(int index, const QString& typed)> match) {
    searchMatch_ = std::move(match);
  }

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  /** the second press of a double click is a press like the first */
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  /** typed text, from Qt's key handling */
  void keyboardSearch(const QString& search) override;

 private:
  void OnCurrentRowChanged();
  /** tells screen readers of a mark that changed, by whatever path */
  void OnItemChanged(QListWidgetItem* entry);
  /** keys typed so far join into one search: the latest came within the interval that joins
   * them */
  bool SearchUnderWay() const;
  bool Matches(int index, const QString& typed) const;
  void SelectFound(int index);

  bool mouseSelecting_ = false;
  bool pressedOnItem_ = false;
  int pressedRow_ = -1;
  /** a left press selected a new entry; reported at its release */
  bool selectedByPress_ = false;
  int itemHeight_ = 13;
  /** each entry's mark as last reported */
  std::vector<bool> marks_;
  std::function<bool(int, const QString&)> searchMatch_;
  QString typed_;          // the text typed so far in quick succession
  QElapsedTimer typedAt_;  // since the latest key of it
};

}  // namespace ui
