# A layer is a static library made of every source file in its folders, so adding a module edits no list.
# Its files may include only its own headers and those of the layers beneath it; every build checks that.
# DEFINES names layers beneath it whose headers declare what it defines: services that the layers between call, and
# whose workings call them in turn. Whatever links one of those links this one too.
function(casebook_layer name)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES;DEFINES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE source_patterns)
  list(TRANSFORM ARG_FOLDERS APPEND /*.h OUTPUT_VARIABLE header_patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${source_patterns} ${header_patterns})
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCEPT)
    list(FILTER files EXCLUDE REGEX "^${ARG_EXCEPT}/")
  endif()
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  foreach(declaring IN LISTS ARG_DEFINES)
    # Static libraries may need each other: the linker then goes round them until nothing is missing.
    target_link_libraries(${declaring} INTERFACE ${name})
  endforeach()
  casebook_precompile(${name})

  list(TRANSFORM ARG_FOLDERS REPLACE "^(src|tools)/" "" OUTPUT_VARIABLE visible)
  foreach(used IN LISTS ARG_USES)
    get_target_property(folders ${used} VISIBLE_FOLDERS)
    list(APPEND visible ${folders})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
  casebook_check_includes(${name} "${files}")
endfunction()

# The pattern of the headers that the files of a layer may include.
function(casebook_allowed_includes layer result)
  get_target_property(folders ${layer} VISIBLE_FOLDERS)
  list(JOIN folders "|" allowed)
  set(${result} "^(${allowed})/" PARENT_SCOPE)
endfunction()

function(casebook_check_includes layer files)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_includes.cmake)
  set(base ${CMAKE_BINARY_DIR}/layers/${layer})
  list(JOIN files "\n" lines)
  casebook_allowed_includes(${layer} allowed)
  file(CONFIGURE OUTPUT ${base}.txt CONTENT "${lines}\n")
  add_custom_command(OUTPUT ${base}.checked
    COMMAND ${CMAKE_COMMAND} -D FILES=${base}.txt -D "ALLOWED=${allowed}" -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${base}.checked
    DEPENDS ${files} ${base}.txt ${script}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the includes of ${layer}"
    VERBATIM)
  # A target of its own: as one of the layer's sources, it would hold the layer back until those beneath are linked.
  add_custom_target(${layer}_includes DEPENDS ${base}.checked)
  add_dependencies(${layer} ${layer}_includes)
endfunction()

# A program is the main.cpp of a folder on top of some layers.
function(casebook_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
