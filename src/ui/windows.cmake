target_sources(tilebloom_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowDefinition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AboutWindowDefinition.cpp)
target_sources(tilebloom_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CongratulationText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowGameHost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AboutWindow.cpp)
