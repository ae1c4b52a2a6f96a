# The windowing layer on SDL2: windows from definitions, control kinds, input, message boxes.
target_sources(tilebloom_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogUnits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplaySystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventPump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InformationIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxFit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderedWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextWrap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Toolkit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolkitContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tooltip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPainting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSurface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowTooltips.cpp
)

# The canvas's pixel loops are where painting spends its time; vectorised they run several times faster.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp PROPERTIES COMPILE_OPTIONS -ftree-vectorize)
