target_sources(tilebloom_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Globals.cpp)

# The program itself.
add_executable(tilebloom ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(tilebloom PRIVATE tilebloom_ui tilebloom_app)
