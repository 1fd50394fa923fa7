// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

/**
 * Draws an image unscaled, centred in the widget (the size difference halved, truncated
 * toward zero), and, when transparent, leaves every pixel of the image's bottom-left
 * colour unpainted. On a screen with more device pixels than window pixels, it draws a
 * render of the image made for that ratio ("name@2x.png" beside "name.png") in the same
 * place, so the picture stays sharp.
 */
/** the image as a Picture paints it: without its background colour when transparent */
QImage PaintedImage(const QImage& image, bool transparent);

class Picture : public QWidget {
  Q_OBJECT

 public:
  explicit Picture(QWidget* parent = nullptr);

  void SetImage(const QImage& image, bool transparent);
  /** the image in `fileName`, with its renders for higher pixel ratios beside it */
  void SetImage(const QString& fileName, bool transparent);
  /**
   * an image with what is painted for it made beforehand, by PaintedImage(image, transparent),
   * and the file name its renders for higher pixel ratios are found beside, as above; neither
   * image is copied or converted
   */
  void SetImage(const QImage& image, const QImage& painted, const QString& fileName,
                bool transparent);
  /** where the image's top-left corner lies inside the widget */
  QPoint Offset() const;
  /** the image at one device pixel per window pixel */
  const QImage& Image() const { return image_; }
  /** what is painted at the widget's present pixel ratio */
  const QImage& Shown();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ChooseArtwork(qreal ratio);

  QImage image_;
  QImage plain_;  // image_ as painted: its background cleared when transparent
  QString fileName_;
  bool transparent_ = false;
  qreal shownRatio_ = 1;
  QImage shown_;  // what is painted at shownRatio_
};

}  // namespace ui
