#include "ui/Picture.h"

#include <QBitmap>
#include <QPainter>

namespace ui {

Picture::Picture(QWidget* parent) : QWidget(parent) {}

// The mask is built once here, so painting only copies pixels.
void Picture::SetImage(const QImage& image, bool transparent) {
  image_ = image;
  pixmap_ = QPixmap::fromImage(image_);
  if (transparent && !image_.isNull()) {
    const QColor background = image_.pixelColor(0, image_.height() - 1);
    pixmap_.setMask(pixmap_.createMaskFromColor(background, Qt::MaskInColor));
  }
  update();
}

// Integer division truncates toward zero, so a larger image is clipped evenly.
QPoint Picture::Offset() const {
  return {(width() - image_.width()) / 2, (height() - image_.height()) / 2};
}

void Picture::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(Offset(), pixmap_);
}

}  // namespace ui
