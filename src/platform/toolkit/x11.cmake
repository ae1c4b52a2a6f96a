# Xlib: the window-manager hints of the toolkit's windows, keeping one harmless X11 error inside
# SDL 2.26 from ending the program, and the colours of the screen.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
target_sources(tilebloom_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/X11ErrorGuard.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/X11Screen.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/X11WindowHints.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/X11IconPixmap.cpp)
target_link_libraries(tilebloom_platform PRIVATE PkgConfig::X11)
