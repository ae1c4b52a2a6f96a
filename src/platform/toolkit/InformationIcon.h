// The toolkit's own information icon, drawn in code: a blue disc with a white "i".
#pragma once

#include "platform/services/Image.h"

namespace tilebloom::platform {

class InformationIcon {
 public:
  static const Image& Picture();  // 32 by 32 pixels
};

}  // namespace tilebloom::platform
