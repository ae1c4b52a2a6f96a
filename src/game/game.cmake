# The game engine: board, tile sets, dealing and the rules of play.
target_sources(tilebloom_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TileSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElapsedTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Game.cpp)
