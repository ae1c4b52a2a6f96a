// Hands the toolkit's picture requests to the catalogue lookup.
#include "ui/CataloguePictureSource.h"

namespace tilebloom::ui {

// Each of the three methods forwards to the same lookup_, so the decoded-image caches last as long
// as this source does.
std::shared_ptr<const platform::Image> CataloguePictureSource::ControlPicture(std::string_view name,
                                                                              bool from_definition) {
  return lookup_.FindControlPicture(name, from_definition);
}

// An icon request goes to FindIcon. The request for a control picture above first picks icon or
// picture from the name's extension.
std::shared_ptr<const platform::Image> CataloguePictureSource::Icon(std::string_view name, bool from_definition) {
  return lookup_.FindIcon(name, from_definition);
}

// Cursors come only from embedded items.
std::shared_ptr<const platform::CursorImage> CataloguePictureSource::Cursor(std::string_view name,
                                                                            bool from_definition) {
  return lookup_.FindCursor(name, from_definition);
}

}  // namespace tilebloom::ui
