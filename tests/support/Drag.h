// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <string>

#include "forms/Unit1.h"

namespace testsupport {

/**
 * a file URL whose path is these bytes, percent-encoded as a file manager sends them; on
 * Windows, of this UTF-8 path, as Explorer sends it (file:///C:/...)
 */
inline QUrl FileUrl(const std::string& path) {
#ifdef _WIN32
  return QUrl::fromLocalFile(QString::fromStdString(path));
#else
  return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
#endif
}

struct DragAnswer {
  bool EnterAccepted = false;
  bool MoveAccepted = false;
  bool DropAccepted = false;
  Qt::DropAction DropAction = Qt::IgnoreAction;
};

/**
 * Drags `data` from outside onto the main window at `point` (window coordinates) and drops
 * it there, delivered to the window as the platform delivers it, which passes it on to the
 * widget under the point or the first of its parents that takes drops.
 */
inline DragAnswer DragAndDrop(TForm1& form, const QMimeData& data, QPoint point,
                              Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
  QWindow* window = form.windowHandle();
  DragAnswer answer;
  QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  answer.EnterAccepted = enter.isAccepted();
  QDragMoveEvent move(point + QPoint(1, 1), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &move);
  answer.MoveAccepted = move.isAccepted();
  QDropEvent drop(QPointF(point + QPoint(1, 1)), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &drop);
  answer.DropAccepted = drop.isAccepted();
  answer.DropAction = drop.dropAction();
  // Read runs once the drop is over.
  QCoreApplication::processEvents();
  return answer;
}

/** drops the one local file at `path` onto the main window, as a file manager does */
inline DragAnswer DropFile(TForm1& form, const std::string& path) {
  QMimeData data;
  data.setUrls({FileUrl(path)});
  return DragAndDrop(form, data, QPoint(380, 60));
}

}  // namespace testsupport
