# The program's texts in the player's language: glibc's gettext, no library to link.
target_sources(tilebloom_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Translate.cpp)
