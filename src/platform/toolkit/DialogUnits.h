// Dialog units of a font: the arithmetic that turns a definition's units into pixels.
#pragma once

namespace tilebloom::platform {

class DialogUnits {
 public:
  // `alphabet_width` is the pixel width of the 52 letters A-Z a-z; `char_height` the line height.
  DialogUnits(int alphabet_width, int char_height);

  int AverageCharWidth() const { return average_width_; }
  int CharHeight() const { return char_height_; }
  // One horizontal unit is a quarter of the average width, one vertical an eighth of the height;
  // results round to the nearest pixel, halves away from zero.
  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;

  // Pixel em of a point size at a resolution, rounded to a whole pixel.
  static int PixelEm(int points, int dpi);

 private:
  int average_width_;
  int char_height_;
};

}  // namespace tilebloom::platform
