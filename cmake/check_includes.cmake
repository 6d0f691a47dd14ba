# Fails when a file of a layer includes what lies above or beside it. Run with -P by every build, given:
#   FILES    a file that lists the layer's files, by their paths from the project's root
#   ALLOWED  a pattern for the project's headers that they may include
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${FILES} files)

# The level that a path lies in, if any.
function(level_of path result)
  set(${result} "" PARENT_SCOPE)
  if(path MATCHES "game/levels/([^/]+)/")
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

foreach(file IN LISTS files)
  level_of(${file} own_level)
  file(STRINGS ${file} lines REGEX "^#include ")
  foreach(line IN LISTS lines)
    set(fault "")
    if(line MATCHES "\"(.+)\"")
      set(header ${CMAKE_MATCH_1})
      level_of(${header} level)
      if(NOT header MATCHES "${ALLOWED}" OR header MATCHES "\\.\\./")
        set(fault "its layer does not use that one")
      elseif(NOT level STREQUAL "" AND NOT level STREQUAL own_level)
        # The replay level hosts the chapters' own scenes and minigames.
        if(NOT file STREQUAL "src/game/levels/levels.cpp" AND NOT own_level STREQUAL "levelscr")
          set(fault "only the table of levels includes a level")
        endif()
      endif()
    elseif(line MATCHES "<.*[./].*>" AND file MATCHES "^src/game/")
      set(fault "the game uses the standard library alone")
    endif()
    if(NOT fault STREQUAL "")
      message(SEND_ERROR "${file}: ${line}: ${fault}")
    endif()
  endforeach()
endforeach()
