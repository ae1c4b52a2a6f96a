# The windowing layer on SDL2: windows from definitions, control kinds, input, message boxes.
target_sources(tilebloom_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogUnits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventPump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InformationIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextWrap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Toolkit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolkitClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tooltip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowImpl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSurface.cpp
)

# Test support for every layer that drives real windows in its tests.
add_library(tilebloom_platform_testing STATIC
  ${CMAKE_CURRENT_LIST_DIR}/testing/ToolkitDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing/ToolkitProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing/MemoryPictureSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing/SampleWindows.cpp
)
target_include_directories(tilebloom_platform_testing PUBLIC ${TILEBLOOM_SRC_DIR})
target_link_libraries(tilebloom_platform_testing PUBLIC tilebloom_platform PRIVATE SDL2::SDL2)
