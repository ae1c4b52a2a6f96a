# The platform services: profile files, the system sound, the address opener and the standard streams.
target_sources(tilebloom_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ConfigFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileFileAccess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileFileLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileFileText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StandardStreams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp)
# SystemSound opens libcanberra and looks ALSA up at run time (dlopen).
target_link_libraries(tilebloom_platform PRIVATE ${CMAKE_DL_LIBS})
