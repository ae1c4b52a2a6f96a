# The settings object on the settings file.
target_sources(tilebloom_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SettingsFile.cpp)
