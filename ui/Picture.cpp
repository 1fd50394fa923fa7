// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Picture.h"

#include <QPainter>
#include <array>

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

struct Artwork {
  qreal Ratio;
  const char* Suffix;
};

// The ratios renders are made for, smallest first.
constexpr std::array<Artwork, 2> Renders{{{1.5, "@1.5x"}, {2, "@2x"}}};

// The smallest render that needs no scaling up, or the largest there is: a render is only
// ever scaled down, never blurred up.
Artwork RenderFor(qreal ratio) {
  for (const Artwork& render : Renders)
    if (render.Ratio >= ratio) return render;
  return Renders.back();
}

// "images/aircraft.png" with "@2x" becomes "images/aircraft@2x.png".
QString RenderFileName(const QString& fileName, const char* suffix) {
  const qsizetype dot = fileName.lastIndexOf('.');
  const qsizetype slash = fileName.lastIndexOf('/');
  if (dot <= slash) return fileName + suffix;
  return fileName.left(dot) + suffix + fileName.mid(dot);
}

}  // namespace

QImage PaintedImage(const QImage& image, bool transparent) {
  return transparent && !image.isNull() ? WithoutBackground(image) : image;
}

Picture::Picture(QWidget* parent) : QWidget(parent) {}

// Transparency is worked out once here, so painting only copies pixels.
void Picture::SetImage(const QImage& image, bool transparent) {
  SetImage(image, PaintedImage(image, transparent), QString(), transparent);
}

// Only the image for one device pixel per window pixel is loaded now; a render for a
// higher ratio is loaded when a screen first asks for it.
void Picture::SetImage(const QString& fileName, bool transparent) {
  const QImage image(fileName);
  SetImage(image, PaintedImage(image, transparent), fileName, transparent);
}

void Picture::SetImage(const QImage& image, const QImage& painted, const QString& fileName,
                       bool transparent) {
  image_ = image;
  plain_ = painted;
  fileName_ = fileName;
  transparent_ = transparent;
  shownRatio_ = 1;
  shown_ = plain_;
  update();
}

// Integer division truncates toward zero, so a larger image is clipped evenly. The place
// is the plain image's at every pixel ratio.
QPoint Picture::Offset() const {
  return {(width() - image_.width()) / 2, (height() - image_.height()) / 2};
}

const QImage& Picture::Shown() {
  const qreal ratio = devicePixelRatioF();
  if (ratio != shownRatio_) ChooseArtwork(ratio);
  return shown_;
}

// A render that is missing or of the wrong size falls back to the plain image.
void Picture::ChooseArtwork(qreal ratio) {
  shownRatio_ = ratio;
  shown_ = plain_;
  if (ratio <= 1 || fileName_.isEmpty() || image_.isNull()) return;
  const Artwork render = RenderFor(ratio);
  QImage artwork(RenderFileName(fileName_, render.Suffix));
  const QSizeF logical = QSizeF(artwork.size()) / render.Ratio;
  if (artwork.isNull() || qAbs(logical.width() - image_.width()) >= 1 ||
      qAbs(logical.height() - image_.height()) >= 1)
    return;
  shown_ = PaintedImage(artwork, transparent_);
  shown_.setDevicePixelRatio(render.Ratio);
}

void Picture::paintEvent(QPaintEvent*) {
  const QImage& shown = Shown();
  if (shown.isNull()) return;
  QPainter painter(this);
  // Between the ratios renders are made for, the next larger render is scaled down.
  if (shown.devicePixelRatio() != devicePixelRatioF())
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(Offset(), shown);
}

}  // namespace ui
