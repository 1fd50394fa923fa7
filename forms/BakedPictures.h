// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>

namespace baked {

/**
 * A picture built into the program by bake-picture: its pixels as 0xAARRGGBB words, row by
 * row, so drawing it needs no decoding and no copy. `Painted` is what is drawn of a picture
 * drawn transparent (premultiplied, its background cleared), or null for one drawn as it is.
 */
struct Picture {
  int Width;
  int Height;
  const std::uint32_t* Image;
  const std::uint32_t* Painted;
};

extern const Picture Aircraft;  // the aircraft, front view, drawn transparent
extern const Picture Banner;    // the banner along the bottom

/** the picture as 24-bit colour, over the built-in pixels */
inline QImage ImageOf(const Picture& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.Image), picture.Width, picture.Height,
                qsizetype{picture.Width} * 4, QImage::Format_RGB32);
}

/** the picture as it is painted, over the built-in pixels */
inline QImage PaintedOf(const Picture& picture) {
  if (!picture.Painted) return ImageOf(picture);
  return QImage(reinterpret_cast<const uchar*>(picture.Painted), picture.Width, picture.Height,
                qsizetype{picture.Width} * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace baked
