target_sources(tilebloom_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowDefinition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AboutWindowDefinition.cpp)
