// The rooms that hold a window's state, one per concern; only the window's own operations change them.
#pragma once

#include <cstdint>
#include <span>

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/SystemWindow.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/WindowDefinition.h"
#include "platform/toolkit/WindowInput.h"
#include "platform/toolkit/WindowLayout.h"
#include "platform/toolkit/WindowPainting.h"
#include "platform/toolkit/WindowTooltips.h"

namespace tilebloom::platform {

struct WindowParts {
  // Members are built in their declaration order, not this list's: layout before tooltips, which
  // reads it, and painting before input. Painting gets a reference to input before input exists;
  // this holds only because WindowPainting's constructor just stores it. Reordering the members
  // below changes what exists when each constructor runs.
  WindowParts(ToolkitContext& context, const WindowDef& def, std::span<std::uint8_t> bound)
      : toolkit(context),
        definition(def),
        layout(context, def),
        tooltips(context, layout, [&context] { context.Pump().ActivateTop(); }),
        painting(layout, input, Colour(def.background.r, def.background.g, def.background.b), bound),
        input(context, layout, tooltips, painting, bound) {}

  ToolkitContext& toolkit;
  // A copy, so the window keeps its definition after the caller's `def` is gone.
  const WindowDef definition;
  WindowLayout layout;
  WindowTooltips tooltips;
  WindowPainting painting;
  WindowInput input;
  SystemWindow system;
};

}  // namespace tilebloom::platform
