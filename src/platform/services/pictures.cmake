# Decoding of the BMP, GIF, ICO and CUR file images that pictures come in (GIFs through SDL_image,
# opened at the first one).
target_sources(tilebloom_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PictureDecoder.cpp)
