# The device scale and the arrow keys' focus moves: plain arithmetic, plus the reader of
# Xft.dpi through Xlib's resource manager (Xlib is linked by x11.cmake).
target_sources(tilebloom_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DeviceScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceScaleReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusNavigation.cpp)
