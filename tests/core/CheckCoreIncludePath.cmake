# Compiles one-line files with the include path of halvane_core's own files:
# a core header must be found through it, a header of gui/ and Qt's headers
# must not, and the core must link no Qt library. A failure names the file
# that got through, or the compiler's own words when a core header did not.
# Arguments: COMPILER, INCLUDE_DIRS and LIBRARIES ('|'-separated), SCRATCH.
string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
string(REPLACE "|" ";" libraries "${LIBRARIES}")
set(flags -std=c++20 -fsyntax-only)
foreach(dir IN LISTS include_dirs)
  list(APPEND flags "-I${dir}")
endforeach()
file(MAKE_DIRECTORY "${SCRATCH}")

foreach(library IN LISTS libraries)
  if(library MATCHES "Qt")
    message(FATAL_ERROR "halvane_core links ${library}")
  endif()
endforeach()

# Returns in result_var whether a file that includes `header` compiles, and
# in output_var what the compiler said.
function(compiles header result_var output_var)
  string(MAKE_C_IDENTIFIER "${header}" name)
  file(WRITE "${SCRATCH}/${name}.cpp" "#include ${header}\n")
  execute_process(COMMAND "${COMPILER}" ${flags} "${SCRATCH}/${name}.cpp"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    set(${result_var} TRUE PARENT_SCOPE)
  else()
    set(${result_var} FALSE PARENT_SCOPE)
  endif()
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# The path works: a core header that includes others of the core's folders.
compiles([["core/creation/uCreationRules.h"]] found output)
if(NOT found)
  message(FATAL_ERROR "a core header does not compile with the core's include path:\n${output}")
endif()

# Each of these must stop the build, and for want of the file, not for
# anything else the compiler met.
foreach(header IN ITEMS [["gui/wizard/uDialogs.h"]] [["gui/sheet/uFrmCharacterSheet.h"]]
                        <QString> <QtCore/QString> <QWidget>)
  compiles("${header}" found output)
  string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" bare "${header}")
  if(found)
    message(FATAL_ERROR "a core file could include ${header}")
  # GCC: "error: NAME: No such file", clang: "error: 'NAME' file not found";
  # a header that was found but includes a missing one does not count.
  elseif(NOT output MATCHES "error: '?${bare}'?(: No such file| file not found)")
    message(FATAL_ERROR "including ${header} failed, but not because it was missing:\n${output}")
  endif()
endforeach()
