# Installs the program where its prefix keeps programs, decided when installing because
# `cmake --install --prefix` may choose the prefix only then: Debian keeps games in games/
# (/usr/games, /usr/local/games, both on every login's PATH), while a per-user install into
# ~/.local has only ~/.local/bin on the PATH.
# Run from the install script with tilebloom_program (the built program) and tilebloom_strip set.
string(REGEX REPLACE "/+$" "" tilebloom_prefix "${CMAKE_INSTALL_PREFIX}")
get_filename_component(tilebloom_prefix_name "${tilebloom_prefix}" NAME)
if(tilebloom_prefix_name STREQUAL ".local")
  set(tilebloom_program_dir "${tilebloom_prefix}/bin")
else()
  set(tilebloom_program_dir "${tilebloom_prefix}/games")
endif()
file(INSTALL DESTINATION "${tilebloom_program_dir}" TYPE EXECUTABLE FILES "${tilebloom_program}")
# Stripped as Debian strips its programs: the compiler's notes go too, nothing reads them.
if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND "${tilebloom_strip}" --remove-section=.comment --remove-section=.note
                          "$ENV{DESTDIR}${tilebloom_program_dir}/tilebloom"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
