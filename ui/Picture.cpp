// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Picture.h"

#include <QPainter>

namespace ui {

namespace {

// The image with every pixel of its bottom-left colour made fully transparent.
QImage WithoutBackground(const QImage& image) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRgb background = result.pixel(0, result.height() - 1);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if (line[x] == background) line[x] = 0;
  }
  return result;
}

}  // namespace

Picture::Picture(QWidget* parent) : QWidget(parent) {}

// Transparency is worked out once here, so painting only copies pixels.
void Picture::SetImage(const QImage& image, bool transparent) {
  image_ = image;
  shown_ = transparent && !image.isNull() ? WithoutBackground(image) : image;
  update();
}

// Integer division truncates toward zero, so a larger image is clipped evenly.
QPoint Picture::Offset() const {
  return {(width() - image_.width()) / 2, (height() - image_.height()) / 2};
}

void Picture::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(Offset(), shown_);
}

}  // namespace ui
