# names.cmake: the project's names that the build needs, read from tools/names.json, the one
# table that the tools, the pages and the explorer read too: the programs, in their order, the
# folders of their sources, those whose standard streams are the run-time layer's, the flags
# that a static program is linked with, and the platform that this build is for.
set(names_file ${PROJECT_SOURCE_DIR}/tools/names.json)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${names_file})
file(READ ${names_file} fauna_names_json)

set(FAUNA_PROGRAMS)
set(FAUNA_PROGRAM_FOLDERS)
set(FAUNA_RTL_PROGRAMS)
string(JSON count LENGTH "${fauna_names_json}" programs)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON program MEMBER "${fauna_names_json}" programs ${i})
  list(APPEND FAUNA_PROGRAMS ${program})
  string(JSON folder GET "${fauna_names_json}" programs ${program} folder)
  list(APPEND FAUNA_PROGRAM_FOLDERS ${folder})
  string(JSON stdio GET "${fauna_names_json}" programs ${program} stdio)
  if(stdio STREQUAL "rtl")
    list(APPEND FAUNA_RTL_PROGRAMS ${program})
  endif()
endforeach()
# fauna and fauna_b share their folder.
list(REMOVE_DUPLICATES FAUNA_PROGRAM_FOLDERS)

# A JSON list of strings as a CMake list.
function(fauna_names_list json_path out)
  set(found)
  string(JSON count LENGTH "${fauna_names_json}" ${json_path})
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON flag GET "${fauna_names_json}" ${json_path} ${i})
      list(APPEND found "${flag}")
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
fauna_names_list("link;static" FAUNA_LINK_STATIC)
fauna_names_list("link;sections" FAUNA_LINK_SECTIONS)
fauna_names_list("link;abort_on_terminate" FAUNA_LINK_ABORT_ON_TERMINATE)

# The platform whose row names the toolchain file that this build was configured with; a build
# without one, or with one that no platform names (clang's), is for the native platform.
string(JSON FAUNA_NAMES_PLATFORM GET "${fauna_names_json}" native)
if(CMAKE_TOOLCHAIN_FILE)
  file(REAL_PATH "${CMAKE_TOOLCHAIN_FILE}" toolchain BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
  string(JSON count LENGTH "${fauna_names_json}" platforms)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON platform MEMBER "${fauna_names_json}" platforms ${i})
    string(JSON file GET "${fauna_names_json}" platforms ${platform} toolchain)
    file(REAL_PATH "${file}" file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(NOT file STREQUAL PROJECT_SOURCE_DIR AND toolchain STREQUAL file)
      set(FAUNA_NAMES_PLATFORM ${platform})
    endif()
  endforeach()
endif()
