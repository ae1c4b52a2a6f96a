# Checks that every include in the sources points down the layer list, and that the layers above the
# platform reach no system window, font, sound or X library, not even through a header they include.
# Usage: cmake -DSOURCE_DIR=<the src folder> -P CheckLayers.cmake
#
# Layers from the bottom up, with what each may include besides itself:
#   game, resources, platform/services   nothing
#   platform/toolkit                     platform/services
#   platform/testing                     platform/toolkit, platform/services
#   app                                  platform/toolkit, platform/services
#   ui                                   app, game, resources, platform/toolkit, platform/services
#   main (src/main.cpp)                  ui, app, game, resources, platform/toolkit, platform/services
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src folder> -P CheckLayers.cmake")
endif()

set(below_game "")
set(below_resources "")
set(below_platform/services "")
set(below_platform/toolkit "platform/services")
set(below_platform/testing "platform/toolkit;platform/services")
set(below_app "platform/toolkit;platform/services")
set(below_ui "app;game;resources;platform/toolkit;platform/services")
set(below_main "ui;app;game;resources;platform/toolkit;platform/services")
# Layers whose files, and every header those files include, stay clear of the system libraries.
set(system_free_layers game app ui main)
set(system_headers_regex "^(SDL[^/]*\\.h|SDL2/.*|fontconfig/.*|canberra\\.h|X11/.*)$")

# The layer a path below src/ belongs to, or "" for none.
function(layer_of path out)
  if(path STREQUAL "main.cpp")
    set(${out} main PARENT_SCOPE)
  elseif(path MATCHES "^platform/(services|toolkit|testing)/")
    set(${out} platform/${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^(game|resources|app|ui)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# The quoted and the angled includes of a file.
function(includes_of file quoted_out angled_out)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  set(quoted "")
  set(angled "")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*\"([^\"]+)\"")
      list(APPEND quoted ${CMAKE_MATCH_1})
    elseif(line MATCHES "include[ \t]*<([^>]+)>")
      list(APPEND angled ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${quoted_out} "${quoted}" PARENT_SCOPE)
  set(${angled_out} "${angled}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT sources)
set(problems "")

foreach(source IN LISTS sources)
  layer_of(${source} layer)
  if(layer STREQUAL "")
    list(APPEND problems "${source}: lies in no layer")
    continue()
  endif()
  includes_of(${SOURCE_DIR}/${source} quoted angled)
  foreach(included IN LISTS quoted)
    layer_of(${included} target)
    if(target STREQUAL "")
      list(APPEND problems "${source}: includes \"${included}\", which names no layer")
    elseif(NOT target STREQUAL layer AND NOT target IN_LIST below_${layer})
      list(APPEND problems "${source}: ${layer} includes \"${included}\" of ${target}, which is not below it")
    endif()
  endforeach()

  if(NOT layer IN_LIST system_free_layers)
    continue()
  endif()
  # Every project header this file reaches, followed through the headers it includes in turn.
  set(seen ${source})
  set(pending ${quoted})
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST seen OR NOT EXISTS ${SOURCE_DIR}/${header})
      continue()
    endif()
    list(APPEND seen ${header})
    includes_of(${SOURCE_DIR}/${header} header_quoted header_angled)
    list(APPEND pending ${header_quoted})
  endwhile()
  foreach(reached IN LISTS seen)
    includes_of(${SOURCE_DIR}/${reached} ignored reached_angled)
    foreach(system IN LISTS reached_angled)
      if(system MATCHES "${system_headers_regex}")
        if(reached STREQUAL source)
          list(APPEND problems "${source}: ${layer} includes <${system}>, which only the platform may use")
        else()
          list(APPEND problems "${source}: ${layer} reaches <${system}> through \"${reached}\"")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(REMOVE_DUPLICATES problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes that break the layering:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "The includes of ${count} files point down the layer list")
