# The program's two global objects.
target_sources(tilebloom_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Globals.cpp)
