// SPDX-License-Identifier: GPL-3.0-or-later
// bake-picture: turns a picture into C++ source at build time, so the program draws it
// without decoding it at every start.
//
//   bake-picture [--transparent] NAME INPUT OUTPUT.cpp
//
// OUTPUT defines baked::NAME (forms/BakedPictures.h): the image's pixels as 24-bit colour
// (0xffRRGGBB words, row by row) and, with --transparent, as painted: premultiplied ARGB with
// its background made transparent, worked out by the same code that works it out at run time.
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

#include "ui/Picture.h"

namespace {

QByteArray PixelArray(const char* name, const QImage& image) {
  QByteArray text = "const std::uint32_t ";
  text += name;
  text += "[] = {";
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      text += (x % 8 == 0) ? "\n    " : " ";
      text += "0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + ",";
    }
  }
  text += "\n};\n";
  return text;
}

QByteArray Source(const QByteArray& name, const QString& input, const QImage& image,
                  const QImage* painted) {
  QByteArray text = "// SPDX-License-Identifier: GPL-3.0-or-later\n";
  text += "// Made by bake-picture from " + QFile::encodeName(input) + "; not to be edited.\n";
  text += "#include \"forms/BakedPictures.h\"\n\nnamespace baked {\nnamespace {\n\n";
  text += PixelArray("ImagePixels", image);
  if (painted) text += "\n" + PixelArray("PaintedPixels", *painted);
  text += "\n}  // namespace\n\nconst Picture " + name + "{";
  text += QByteArray::number(image.width()) + ", " + QByteArray::number(image.height());
  text += painted ? ", ImagePixels, PaintedPixels};\n" : ", ImagePixels, nullptr};\n";
  text += "\n}  // namespace baked\n";
  return text;
}

int Fail(const QString& message) {
  std::fprintf(stderr, "bake-picture: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool transparent = argc > 1 && std::strcmp(argv[1], "--transparent") == 0;
  const int first = transparent ? 2 : 1;
  if (argc != first + 3) {
    std::fputs("usage: bake-picture [--transparent] NAME INPUT OUTPUT.cpp\n", stderr);
    return 2;
  }
  const QByteArray name = argv[first];
  const QString input = QFile::decodeName(argv[first + 1]);
  const QString output = QFile::decodeName(argv[first + 2]);
  const QImage loaded(input);
  if (loaded.isNull()) return Fail(input + ": not a picture that can be read");
  const QImage image = loaded.convertToFormat(QImage::Format_RGB32);
  const QImage painted =
      ui::PaintedImage(image, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);

  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(Source(name, input, image, transparent ? &painted : nullptr)) < 0 ||
      !file.commit())
    return Fail(output + ": " + file.errorString());
  return 0;
}
