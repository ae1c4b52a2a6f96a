# Test support for every layer that drives real windows in its tests.
add_library(tilebloom_platform_testing STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ToolkitDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolkitProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemoryPictureSource.cpp
)
target_include_directories(tilebloom_platform_testing PUBLIC ${TILEBLOOM_SRC_DIR})
target_link_libraries(tilebloom_platform_testing PUBLIC tilebloom_platform PRIVATE SDL2::SDL2)
