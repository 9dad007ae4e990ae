# shell.cmake: the shell scripts that the build writes, with every path in them quoted, so that
# sh reads each back as it was, whatever the folder's name holds: a blank, an apostrophe, a `$`,
# a backtick, a letter outside ASCII. (A double quote, a semicolon or a backslash in the name
# stops CMake itself, before anything here is written: docs/development.md says how.)

# A value as one word of sh: between single quotes every byte stands for itself but the quote,
# which is closed, written escaped and opened again.
function(fauna_shell_word out value)
  string(REPLACE "'" "'\\''" value "${value}")
  set(${out} "'${value}'" PARENT_SCOPE)
endfunction()

# The values of a CMake list as words of sh, one word each.
function(fauna_shell_words out)
  set(words "")
  foreach(value IN LISTS ARGN)
    fauna_shell_word(word "${value}")
    string(APPEND words " ${word}")
  endforeach()
  string(STRIP "${words}" words)
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

set(FAUNA_SHELL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(FAUNA_SCRIPT_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# ./wine of a Windows build (wine.in): runs a program of the build folder under wine, with wine
# and its server as given.
function(fauna_write_wine output build wine wineserver)
  fauna_shell_word(build "${build}")
  fauna_shell_word(wine "${wine}")
  fauna_shell_word(wineserver "${wineserver}")
  configure_file("${FAUNA_SHELL_DIR}/wine.in" "${output}" @ONLY FILE_PERMISSIONS ${FAUNA_SCRIPT_PERMISSIONS})
endfunction()

# The argv[0] of a test program under an emulator (again.in): a death test starts its program
# again by that name, and the system cannot start a foreign program by itself. The script runs
# the program through the emulator (a CMake list: the command and its arguments). The program
# lies beside the script, named as the script is without its .again, so the script holds no
# path of the build but the emulator's.
function(fauna_write_again output)
  fauna_shell_words(emulator ${ARGN})
  configure_file("${FAUNA_SHELL_DIR}/again.in" "${output}" @ONLY FILE_PERMISSIONS ${FAUNA_SCRIPT_PERMISSIONS})
endfunction()
