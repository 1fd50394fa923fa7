// SPDX-License-Identifier: GPL-3.0-or-later
// Files that come from outside the dialog: the one named on the command line, and one
// dropped onto the window. Both are read as Read reads the file chosen in the dialog; a
// dropped load-out is imported instead.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include "forms/Unit1.h"
#include "ui/NativePath.h"
#include "ui/PostedInput.h"

namespace {

// The path of the one local file a drag carries, or empty for anything else. A drag that
// may only move its file is refused: its source would delete the user's file once dropped.
std::string DraggedFile(const QDropEvent& event) {
  const QMimeData* data = event.mimeData();
  if (!(event.possibleActions() & Qt::CopyAction) || !data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1) return {};
  return LocalFilePath(urls.front());
}

// An ignored drag shows the cursor that says the window takes no such drop.
void AnswerDrag(QDragMoveEvent* event) {
  if (DraggedFile(*event).empty()) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

}  // namespace

// Asked first, so that a Cancel leaves the file name as it was: Save keeps writing where the
// changes belong.
void TForm1::ReadFile(const std::string& path) {
  if (!MayDiscardChanges(PendingAction::Read)) return;
  document_.ChooseFile(path);
  ReadBlocks();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { AnswerDrag(event); }

void TForm1::dragMoveEvent(QDragMoveEvent* event) { AnswerDrag(event); }

// The drag's source waits until the drop is done, so Read or Import, which may show a box and
// the file dialog, runs just after it.
void TForm1::dropEvent(QDropEvent* event) {
  const std::string path = DraggedFile(*event);
  if (path.empty()) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  ui::PostInput(this, [path](TForm1* form) { form->OpenDroppedFile(path); });
}
