# The picture catalogue: the lookup of names and the picture source the windows draw from.
target_sources(tilebloom_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PictureLookup.cpp
               ${CMAKE_CURRENT_LIST_DIR}/CataloguePictureSource.cpp)
target_link_libraries(tilebloom_ui PUBLIC tilebloom_resources)
