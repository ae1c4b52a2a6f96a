# Decoding of the BMP, GIF, ICO and CUR file images that pictures come in.
target_sources(tilebloom_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PictureDecoder.cpp)
