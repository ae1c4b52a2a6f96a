# The time of day, the turn pause and the random source: standard library only.
target_sources(tilebloom_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SystemClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomSource.cpp)
