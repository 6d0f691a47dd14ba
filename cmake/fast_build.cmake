# What keeps some hundreds of small files quick to build: ccache, mold and precompiled standard headers.
option(CASEBOOK_FAST_BUILD "Precompile the standard headers, and link with mold when it is there" OFF)

find_program(CCACHE ccache)
if(CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
  if(CASEBOOK_FAST_BUILD)
    # Without these, ccache does not cache what is built on a precompiled header.
    list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
  endif()
endif()

find_program(MOLD mold)
if(CASEBOOK_FAST_BUILD AND MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Further arguments are more headers to precompile.
function(casebook_precompile target)
  if(CASEBOOK_FAST_BUILD)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <string>
      <string_view> <typeindex> <unordered_map> <variant> <vector> ${ARGN})
  endif()
endfunction()
