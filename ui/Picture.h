// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

/**
 * Draws an image unscaled, centred in the widget (the size difference halved, truncated
 * toward zero), and, when transparent, leaves every pixel of the image's bottom-left
 * colour unpainted.
 */
class Picture : public QWidget {
  Q_OBJECT

 public:
  explicit Picture(QWidget* parent = nullptr);

  void SetImage(const QImage& image, bool transparent);
  /** where the image's top-left corner lies inside the widget */
  QPoint Offset() const;
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  QImage shown_;  // what is painted: the image, with its background cleared when transparent
};

}  // namespace ui
