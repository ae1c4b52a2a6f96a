target_sources(tilebloom_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ErrorReporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowRunner.cpp)
