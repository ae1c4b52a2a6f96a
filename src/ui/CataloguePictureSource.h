// The picture source the toolkit and the windows draw from: the program's catalogue.
#pragma once

#include "platform/toolkit/PictureSource.h"
#include "ui/PictureLookup.h"

namespace tilebloom::ui {

class CataloguePictureSource : public platform::PictureSource {
 public:
  std::shared_ptr<const platform::Image> ControlPicture(std::string_view name, bool from_definition) override;
  std::shared_ptr<const platform::Image> Icon(std::string_view name, bool from_definition) override;
  std::shared_ptr<const platform::CursorImage> Cursor(std::string_view name, bool from_definition) override;

 private:
  PictureLookup lookup_;
};

}  // namespace tilebloom::ui
